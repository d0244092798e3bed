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
    while (!request.isFirstPrintRequest(i_nmPrn)) {
        if (_isGivenUp(request) || i_cnlMethod._sleep(i_oSem.getSleepTime()))
            return false;
    }
    return !_isGivenUp(request);
}

bool WorkerMpPrintMethod::_acquire(AbMethodRequest& request)
{
    return _waitFirstPrint(request) && _lockSemaphore(i_oSem, request);
}

} // namespace rip
