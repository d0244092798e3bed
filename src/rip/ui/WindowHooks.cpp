/*
 * Keeps one process-wide hook behind a mutex and runs it for the windows reported as built.
 */
#include "rip/ui/WindowHooks.h"

#include <QMutex>

namespace rip {

namespace {

QMutex c_lock;
WindowHooks::Built c_fnBuilt;

} // namespace

void WindowHooks::setWindowBuilt(Built hook)
{
    QMutexLocker guard(&c_lock);
    c_fnBuilt = std::move(hook);
}

void WindowHooks::windowBuilt(QWidget* window)
{
    // Runs a copy outside the lock, so the hook may itself call setWindowBuilt without deadlock.
    Built hook;
    {
        QMutexLocker guard(&c_lock);
        hook = c_fnBuilt;
    }
    if (hook && window)
        hook(window);
}

} // namespace rip
