/*
 * Keeps a boolean in a shared immutable box; setters swap the box, so clones keep the old value.
 */
#include "cmn/lang/BOOLEAN.h"

namespace cmn {

BOOLEAN::BOOLEAN(bool v) : i_Boolean(std::make_shared<const bool>(v)) {}

BOOLEAN::BOOLEAN(Box box) : i_Boolean(std::move(box)) {}

bool BOOLEAN::booleanValue() const
{
    return i_Boolean ? *i_Boolean : false;
}

BOOLEAN::Box BOOLEAN::getBoolean() const
{
    return i_Boolean;
}

void BOOLEAN::setBoolean(Box box)
{
    i_Boolean = std::move(box);
}

void BOOLEAN::setboolean(bool v)
{
    i_Boolean = std::make_shared<const bool>(v);
}

BOOLEAN BOOLEAN::clone() const
{
    // Copies just the shared pointer, so both holders compare equal until one gets another box.
    return *this;
}

const void* BOOLEAN::heldBox() const
{
    return i_Boolean.get();
}

} // namespace cmn
