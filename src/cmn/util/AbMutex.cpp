/*
 * The QMutex guards only the flag and is released before each call returns, so holders of the lock
 * do not block isLocked() or lock().
 */
#include "cmn/util/AbMutex.h"

namespace cmn {

bool AbMutex::lock()
{
    QMutexLocker guard(&i_lock);
    if (i_bLock)
        return false;
    i_bLock = true;
    return true;
}

bool AbMutex::lockWait()
{
    QMutexLocker guard(&i_lock);
    // Tested again after each wake: unlockNotify() wakes all waiters, but only one can take the
    // flag.
    while (i_bLock) {
        if (i_intr.waitOnce(i_cond, i_lock))
            return true;
    }
    i_bLock = true;
    return false;
}

void AbMutex::unlock()
{
    QMutexLocker guard(&i_lock);
    i_bLock = false;
}

void AbMutex::unlockNotify()
{
    QMutexLocker guard(&i_lock);
    if (i_bLock) {
        i_bLock = false;
        i_cond.wakeAll();
    }
}

void AbMutex::interrupt()
{
    QMutexLocker guard(&i_lock);
    i_intr.interruptAll(i_cond);
}

bool AbMutex::isLocked() const
{
    QMutexLocker guard(&i_lock);
    return i_bLock;
}

} // namespace cmn
