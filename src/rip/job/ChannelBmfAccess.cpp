/*
 * Provides the process-wide preview channel through SharedChannelInstance, which holds the
 * instance for both static methods.
 */
#include "rip/job/ChannelBmfAccess.h"

#include "rip/job/SharedChannelInstance.h"
#include "rip/job/WorkerNormalMethod.h"

namespace rip {

ChannelBmfAccess* ChannelBmfAccess::getInstance()
{
    return SharedChannelInstance<ChannelBmfAccess>::get();
}

void ChannelBmfAccess::disposeInstance()
{
    SharedChannelInstance<ChannelBmfAccess>::dispose();
}

ChannelBmfAccess::ChannelBmfAccess()
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    // The worker is added before _startWorkers runs, and its name is the channel's name followed
    // by 0.
    _addWorker(std::make_unique<WorkerNormalMethod>(getName() + QLatin1Char('0'), *this));
    _startWorkers();
}

} // namespace rip
