#include "rip/exception/SimpleExceptionHandler.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<SimpleExceptionHandler> c_snglThis;
} // namespace

SimpleExceptionHandler& SimpleExceptionHandler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new SimpleExceptionHandler());
    return *c_snglThis;
}

void SimpleExceptionHandler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

} // namespace rip
