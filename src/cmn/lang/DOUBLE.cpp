/*
 * Holds a double in a shared box whose address, not number, decides equality.
 */
#include "cmn/lang/DOUBLE.h"

namespace cmn {

DOUBLE::DOUBLE(double v) : i_Double(std::make_shared<const double>(v)) {}

DOUBLE::DOUBLE(Box box) : i_Double(std::move(box)) {}

double DOUBLE::doubleValue() const
{
    return i_Double ? *i_Double : 0.0;
}

DOUBLE::Box DOUBLE::getDouble() const
{
    return i_Double;
}

void DOUBLE::setDouble(Box box)
{
    i_Double = std::move(box);
}

void DOUBLE::setdouble(double v)
{
    i_Double = std::make_shared<const double>(v);
}

DOUBLE DOUBLE::clone() const
{
    return *this;
}

const void* DOUBLE::heldBox() const
{
    // With the address compared, a holder of NaN equals its clone, although NaN is unequal to
    // itself.
    return i_Double.get();
}

} // namespace cmn
