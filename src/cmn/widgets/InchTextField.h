#pragma once

#include "cmn/widgets/AbLengthTextField.h"

namespace cmn {

// A length field that shows inches: millimetres given to it are converted and rounded half up
// to the decimals in one step; what it returns is the inch value times 25.4, not rounded.
class InchTextField : public AbLengthTextField
{
public:
    explicit InchTextField(QWidget* parent = nullptr);
    explicit InchTextField(int decimals, QWidget* parent = nullptr);
    InchTextField(int decimals, int columns, QWidget* parent = nullptr);

    double getLength() override;
    double getMaximum() const override;
    double getMinimum() const override;
    void setLength(double mm) override;
    void setMaximum(double mm) override;
    void setMinimum(double mm) override;
};

} // namespace cmn
