/*
 * Builds the localised texts, titled boxes and per-ink component names used by the replacement
 * editors, and reads a set's replace mode with a fallback for null.
 */
#include "rip/editor/color/replace/ReplaceTexts.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropColorReplace.h"

#include <QGroupBox>

namespace rip {

QString ReplaceTexts::literal(const char* key)
{
    return LiteralLocalizer::getInstance().getString(L(key));
}

QGroupBox* ReplaceTexts::titledBox(const char* name, const char* titleKey, QWidget* parent)
{
    auto* box = new QGroupBox(literal(titleKey), parent);
    box->setObjectName(L(name));
    return box;
}

QString ReplaceTexts::inkComponentName(const char* prefix, qint32 code, int index)
{
    // The code is zero-padded to three digits but not cut: code 7 with index 2 ends in "i0072",
    // code 1000 with index 2 in "i10002".
    return QStringLiteral("%1i%2%3").arg(L(prefix)).arg(code, 3, 10, QLatin1Char('0')).arg(index);
}

qint32 ReplaceTexts::replaceMode(const std::shared_ptr<PropColorReplace>& set)
{
    return set ? set->getInteger(L(PropColorReplace::REPLACE_MODE)) : -1;
}

} // namespace rip
