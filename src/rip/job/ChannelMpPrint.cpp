/*
 * Builds a printer's print channel around one worker, which gets the print semaphore and the
 * printer number before it is started.
 */
#include "rip/job/ChannelMpPrint.h"

#include "rip/job/WorkerMpPrintMethod.h"

namespace rip {

ChannelMpPrint::ChannelMpPrint(cmn::OrderedSemaphore& printSemaphore, int printerNo)
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    _addWorker(std::make_unique<WorkerMpPrintMethod>(getName() + QLatin1Char('0'), *this, printSemaphore,
                                                     printerNo));
    _startWorkers();
}

} // namespace rip
