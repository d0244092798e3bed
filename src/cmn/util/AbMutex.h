#pragma once

#include "cmn/util/WaitInterruption.h"

#include <QMutex>
#include <QWaitCondition>

namespace cmn {

// A one-holder lock without an owner: not re-entrant, not tied to a thread.
class AbMutex
{
public:
    virtual ~AbMutex() = default;

    AbMutex(const AbMutex&) = delete;
    AbMutex& operator=(const AbMutex&) = delete;

    // Takes the mutex when free (true); never waits, also not for the thread that holds it.
    virtual bool lock();
    // Waits until free and takes it (false); true when interrupted, nothing taken.
    virtual bool lockWait();
    // Frees the mutex if held; wakes nobody.
    virtual void unlock();
    // Frees the mutex if held and wakes every waiter; does nothing when free.
    virtual void unlockNotify();

    // Wakes every thread waiting in lockWait(); each returns true without the mutex.
    void interrupt();

    bool isLocked() const;

protected:
    AbMutex() = default;

private:
    mutable QMutex i_lock;
    QWaitCondition i_cond;
    WaitInterruption i_intr;
    bool i_bLock = false;
};

} // namespace cmn
