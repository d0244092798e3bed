#include "rip/job/AbMpMethodWorker.h"

#include "cmn/util/OrderedSemaphore.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/AbMethodRequest.h"

namespace rip {

AbMpMethodWorker::AbMpMethodWorker(const QString& name, AbMethodChannel& channel,
                                   cmn::OrderedSemaphore& semaphore)
    : AbMethodWorker(name, channel)
    , i_oSem(semaphore)
{
    _wakeOnRelease(i_oSem);
}

AbMpMethodWorker::~AbMpMethodWorker()
{
    // The thread ends before the wakers go, so no wake reaches a worker half taken apart.
    join();
    for (cmn::OrderedSemaphore* semaphore : i_wakeOn)
        semaphore->setWaker(this, {});
}

void AbMpMethodWorker::_wakeOnRelease(cmn::OrderedSemaphore& semaphore)
{
    AbMethodChannel* channel = &i_cnlMethod;
    semaphore.setWaker(this, [channel] { channel->wake(); });
    i_wakeOn.push_back(&semaphore);
}

bool AbMpMethodWorker::_lockSemaphore(cmn::OrderedSemaphore& semaphore, const AbMethodRequest& request)
{
    // Asks, and while refused sleeps on the channel until the permit is given back (the
    // holder's release wakes it, so does a stop); the semaphore's sleep time is only the
    // safety net. The wake count is read before asking, so a release between the refusal
    // and the sleep is not missed.
    for (;;) {
        const quint64 woken = i_cnlMethod._getWakeCount();
        if (semaphore.lock(this))
            return true;
        if (_isGivenUp(request) || i_cnlMethod._sleepUntilWoken(semaphore.getSleepTime(), woken) || _isGivenUp(request)) {
            // A requester that stops asking leaves the line, so it holds back nobody.
            semaphore.withdraw(this);
            return false;
        }
    }
    return true;
}

bool AbMpMethodWorker::_acquire(AbMethodRequest& request)
{
    return _lockSemaphore(i_oSem, request);
}

void AbMpMethodWorker::_release()
{
    i_oSem.unlock();
}

} // namespace rip
