#pragma once

#include "rip/localize/ResourceBundle.h"

#include <functional>

namespace rip {

// Base of a vendor overlay: a bundle whose parent is the file bundle it wraps. A key the
// overlay does not define is looked up in the parent; its keys are the parent's. A concrete
// overlay supplies only the lookup of its own keys (handleGetObject).
//
// Overlays are made available under their composed names
// ("zorvik.rip.localize.<vendor>_<language>_<country>_ResourceBundle") by registering a
// factory once, from the program's init code:
//
//     AbVendorResourceBundle::registerOverlay(name, [](auto parent) {
//         return std::make_shared<MyOverlay>(parent); });
class AbVendorResourceBundle : public ResourceBundle
{
public:
    using Factory = std::function<std::shared_ptr<ResourceBundle>(std::shared_ptr<const ResourceBundle> parent)>;

    QStringList getKeys() const override;
    QString getBaseName() const override;

    // Registers (or, with an empty factory, removes) the overlay of a composed name.
    static void registerOverlay(const QString& name, Factory factory);
    // The overlay of that name over the parent, or null when none is registered or its
    // factory fails.
    static std::shared_ptr<ResourceBundle> createOverlay(const QString& name,
                                                         std::shared_ptr<const ResourceBundle> parent);

protected:
    explicit AbVendorResourceBundle(std::shared_ptr<const ResourceBundle> parent);
};

} // namespace rip
