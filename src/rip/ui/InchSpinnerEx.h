#pragma once

#include "rip/ui/AbLengthSpinnerEx.h"

namespace rip {

// A length spinner in inches. Millimetres given to it (lengths and limits) are converted and
// rounded half up to the decimals in force at that moment; what it returns is the inch value
// times 25.4, not rounded (an unset maximum reads as infinite). The step menu is always
// 0.25, 0.5, 1, 10 and 100 inches.
class InchSpinnerEx : public AbLengthSpinnerEx
{
public:
    explicit InchSpinnerEx(QWidget* parent = nullptr);
    explicit InchSpinnerEx(int decimals, QWidget* parent = nullptr);
    InchSpinnerEx(int decimals, int columns, QWidget* parent = nullptr);

    double getLength() override;
    void setLength(double mm) override;
    double getMinimum() const override;
    double getMaximum() const override;
    void setMinimum(double mm) override;
    void setMaximum(double mm) override;

    // Fixes the step menu.
    void initStepSize();
};

} // namespace rip
