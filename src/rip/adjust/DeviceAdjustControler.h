#pragma once

#include "rip/adjust/AbAdjustControler.h"

#include <QSet>

namespace rip {

class PropDeviceAdjust;

// The store of the device adjustment sets of one printer model: "<name>.properties" in the
// model's folder of "Adjust/Device". Two read-only default sets always exist, named by the
// literal texts "v016" (every item from the printer's panel; the default set) and "v017" (every
// item from the device profile); they are created and saved when the store is made and they are
// missing. A language whose texts differ gets two more default sets under its names.
class DeviceAdjustControler final : public AbAdjustControler {
public:
    static constexpr const char* DEFAULT_NAME_PANEL = "v016";
    static constexpr const char* DEFAULT_NAME_PROFILE = "v017";

    static std::shared_ptr<DeviceAdjustControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    // The loaded set, or the set built now (a removable set taking the panel's values when it
    // has no file) and registered; null for a name that cannot name a set file.
    std::shared_ptr<PropDeviceAdjust> getProperty(const QString& name);
    // A new removable set whose items all take the panel's values (its file loaded when it
    // exists; one that cannot be read gives a new set, whose save replaces it), registered in
    // place of a loaded one.
    std::shared_ptr<PropDeviceAdjust> newProperty(const QString& name);
    // Whether the name is exactly one of the default names.
    bool isReadonlyProperty(const QString& name) const;
    // The first default name.
    QString getDefaultPropertyName() const override;

protected:
    void _initConcrete() override;

private:
    explicit DeviceAdjustControler(const ModelItem& model) : AbAdjustControler(model) {}
    friend class AbAdjustControler;

    // The set of getProperty built and registered (its file loaded when it exists).
    std::shared_ptr<PropDeviceAdjust> _makeProperty(const QString& name);
    // Creates and saves a missing default set; the name becomes read-only.
    void _checkDefaultProperty(const QString& name, qint32 source);

    QSet<QString> i_sReadonly_s;
    QString i_sPropDefault;
};

} // namespace rip
