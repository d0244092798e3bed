/*
 * Builds the installation's registry path from AppStat on each call, so a changed root shows up in
 * the next result.
 */
#include "rip/literal/RegistryLiteral.h"

#include "rip/stat/AppStat.h"

namespace rip {

QString RegistryLiteral::getRootKey()
{
    const QString root = AppStat::getInstance().getRegRootKey();
    if (root.isEmpty())
        return QString::fromLatin1(RKEY_MP_ROOT);
    return QString::fromLatin1(RKEY_BASE) + root;
}

QString RegistryLiteral::getRootKey_()
{
    return getRootKey() + QLatin1Char('\\');
}

} // namespace rip
