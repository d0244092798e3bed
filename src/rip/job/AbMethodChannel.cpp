#include "rip/job/AbMethodChannel.h"

#include "rip/job/AbMethodRequest.h"
#include "rip/job/AbMethodWorker.h"
#include "rip/job/JobControler.h"

#include <QDeadlineTimer>

namespace rip {

AbMethodChannel::AbMethodChannel(const QString& name)
    : i_sName(name)
{
    JobControler::getInstance().addMethodChannel(this);
}

AbMethodChannel::~AbMethodChannel()
{
    stopWorkers();
    joinWorkers();
    JobControler::_forgetMethodChannel(this);
}

void AbMethodChannel::putRequest(std::shared_ptr<AbMethodRequest> request)
{
    QMutexLocker guard(&i_lock);
    i_queMethod.append(std::move(request));
    i_cond.wakeAll();
}

std::shared_ptr<AbMethodRequest> AbMethodChannel::takeRequest()
{
    QMutexLocker guard(&i_lock);
    while (i_queMethod.isEmpty() && !i_bStop)
        i_cond.wait(&i_lock);
    if (i_bStop)
        return nullptr;
    std::shared_ptr<AbMethodRequest> request = i_queMethod.takeFirst();
    i_cond.wakeAll();
    return request;
}

bool AbMethodChannel::cancelRequest(const std::shared_ptr<AbMethodRequest>& request)
{
    QMutexLocker guard(&i_lock);
    return i_queMethod.removeOne(request);
}

bool AbMethodChannel::isRemove(const AbMethodRequest& request) const
{
    QMutexLocker guard(&i_lock);
    for (const auto& queued : i_queMethod) {
        if (queued.get() == &request)
            return true;
    }
    return false;
}

qsizetype AbMethodChannel::getQueueLength() const
{
    QMutexLocker guard(&i_lock);
    return i_queMethod.size();
}

void AbMethodChannel::suspendWorkers()
{
    QMutexLocker guard(&i_lock);
    i_bSuspend = true;
}

void AbMethodChannel::resumeWorkers()
{
    QMutexLocker guard(&i_lock);
    i_bSuspend = false;
    i_cond.wakeAll();
}

bool AbMethodChannel::isSuspend() const
{
    QMutexLocker guard(&i_lock);
    return i_bSuspend;
}

void AbMethodChannel::stopWorkers()
{
    QMutexLocker guard(&i_lock);
    i_bStop = true;
    for (const auto& worker : i_wkrMethod_a)
        worker->requestInterruption();
    i_cond.wakeAll();
}

bool AbMethodChannel::isStop() const
{
    QMutexLocker guard(&i_lock);
    return i_bStop;
}

void AbMethodChannel::joinWorkers()
{
    for (const auto& worker : i_wkrMethod_a)
        worker->wait();
}

bool AbMethodChannel::_waitWhileSuspended()
{
    QMutexLocker guard(&i_lock);
    while (i_bSuspend && !i_bStop)
        i_cond.wait(&i_lock);
    return !i_bStop;
}

bool AbMethodChannel::_sleep(int ms)
{
    QMutexLocker guard(&i_lock);
    QDeadlineTimer deadline(ms);
    while (!i_bStop && !deadline.hasExpired())
        i_cond.wait(&i_lock, deadline);
    return i_bStop;
}

void AbMethodChannel::_addWorker(std::unique_ptr<AbMethodWorker> worker)
{
    QMutexLocker guard(&i_lock);
    i_wkrMethod_a.push_back(std::move(worker));
}

void AbMethodChannel::_startWorkers()
{
    for (const auto& worker : i_wkrMethod_a)
        worker->start();
}

} // namespace rip
