/*
 * Formats the message once as UTF-8 at construction, so what() can return a pointer that stays
 * valid as long as the exception object.
 */
#include "rip/localize/MissingResourceException.h"

namespace rip {

MissingResourceException::MissingResourceException(const QString& bundleName, const QString& key)
    : i_sBundle(bundleName), i_sKey(key),
      i_baWhat(QStringLiteral("Can't find resource for bundle %1, key %2").arg(bundleName, key).toUtf8())
{
}

} // namespace rip
