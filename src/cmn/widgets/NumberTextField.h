#pragma once

#include "cmn/widgets/FormattedTextField.h"

namespace cmn {

// A right-aligned field for a decimal number with a fixed number of decimals and limits. The
// value starts empty; the limits start at 0 and at the largest number the decimals can hold,
// so that a new field takes 0 and positive numbers only.
class NumberTextField : public FormattedTextField
{
public:
    explicit NumberTextField(QWidget* parent = nullptr);
    explicit NumberTextField(int decimals, QWidget* parent = nullptr);
    NumberTextField(int decimals, int columns, QWidget* parent = nullptr);

    int getDecimal() const { return i_iDcmls; }
    // Changes the format only; limits already set keep their rounding.
    virtual void setDecimal(int decimals);
    virtual double getMinimum() const;
    virtual double getMaximum() const;
    // The limit rounded half up to the decimals.
    virtual void setMinimum(double minimum);
    virtual void setMaximum(double maximum);

private:
    int i_iDcmls = 0;
};

} // namespace cmn
