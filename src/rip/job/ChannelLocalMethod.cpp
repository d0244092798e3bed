/*
 * Provides the process-wide channel for local requests, with creation and disposal both going
 * through SharedChannelInstance.
 */
#include "rip/job/ChannelLocalMethod.h"

#include "rip/job/SharedChannelInstance.h"
#include "rip/job/WorkerNormalMethod.h"

namespace rip {

ChannelLocalMethod* ChannelLocalMethod::getInstance()
{
    return SharedChannelInstance<ChannelLocalMethod>::get();
}

void ChannelLocalMethod::disposeInstance()
{
    SharedChannelInstance<ChannelLocalMethod>::dispose();
}

ChannelLocalMethod::ChannelLocalMethod()
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    // One worker means the steps of this channel do not overlap; it has to be added before the
    // start call.
    _addWorker(std::make_unique<WorkerNormalMethod>(getName() + QLatin1Char('0'), *this));
    _startWorkers();
}

} // namespace rip
