#include "rip/job/WorkerMpRipPrintMethod.h"

#include "cmn/util/OrderedSemaphore.h"

namespace rip {

WorkerMpRipPrintMethod::WorkerMpRipPrintMethod(const QString& name, AbMethodChannel& channel,
                                               cmn::OrderedSemaphore& ripSemaphore,
                                               cmn::OrderedSemaphore& printSemaphore, int printerNo)
    : WorkerMpPrintMethod(name, channel, ripSemaphore, printerNo)
    , i_oSemPrint(printSemaphore)
{
    _wakeOnRelease(i_oSemPrint);
}

bool WorkerMpRipPrintMethod::_acquire(AbMethodRequest& request)
{
    if (!_waitFirstPrint(request) || !_lockSemaphore(i_oSem, request))
        return false;
    if (!_lockSemaphore(i_oSemPrint, request)) {
        i_oSem.unlock();
        return false;
    }
    return true;
}

void WorkerMpRipPrintMethod::_release()
{
    i_oSemPrint.unlock();
    i_oSem.unlock();
}

} // namespace rip
