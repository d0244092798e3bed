/*
 * Builds a one-worker permit channel for each name instantiated below.
 */
#include "rip/job/ChannelMpNormal.h"

#include "rip/job/WorkerMpNormalMethod.h"

namespace rip {

template <const char* Name>
ChannelMpNormal<Name>::ChannelMpNormal(cmn::OrderedSemaphore& semaphore)
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    _addWorker(std::make_unique<WorkerMpNormalMethod>(getName() + QLatin1Char('0'), *this, semaphore));
    _startWorkers();
}

// The constructor is defined in this source file, so a new channel name needs its own
// instantiation here.
template class ChannelMpNormal<channelnames::PRE_RIP>;
template class ChannelMpNormal<channelnames::RIP>;

} // namespace rip
