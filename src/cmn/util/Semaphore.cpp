/*
 * Counts permits under one mutex and uses i_cond to wake the threads waiting in lockWait().
 */
#include "cmn/util/Semaphore.h"

namespace cmn {

Semaphore::Semaphore(qint32 nMax, qint32 msSleep)
    : i_nMax(nMax)
    , i_msSleep(msSleep)
{
}

qint32 Semaphore::getSleepTime() const
{
    return i_msSleep;
}

bool Semaphore::lock()
{
    QMutexLocker guard(&i_lock);
    if (i_nUse < i_nMax) {
        ++i_nUse;
        return true;
    }
    return false;
}

bool Semaphore::lockWait()
{
    QMutexLocker guard(&i_lock);
    // wakeAll() may wake several waiters for one permit, so each tests the count again before
    // taking it.
    while (i_nUse >= i_nMax) {
        if (i_intr.waitOnce(i_cond, i_lock))
            return true;
    }
    ++i_nUse;
    return false;
}

void Semaphore::unlock()
{
    QMutexLocker guard(&i_lock);
    // A surplus call must not make the count negative, or more than i_nMax permits could be taken.
    if (i_nUse > 0)
        --i_nUse;
}

void Semaphore::unlockNotify()
{
    QMutexLocker guard(&i_lock);
    if (i_nUse > 0) {
        --i_nUse;
        i_cond.wakeAll();
    }
}

void Semaphore::interrupt()
{
    QMutexLocker guard(&i_lock);
    i_intr.interruptAll(i_cond);
}

qint32 Semaphore::getUseCount() const
{
    QMutexLocker guard(&i_lock);
    return i_nUse;
}

} // namespace cmn
