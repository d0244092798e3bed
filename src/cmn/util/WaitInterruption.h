#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <QtGlobal>

namespace cmn {

// The interruptible condition wait shared by the blocking semaphores and mutexes: a waiter
// gives up when its thread has been asked to stop (QThread::requestInterruption) or when the
// owning object is interrupted (a shut-down waking every waiter at once).
class WaitInterruption
{
public:
    // Waits on cond (mutex held by the caller) until woken or interrupted, at most msTimeout
    // (negative: no limit besides interruption). True when the wait was interrupted.
    bool waitOnce(QWaitCondition& cond, QMutex& mutex, qint64 msTimeout = -1);
    // The same for a waiter that has been waiting since generation (read from getGeneration()
    // earlier): an interruption after that, also one while the waiter was not sleeping,
    // ends the wait at once.
    bool waitOnceSince(QWaitCondition& cond, QMutex& mutex, qint64 msTimeout, quint64 generation);

    // The count of interruptions so far (caller holds the mutex).
    quint64 getGeneration() const { return i_nGeneration; }

    // Interrupts every thread now waiting through this object (caller holds the mutex).
    void interruptAll(QWaitCondition& cond);

    // Whether the calling thread has been asked to stop.
    static bool isThreadInterrupted();

private:
    quint64 i_nGeneration = 0;
};

} // namespace cmn
