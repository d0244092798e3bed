/*
 * Holds a 32-bit integer in a shared box, with null meaning empty.
 */
#include "cmn/lang/INTEGER.h"

namespace cmn {

INTEGER::INTEGER(qint32 v) : i_Integer(std::make_shared<const qint32>(v)) {}

INTEGER::INTEGER(Box box) : i_Integer(std::move(box)) {}

qint32 INTEGER::intValue() const
{
    return i_Integer ? *i_Integer : 0;
}

INTEGER::Box INTEGER::getInteger() const
{
    return i_Integer;
}

void INTEGER::setInteger(Box box)
{
    // A null box differs from setint(0): intValue gives 0 after both, but getInteger returns null
    // here.
    i_Integer = std::move(box);
}

void INTEGER::setint(qint32 v)
{
    i_Integer = std::make_shared<const qint32>(v);
}

INTEGER INTEGER::clone() const
{
    return *this;
}

const void* INTEGER::heldBox() const
{
    return i_Integer.get();
}

} // namespace cmn
