#include "rip/db/AbInputProfileControler.h"

namespace rip {

QString AbInputProfileControler::getProfileName(const std::optional<qint32>& code) const
{
    const QString name = _getLoadedName(code);
    return name.isNull() ? QString(QLatin1String("")) : name;
}

} // namespace rip
