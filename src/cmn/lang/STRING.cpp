/*
 * Keeps the text in a shared immutable box, a null pointer meaning empty. A null QString empties
 * the holder, while a non-null text of length zero still gets a box.
 */
#include "cmn/lang/STRING.h"

namespace cmn {

STRING::STRING(const QString& text)
{
    setString(text);
}

QString STRING::getString() const
{
    return i_String ? *i_String : QString();
}

void STRING::setString(const QString& text)
{
    if (text.isNull())
        i_String.reset();
    else
        i_String = std::make_shared<const QString>(text);
}

STRING::Box STRING::getBox() const
{
    return i_String;
}

STRING STRING::clone() const
{
    return *this;
}

const void* STRING::heldBox() const
{
    return i_String.get();
}

} // namespace cmn
