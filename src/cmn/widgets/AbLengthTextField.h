#pragma once

#include "cmn/widgets/FormattedTextField.h"

namespace cmn {

// A right-aligned field for a length. Every length, minimum and maximum crosses its interface
// in millimetres; the field shows the length in its own unit (MmTextField, InchTextField).
// Reading commits the text being edited first: text that does not parse, or a length outside
// the limits, leaves the last valid length. A new field holds 0 and takes no negative length.
class AbLengthTextField : public FormattedTextField
{
public:
    int getDecimal() const { return i_iDcmls; }
    virtual double getLength() = 0;
    virtual double getMaximum() const = 0;
    virtual double getMinimum() const = 0;
    // Changes the format only; limits already set keep their rounding.
    virtual void setDecimal(int decimals);
    virtual void setLength(double mm) = 0;
    virtual void setMaximum(double mm) = 0;
    virtual void setMinimum(double mm) = 0;

protected:
    explicit AbLengthTextField(int columns, QWidget* parent = nullptr);
    // The part of construction that calls the unit's own operations: the decimals, the widest
    // limits and the length 0. Each concrete field calls it at the end of its constructor.
    void _initLength(int decimals);

private:
    int i_iDcmls = 0;
};

} // namespace cmn
