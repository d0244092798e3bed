#pragma once

#include "rip/adjust/AbAdjustControler.h"

#include <QMap>
#include <QMutex>

#include <memory>

namespace rip {

class PropDeviceAdjust;

// The store of the device adjustment sets of one printer model (one level: "<name>.properties"
// in the store folder), with the name of the printer's default set.
class DeviceAdjustControler final : public AbAdjustControler {
public:
    DeviceAdjustControler(const QString& storeFolder, const QString& defaultName)
        : AbAdjustControler(storeFolder), i_sPropDefault(defaultName) {}

    // The default set's name; null while the store has none.
    QString getDefaultPropertyName() const { return i_sPropDefault; }

private:
    QString i_sPropDefault;

public:
    // The named set: loaded from its file on first request and kept; null when the store has
    // no such set or the name cannot be a file name.
    std::shared_ptr<PropDeviceAdjust> getProperty(const QString& name);

private:
    QMutex i_lockProp;
    QMap<QString, std::shared_ptr<PropDeviceAdjust>> i_prop_m;
};

} // namespace rip
