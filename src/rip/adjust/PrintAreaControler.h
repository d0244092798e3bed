#pragma once

#include "rip/adjust/AbAdjustControler.h"

#include <QMap>
#include <QMutex>

#include <memory>

namespace rip {

class AbPropArea;

// The store of the print-area presets of one flatbed model (one level: "<name>.properties" in
// the store folder), with the name of the printer's default preset.
class PrintAreaControler final : public AbAdjustControler {
public:
    PrintAreaControler(const QString& storeFolder, const QString& defaultName)
        : AbAdjustControler(storeFolder), i_sPropDefault(defaultName) {}

    // The default preset's name; null while the store has none.
    QString getDefaultPropertyName() const { return i_sPropDefault; }

    // The registered preset of that name; null when the store has none.
    std::shared_ptr<AbPropArea> getProperty(const QString& name) const;
    // Registers a preset under its name (the store's listing and the preset factory do this;
    // null forgets the name).
    void setProperty(const QString& name, std::shared_ptr<AbPropArea> preset);

private:
    QString i_sPropDefault;
    mutable QMutex i_lock;
    QMap<QString, std::shared_ptr<AbPropArea>> i_prop_m;
};

} // namespace rip
