#pragma once

#include "rip/adjust/AbAdjustControler.h"

namespace rip {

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
};

} // namespace rip
