#pragma once

#include "rip/job/AbMethodWorker.h"

#include <vector>

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A worker that holds a process-wide permit (pre-RIP, RIP or print) while its request runs.
// A refused worker sleeps until the holder gives the permit back and asks again; with one
// permit the waiting workers get it in the order in which they first asked.
class AbMpMethodWorker : public AbMethodWorker
{
protected:
    AbMpMethodWorker(const QString& name, AbMethodChannel& channel, cmn::OrderedSemaphore& semaphore);
    ~AbMpMethodWorker() override;

    bool _acquire(AbMethodRequest& request) override;
    void _release() override;

    // Takes a permit of the semaphore, asking every sleep time; false when given up.
    bool _lockSemaphore(cmn::OrderedSemaphore& semaphore, const AbMethodRequest& request);
    // Lets a permit given back to the semaphore wake this worker's channel.
    void _wakeOnRelease(cmn::OrderedSemaphore& semaphore);

    cmn::OrderedSemaphore& i_oSem;

private:
    std::vector<cmn::OrderedSemaphore*> i_wakeOn;
};

} // namespace rip
