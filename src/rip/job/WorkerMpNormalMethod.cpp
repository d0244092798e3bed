#include "rip/job/WorkerMpNormalMethod.h"

namespace rip {

WorkerMpNormalMethod::WorkerMpNormalMethod(const QString& name, AbMethodChannel& channel,
                                           cmn::OrderedSemaphore& semaphore)
    : AbMpMethodWorker(name, channel, semaphore)
{
}

} // namespace rip
