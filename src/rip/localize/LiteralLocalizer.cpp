/*
 * Creates the shared label localiser on first request and drops it on disposal, both under one
 * lock. References obtained before disposal must not be used afterwards.
 */
#include "rip/localize/LiteralLocalizer.h"

#include <QRecursiveMutex>

#include <memory>

namespace rip {

namespace {
QRecursiveMutex c_lock;
std::unique_ptr<LiteralLocalizer> c_snglThis;
} // namespace

LiteralLocalizer& LiteralLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new LiteralLocalizer());
    return *c_snglThis;
}

void LiteralLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

LiteralLocalizer::LiteralLocalizer() : AbStrLocalizer(QString::fromLatin1(MY_NAME))
{
    // Must follow the base constructor, which loads the file bundle that the overlay replaces.
    _setVendorResourceBundle();
}

} // namespace rip
