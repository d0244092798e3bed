#pragma once

#include "cmn/util/WaitInterruption.h"

#include <QMutex>
#include <QWaitCondition>

#include <QtGlobal>

namespace cmn {

// A counting semaphore without owners: permits are counted only, never tied to a thread.
class Semaphore
{
public:
    Semaphore(qint32 nMax, qint32 msSleep);
    virtual ~Semaphore() = default;

    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Polling interval suggested to callers of lock().
    virtual qint32 getSleepTime() const;
    // Takes a permit when one is free (true); never waits.
    virtual bool lock();
    // Waits until a permit is free and takes it (false); true when interrupted, nothing taken.
    virtual bool lockWait();
    // Gives one permit back (never below zero); wakes nobody.
    virtual void unlock();
    // Gives one permit back and wakes every waiter; does nothing when no permit is taken.
    virtual void unlockNotify();

    // Wakes every thread waiting in lockWait(); each returns true without a permit.
    void interrupt();

    // Permits now taken.
    qint32 getUseCount() const;

private:
    mutable QMutex i_lock;
    QWaitCondition i_cond;
    WaitInterruption i_intr;
    const qint32 i_nMax;
    qint32 i_nUse = 0;
    const qint32 i_msSleep;
};

} // namespace cmn
