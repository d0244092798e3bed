/*
 * Keeps one shared channel through SharedChannelInstance; the constructor adds its single worker
 * before starting it, and disposeInstance ends what getInstance handed out.
 */
#include "rip/job/ChannelPsAnalyze.h"

#include "rip/job/SharedChannelInstance.h"
#include "rip/job/WorkerNormalMethod.h"

namespace rip {

ChannelPsAnalyze* ChannelPsAnalyze::getInstance()
{
    return SharedChannelInstance<ChannelPsAnalyze>::get();
}

void ChannelPsAnalyze::disposeInstance()
{
    SharedChannelInstance<ChannelPsAnalyze>::dispose();
}

ChannelPsAnalyze::ChannelPsAnalyze()
    : AbMethodChannel(QString::fromLatin1(MY_NAME))
{
    _addWorker(std::make_unique<WorkerNormalMethod>(getName() + QLatin1Char('0'), *this));
    _startWorkers();
}

} // namespace rip
