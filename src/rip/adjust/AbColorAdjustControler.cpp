#include "rip/adjust/AbColorAdjustControler.h"

namespace rip {

QString AbColorAdjustControler::getPropertyPath(const QString& profileName, const QString& name) const
{
    return _getGroupPropertyPath(profileName, name);
}

bool AbColorAdjustControler::isExistProperty(const QString& profileName, const QString& name) const
{
    return _isExistPath(getPropertyPath(profileName, name));
}

} // namespace rip
