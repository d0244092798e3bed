/*
 * Keeps a single PrintMutex, made on demand under c_lock; after disposeInstance() callers must
 * fetch it again instead of using an old reference.
 */
#include "rip/synchronize/PrintMutex.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PrintMutex> c_mtxThis;
} // namespace

PrintMutex& PrintMutex::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_mtxThis)
        c_mtxThis.reset(new PrintMutex());
    return *c_mtxThis;
}

void PrintMutex::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_mtxThis.reset();
}

} // namespace rip
