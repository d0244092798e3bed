#include "rip/adjust/DeviceAdjustControler.h"

#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/XmlTable.h"

#include <QMutexLocker>

namespace rip {

std::shared_ptr<PropDeviceAdjust> DeviceAdjustControler::getProperty(const QString& name)
{
    if (name.isEmpty() || !isSafeStoredName(name)) return nullptr;
    QMutexLocker lock(&i_lockProp);
    if (const auto found = i_prop_m.value(name)) return found;
    if (!isExistProperty(name)) return nullptr;
    auto set = std::make_shared<PropDeviceAdjust>(*this, name, PropDeviceAdjust::TYPE_OPNL, true);
    i_prop_m.insert(name, set);
    return set;
}

} // namespace rip
