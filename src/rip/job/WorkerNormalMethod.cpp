#include "rip/job/WorkerNormalMethod.h"

namespace rip {

WorkerNormalMethod::WorkerNormalMethod(const QString& name, AbMethodChannel& channel)
    : AbMethodWorker(name, channel)
{
}

} // namespace rip
