#include "rip/job/AbMpMethodWorker.h"

#include "cmn/util/OrderedSemaphore.h"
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
    return semaphore.lockRetry(this, [this, &request] { return _isGivenUp(request); });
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
