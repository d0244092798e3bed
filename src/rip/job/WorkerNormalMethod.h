#pragma once

#include "rip/job/AbMethodWorker.h"

namespace rip {

// The worker of a shared channel: no permits, no first-print turn.
class WorkerNormalMethod final : public AbMethodWorker
{
public:
    WorkerNormalMethod(const QString& name, AbMethodChannel& channel);
};

} // namespace rip
