/*
 * Makes the one EdtSepMutex on first request and destroys it in disposeInstance(), both under
 * c_lock; references obtained earlier are then invalid.
 */
#include "rip/synchronize/EdtSepMutex.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<EdtSepMutex> c_mtxThis;
} // namespace

EdtSepMutex& EdtSepMutex::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_mtxThis)
        c_mtxThis.reset(new EdtSepMutex());
    return *c_mtxThis;
}

void EdtSepMutex::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_mtxThis.reset();
}

} // namespace rip
