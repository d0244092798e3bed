/*
 * Publishes the last constructed object as the current instance through a non-owning pointer, with
 * each access under the mutex.
 */
#include "rip/localize/ProductTipLocalizer.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
ProductTipLocalizer* c_snglThis = nullptr;
} // namespace

ProductTipLocalizer::ProductTipLocalizer(const QString& bundleName) : AbStrLocalizer(bundleName)
{
    QMutexLocker guard(&c_lock);
    c_snglThis = this;
}

ProductTipLocalizer::~ProductTipLocalizer()
{
    QMutexLocker guard(&c_lock);
    // Skips the reset when another object has registered since, so that one stays reachable.
    if (c_snglThis == this)
        c_snglThis = nullptr;
}

ProductTipLocalizer* ProductTipLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    return c_snglThis;
}

void ProductTipLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    // The object isn't deleted; its creator still has to do that.
    c_snglThis = nullptr;
}

} // namespace rip
