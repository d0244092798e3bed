#pragma once

#include "rip/ui/NumberSpinnerEx.h"

namespace rip {

// A length spinner with the step menu: lengths cross its interface in millimetres and are shown
// in the spinner's own unit (MmSpinnerEx, InchSpinnerEx). Reading commits the text being edited
// first (text that does not parse leaves the last value); setting a length does not change the
// step size.
class AbLengthSpinnerEx : public NumberSpinnerEx
{
public:
    using NumberSpinnerEx::NumberSpinnerEx;

    virtual double getLength() = 0;
    virtual void setLength(double mm) = 0;
};

} // namespace rip
