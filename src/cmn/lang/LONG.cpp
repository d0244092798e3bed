/*
 * Holds the value through a shared pointer to an immutable box, so a clone keeps the old value
 * when this holder is set anew.
 */
#include "cmn/lang/LONG.h"

namespace cmn {

LONG::LONG(Box box) : i_Long(std::move(box)) {}

qint64 LONG::longValue() const
{
    return i_Long ? *i_Long : 0;
}

LONG::Box LONG::getLong() const
{
    return i_Long;
}

void LONG::setLong(Box box)
{
    i_Long = std::move(box);
}

void LONG::setlong(qint64 v)
{
    i_Long = std::make_shared<const qint64>(v);
}

LONG LONG::clone() const
{
    return *this;
}

const void* LONG::heldBox() const
{
    return i_Long.get();
}

} // namespace cmn
