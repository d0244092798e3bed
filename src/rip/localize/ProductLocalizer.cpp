/*
 * Remembers the most recently constructed object through a pointer that doesn't own it, guarded by
 * a mutex.
 */
#include "rip/localize/ProductLocalizer.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
ProductLocalizer* c_snglThis = nullptr;
} // namespace

ProductLocalizer::ProductLocalizer(const QString& bundleName) : AbStrLocalizer(bundleName)
{
    QMutexLocker guard(&c_lock);
    c_snglThis = this;
}

ProductLocalizer::~ProductLocalizer()
{
    QMutexLocker guard(&c_lock);
    // An older object destroyed after a newer one has registered must leave the newer registration
    // alone.
    if (c_snglThis == this)
        c_snglThis = nullptr;
}

ProductLocalizer* ProductLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    return c_snglThis;
}

void ProductLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    // Only the registration goes; the object stays with its owner.
    c_snglThis = nullptr;
}

} // namespace rip
