/*
 * Holds a signed byte in a shared box that may be absent.
 */
#include "cmn/lang/BYTE.h"

namespace cmn {

BYTE::BYTE(qint8 v) : i_Byte(std::make_shared<const qint8>(v)) {}

BYTE::BYTE(Box box) : i_Byte(std::move(box)) {}

qint8 BYTE::byteValue() const
{
    // Tests the pointer, not the value: an empty holder and a box holding 0 both give 0.
    return i_Byte ? *i_Byte : 0;
}

BYTE::Box BYTE::getByte() const
{
    return i_Byte;
}

void BYTE::setByte(Box box)
{
    i_Byte = std::move(box);
}

void BYTE::setbyte(qint8 v)
{
    i_Byte = std::make_shared<const qint8>(v);
}

BYTE BYTE::clone() const
{
    return *this;
}

const void* BYTE::heldBox() const
{
    return i_Byte.get();
}

} // namespace cmn
