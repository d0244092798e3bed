/*
 * Holds one UTF-16 code unit in a shared immutable box, replaced as a whole on each set.
 */
#include "cmn/lang/CHARACTER.h"

namespace cmn {

CHARACTER::CHARACTER(QChar v) : i_Char(std::make_shared<const QChar>(v)) {}

CHARACTER::CHARACTER(Box box) : i_Char(std::move(box)) {}

QChar CHARACTER::charValue() const
{
    return i_Char ? *i_Char : QChar(0);
}

CHARACTER::Box CHARACTER::getCharacter() const
{
    return i_Char;
}

void CHARACTER::setCharacter(Box box)
{
    i_Char = std::move(box);
}

void CHARACTER::setchar(QChar v)
{
    // The box is const and may be shared with clones, so a new one is made here.
    i_Char = std::make_shared<const QChar>(v);
}

CHARACTER CHARACTER::clone() const
{
    return *this;
}

const void* CHARACTER::heldBox() const
{
    return i_Char.get();
}

} // namespace cmn
