#pragma once

#include "rip/job/AbMpMethodWorker.h"

namespace rip {

// The worker of a printer's pre-RIP or RIP channel: one permit.
class WorkerMpNormalMethod final : public AbMpMethodWorker
{
public:
    WorkerMpNormalMethod(const QString& name, AbMethodChannel& channel, cmn::OrderedSemaphore& semaphore);
};

} // namespace rip
