#pragma once

#include "cmn/widgets/AbLengthTextField.h"

namespace cmn {

// A length field that shows millimetres: lengths and limits are rounded half up to the
// decimals.
class MmTextField : public AbLengthTextField
{
public:
    explicit MmTextField(QWidget* parent = nullptr);
    explicit MmTextField(int decimals, QWidget* parent = nullptr);
    MmTextField(int decimals, int columns, QWidget* parent = nullptr);

    double getLength() override;
    double getMaximum() const override;
    double getMinimum() const override;
    void setLength(double mm) override;
    void setMaximum(double mm) override;
    void setMinimum(double mm) override;
};

} // namespace cmn
