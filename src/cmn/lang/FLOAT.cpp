/*
 * Holds a float in a shared box, read as zero when absent.
 */
#include "cmn/lang/FLOAT.h"

namespace cmn {

FLOAT::FLOAT(float v) : i_Float(std::make_shared<const float>(v)) {}

FLOAT::FLOAT(Box box) : i_Float(std::move(box)) {}

float FLOAT::floatValue() const
{
    return i_Float ? *i_Float : 0.0f;
}

FLOAT::Box FLOAT::getFloat() const
{
    return i_Float;
}

void FLOAT::setFloat(Box box)
{
    i_Float = std::move(box);
}

void FLOAT::setfloat(float v)
{
    // Setting 1.5f twice makes two boxes, so a clone taken in between no longer equals this
    // holder.
    i_Float = std::make_shared<const float>(v);
}

FLOAT FLOAT::clone() const
{
    return *this;
}

const void* FLOAT::heldBox() const
{
    return i_Float.get();
}

} // namespace cmn
