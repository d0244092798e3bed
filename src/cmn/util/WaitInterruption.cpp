/*
 * Waits on a condition in short slices, so that a stop request on the thread, which wakes nobody,
 * is still noticed. Interrupting the owner instead raises a generation count and wakes all
 * waiters, which compare it with the one they started from.
 */
#include "cmn/util/WaitInterruption.h"

#include <QDeadlineTimer>
#include <QThread>

namespace cmn {

namespace {
// How often a waiter looks at its thread's interruption flag, which no one signals.
constexpr qint64 POLL_INTERRUPT_MS = 50;
} // namespace

bool WaitInterruption::isThreadInterrupted()
{
    QThread* t = QThread::currentThread();
    return t != nullptr && t->isInterruptionRequested();
}

bool WaitInterruption::waitOnce(QWaitCondition& cond, QMutex& mutex, qint64 msTimeout)
{
    // Starting from the present generation makes earlier interruptions not count.
    return waitOnceSince(cond, mutex, msTimeout, i_nGeneration);
}

bool WaitInterruption::waitOnceSince(QWaitCondition& cond, QMutex& mutex, qint64 msTimeout, quint64 generation)
{
    if (i_nGeneration != generation || isThreadInterrupted())
        return true;
    QDeadlineTimer deadline = msTimeout < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                            : QDeadlineTimer(msTimeout);
    for (;;) {
        qint64 slice = POLL_INTERRUPT_MS;
        // A timeout of 120 ms is slept as about 50, 50 and 20 ms.
        if (!deadline.isForever())
            slice = qMin(slice, qMax<qint64>(0, deadline.remainingTime()));
        const bool woken = cond.wait(&mutex, QDeadlineTimer(slice));
        if (i_nGeneration != generation || isThreadInterrupted())
            return true;
        // False covers both a wake-up and a timeout, so the caller must check its own condition
        // again.
        if (woken || deadline.hasExpired())
            return false;
    }
}

void WaitInterruption::interruptAll(QWaitCondition& cond)
{
    ++i_nGeneration;
    cond.wakeAll();
}

} // namespace cmn
