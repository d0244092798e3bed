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
}

bool AbMpMethodWorker::_lockSemaphore(cmn::OrderedSemaphore& semaphore, const AbMethodRequest& request)
{
    // Asks, and while refused sleeps the semaphore's time on the channel (a stop wakes it).
    while (!semaphore.lock(this)) {
        if (_isGivenUp(request) || i_cnlMethod._sleep(semaphore.getSleepTime()) || _isGivenUp(request)) {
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
