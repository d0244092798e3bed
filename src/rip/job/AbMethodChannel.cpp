/*
 * Queues method requests under one mutex and hands them to worker threads in order of arrival.
 * Requests enter through putRequest and leave through takeRequest or cancelRequest. One condition
 * variable serves the waits for a request, a resume, a stop or a wake, so notifiers use notify_all
 * and each wait rechecks its own condition. Once set, the stop flag is not cleared again.
 */
#include "rip/job/AbMethodChannel.h"

#include "rip/job/AbMethodRequest.h"
#include "rip/job/AbMethodWorker.h"
#include "rip/job/JobControler.h"

namespace rip {

AbMethodChannel::AbMethodChannel(const QString& name)
    : i_sName(name)
{
    JobControler::getInstance().addMethodChannel(this);
}

AbMethodChannel::~AbMethodChannel()
{
    // Workers hold a reference to this channel and use its lock and queue, so their threads must
    // end before the members go.
    stopWorkers();
    joinWorkers();
    JobControler::_forgetMethodChannel(this);
}

void AbMethodChannel::putRequest(std::shared_ptr<AbMethodRequest> request)
{
    std::lock_guard guard(i_lock);
    i_queMethod.append(std::move(request));
    i_cond.notify_all();
}

std::shared_ptr<AbMethodRequest> AbMethodChannel::takeRequest()
{
    std::unique_lock guard(i_lock);
    i_cond.wait(guard, [this] { return !i_queMethod.isEmpty() || i_bStop; });
    // Stop wins over a filled queue: requests still queued stay there and are not handed out.
    if (i_bStop)
        return nullptr;
    std::shared_ptr<AbMethodRequest> request = i_queMethod.takeFirst();
    i_cond.notify_all();
    return request;
}

bool AbMethodChannel::cancelRequest(const std::shared_ptr<AbMethodRequest>& request)
{
    std::lock_guard guard(i_lock);
    return i_queMethod.removeOne(request);
}

bool AbMethodChannel::isRemove(const AbMethodRequest& request) const
{
    std::lock_guard guard(i_lock);
    for (const auto& queued : i_queMethod) {
        if (queued.get() == &request)
            return true;
    }
    return false;
}

qsizetype AbMethodChannel::getQueueLength() const
{
    std::lock_guard guard(i_lock);
    return i_queMethod.size();
}

void AbMethodChannel::suspendWorkers()
{
    std::lock_guard guard(i_lock);
    i_bSuspend = true;
}

void AbMethodChannel::resumeWorkers()
{
    std::lock_guard guard(i_lock);
    i_bSuspend = false;
    i_cond.notify_all();
}

bool AbMethodChannel::isSuspend() const
{
    std::lock_guard guard(i_lock);
    return i_bSuspend;
}

void AbMethodChannel::stopWorkers()
{
    std::lock_guard guard(i_lock);
    i_bStop = true;
    i_cond.notify_all();
}

bool AbMethodChannel::isStop() const
{
    std::lock_guard guard(i_lock);
    return i_bStop;
}

void AbMethodChannel::joinWorkers()
{
    // i_lock is not held here: a worker needs it to see the stop flag, so joining under it would
    // deadlock.
    for (const auto& worker : i_wkrMethod_a)
        worker->join();
}

bool AbMethodChannel::_waitWhileSuspended()
{
    std::unique_lock guard(i_lock);
    i_cond.wait(guard, [this] { return !i_bSuspend || i_bStop; });
    return !i_bStop;
}

bool AbMethodChannel::_sleep(int ms)
{
    std::unique_lock guard(i_lock);
    // Other notifications do not cut the sleep short: with ms 500 and a putRequest after 200,
    // about 300 remain.
    return i_cond.wait_for(guard, std::chrono::milliseconds(ms), [this] { return i_bStop; });
}

void AbMethodChannel::wake()
{
    std::lock_guard guard(i_lock);
    ++i_nWake;
    i_cond.notify_all();
}

quint64 AbMethodChannel::_getWakeCount() const
{
    std::lock_guard guard(i_lock);
    return i_nWake;
}

bool AbMethodChannel::_sleepUntilWoken(int ms, quint64 wakeCount)
{
    std::unique_lock guard(i_lock);
    // A wake before this call still counts: if 4 was read and wake() made it 5, the wait ends at
    // once.
    i_cond.wait_for(guard, std::chrono::milliseconds(ms), [this, wakeCount] { return i_bStop || i_nWake != wakeCount; });
    return i_bStop;
}

void AbMethodChannel::_addWorker(std::unique_ptr<AbMethodWorker> worker)
{
    std::lock_guard guard(i_lock);
    i_wkrMethod_a.push_back(std::move(worker));
}

void AbMethodChannel::_startWorkers()
{
    for (const auto& worker : i_wkrMethod_a)
        worker->start();
}

} // namespace rip
