/*
 * Keeps the value in a shared immutable box that setters replace and do not modify. An empty
 * holder reads as 0, so getShort() is what tells it from a stored zero.
 */
#include "cmn/lang/SHORT.h"

namespace cmn {

SHORT::SHORT(qint16 v) : i_Short(std::make_shared<const qint16>(v)) {}

SHORT::SHORT(Box box) : i_Short(std::move(box)) {}

qint16 SHORT::shortValue() const
{
    return i_Short ? *i_Short : 0;
}

SHORT::Box SHORT::getShort() const
{
    return i_Short;
}

void SHORT::setShort(Box box)
{
    i_Short = std::move(box);
}

void SHORT::setshort(qint16 v)
{
    i_Short = std::make_shared<const qint16>(v);
}

SHORT SHORT::clone() const
{
    return *this;
}

const void* SHORT::heldBox() const
{
    return i_Short.get();
}

} // namespace cmn
