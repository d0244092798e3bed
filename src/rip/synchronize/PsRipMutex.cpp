/*
 * Holds the one PsRipMutex, created on first request and destroyed by disposeInstance under the
 * same lock; callers must drop references before disposal.
 */
#include "rip/synchronize/PsRipMutex.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PsRipMutex> c_mtxThis;
} // namespace

PsRipMutex& PsRipMutex::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_mtxThis)
        c_mtxThis.reset(new PsRipMutex());
    return *c_mtxThis;
}

void PsRipMutex::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_mtxThis.reset();
}

} // namespace rip
