/*
 * Builds the pre-RIP channel by adding one worker, which gets the caller's semaphore by reference,
 * and then starting it.
 */
#include "rip/job/ChannelMpPreRip.h"

#include "rip/job/WorkerMpNormalMethod.h"

namespace rip {

ChannelMpPreRip::ChannelMpPreRip(cmn::OrderedSemaphore& semaphore)
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    _addWorker(std::make_unique<WorkerMpNormalMethod>(getName() + QLatin1Char('0'), *this, semaphore));
    _startWorkers();
}

} // namespace rip
