/*
 * Keeps a process-wide table from composed names to overlay factories, and answers key lists and
 * base names from the wrapped parent bundle. Registration and creation share one mutex, but the
 * factory itself runs outside it.
 */
#include "rip/localize/AbVendorResourceBundle.h"

#include <QHash>
#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
QHash<QString, AbVendorResourceBundle::Factory>& _factories()
{
    // Built on first use, so a registration made during static initialisation elsewhere still
    // finds a constructed table.
    static QHash<QString, AbVendorResourceBundle::Factory> c_fct_m;
    return c_fct_m;
}
} // namespace

AbVendorResourceBundle::AbVendorResourceBundle(std::shared_ptr<const ResourceBundle> parent)
    : ResourceBundle(std::move(parent))
{
}

QStringList AbVendorResourceBundle::getKeys() const
{
    return getParent() ? getParent()->getKeys() : QStringList();
}

QString AbVendorResourceBundle::getBaseName() const
{
    return getParent() ? getParent()->getBaseName() : QString("");
}

void AbVendorResourceBundle::registerOverlay(const QString& name, Factory factory)
{
    QMutexLocker guard(&c_lock);
    if (factory)
        _factories().insert(name, std::move(factory));
    else
        _factories().remove(name);
}

std::shared_ptr<ResourceBundle> AbVendorResourceBundle::createOverlay(
    const QString& name, std::shared_ptr<const ResourceBundle> parent)
{
    Factory factory;
    {
        QMutexLocker guard(&c_lock);
        // An unknown name yields an empty factory. Working on a copy lets the factory call
        // registerOverlay itself without deadlocking on this non-recursive mutex.
        factory = _factories().value(name);
    }
    if (!factory)
        return nullptr;
    try {
        return factory(std::move(parent));
    } catch (...) {
        return nullptr;
    }
}

} // namespace rip
