#pragma once

#include "rip/job/AbMethodWorker.h"

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A worker that holds a process-wide permit (pre-RIP, RIP or print) while its request runs.
// A refused worker asks again after the semaphore's sleep time; with one permit the waiting
// workers get it in the order in which they first asked.
class AbMpMethodWorker : public AbMethodWorker
{
protected:
    AbMpMethodWorker(const QString& name, AbMethodChannel& channel, cmn::OrderedSemaphore& semaphore);

    bool _acquire(AbMethodRequest& request) override;
    void _release() override;

    // Takes a permit of the semaphore, asking every sleep time; false when given up.
    bool _lockSemaphore(cmn::OrderedSemaphore& semaphore, const AbMethodRequest& request);

    cmn::OrderedSemaphore& i_oSem;
};

} // namespace rip
