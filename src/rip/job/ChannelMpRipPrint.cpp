/*
 * Sets up the channel with a single worker, named after the channel with a 0 appended, and starts
 * it only once it has been added.
 */
#include "rip/job/ChannelMpRipPrint.h"

#include "rip/job/WorkerMpRipPrintMethod.h"

namespace rip {

ChannelMpRipPrint::ChannelMpRipPrint(cmn::OrderedSemaphore& ripSemaphore, cmn::OrderedSemaphore& printSemaphore,
                                     int printerNo)
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    _addWorker(std::make_unique<WorkerMpRipPrintMethod>(getName() + QLatin1Char('0'), *this, ripSemaphore,
                                                        printSemaphore, printerNo));
    _startWorkers();
}

} // namespace rip
