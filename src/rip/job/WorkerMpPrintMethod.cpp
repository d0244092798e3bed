#include "rip/job/WorkerMpPrintMethod.h"

#include "cmn/util/OrderedSemaphore.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/AbMethodRequest.h"

namespace rip {

WorkerMpPrintMethod::WorkerMpPrintMethod(const QString& name, AbMethodChannel& channel,
                                         cmn::OrderedSemaphore& semaphore, int printerNo)
    : AbMpMethodWorker(name, channel, semaphore)
    , i_nmPrn(printerNo)
{
}

bool WorkerMpPrintMethod::_waitFirstPrint(const AbMethodRequest& request)
{
    // The turn changes only when an older structure leaves the job table, which wakes every
    // channel; the sleep time is the safety net.
    for (;;) {
        const quint64 woken = i_cnlMethod._getWakeCount();
        if (request.isFirstPrintRequest(i_nmPrn))
            break;
        if (_isGivenUp(request) || i_cnlMethod._sleepUntilWoken(i_oSem.getSleepTime(), woken))
            return false;
    }
    return !_isGivenUp(request);
}

bool WorkerMpPrintMethod::_acquire(AbMethodRequest& request)
{
    return _waitFirstPrint(request) && _lockSemaphore(i_oSem, request);
}

} // namespace rip
