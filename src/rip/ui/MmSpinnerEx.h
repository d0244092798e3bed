#pragma once

#include "rip/ui/AbLengthSpinnerEx.h"

namespace rip {

// A length spinner in millimetres: a length is rounded half up to the decimals.
class MmSpinnerEx : public AbLengthSpinnerEx
{
public:
    explicit MmSpinnerEx(QWidget* parent = nullptr);
    explicit MmSpinnerEx(int decimals, QWidget* parent = nullptr);
    MmSpinnerEx(int decimals, int columns, QWidget* parent = nullptr);

    double getLength() override;
    void setLength(double mm) override;
};

} // namespace rip
