/*
 * Looks up display texts in the shared localiser and builds numbered keys from message patterns.
 * Both lookups end in the QString overload, so there is one path to the localiser.
 */
#include "rip/literal/LiteralText.h"

#include "cmn/util/MessageFormat.h"
#include "rip/localize/LiteralLocalizer.h"

#include <QLocale>

namespace rip {

QString LiteralText::get(const QString& key)
{
    return LiteralLocalizer::getInstance().getString(key);
}

QString LiteralText::get(const char* key)
{
    return get(QString::fromLatin1(key));
}

QString LiteralText::key(const char* pattern, qint64 number)
{
    // With the pattern "s3{0,number,##00}", the number 1 gives "s301" and 20 gives "s320".
    return cmn::MessageFormat(QString::fromLatin1(pattern), QLocale::c())
        .format(QVariantList{QVariant::fromValue(number)});
}

} // namespace rip
