/*
 * Sets the folder and provides the two default sets during initialisation, then serves sets by
 * name from the base's table. The folder must be set first, because looking for the default sets
 * and saving them depend on it. The read-only names and the default name are written during
 * initialisation and only read afterwards, both under i_lock.
 */
#include "rip/adjust/DeviceAdjustControler.h"

#include "rip/literal/LiteralText.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/XmlEnv.h"

#include <QMutexLocker>

namespace rip {

std::shared_ptr<DeviceAdjustControler> DeviceAdjustControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<DeviceAdjustControler>(model, printerNo);
}

void DeviceAdjustControler::_initConcrete()
{
    i_sDirProp = i_envApp->queryDeviceAdjustDir();
    const QString panel = LiteralText::get(DEFAULT_NAME_PANEL);
    _checkDefaultProperty(panel, PropDeviceAdjust::TYPE_OPNL);
    _checkDefaultProperty(LiteralText::get(DEFAULT_NAME_PROFILE), PropDeviceAdjust::TYPE_PROF);
    // Locked only now, since _checkDefaultProperty takes the lock itself and builds and saves its
    // set without holding it.
    QMutexLocker lock(&i_lock);
    i_sPropDefault = panel;
}

void DeviceAdjustControler::_checkDefaultProperty(const QString& name, qint32 source)
{
    // A default set that already exists is left as it is, so its stored values survive a restart.
    if (!isExistProperty(name)) {
        auto set = std::make_shared<PropDeviceAdjust>(*this, name, source, false);
        _addProperty(name, set);
        set->saveProperty();
    }
    QMutexLocker lock(&i_lock);
    // Done for a set that was found as well as for one just created; otherwise a default set would
    // be read-only only in the run that made it.
    i_sReadonly_s.insert(name);
}

std::shared_ptr<PropDeviceAdjust> DeviceAdjustControler::getProperty(const QString& name)
{
    if (auto loaded = std::dynamic_pointer_cast<PropDeviceAdjust>(_getLoadedProperty(name)))
        return loaded;
    return _makeProperty(name);
}

std::shared_ptr<PropDeviceAdjust> DeviceAdjustControler::_makeProperty(const QString& name)
{
    if (!_isUsableName(name))
        return nullptr;
    auto set = std::make_shared<PropDeviceAdjust>(*this, name, PropDeviceAdjust::TYPE_OPNL, true);
    _addProperty(name, set);
    return set;
}

std::shared_ptr<PropDeviceAdjust> DeviceAdjustControler::newProperty(const QString& name)
{
    std::shared_ptr<PropDeviceAdjust> set = _makeProperty(name);
    if (set)
        set->renewUnreadable();
    return set;
}

bool DeviceAdjustControler::isReadonlyProperty(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    return i_sReadonly_s.contains(name);
}

// Returns a copy made under the lock; it is empty until _initConcrete has finished.
QString DeviceAdjustControler::getDefaultPropertyName() const
{
    QMutexLocker lock(&i_lock);
    return i_sPropDefault;
}

} // namespace rip
