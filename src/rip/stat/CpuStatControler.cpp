#include "rip/stat/CpuStatControler.h"

#include "rip/dll/NativeProcess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/stat/IfCpuStatListener.h"

#include <QMutex>
#include <QThread>

#include <chrono>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<CpuStatControler> c_snglThis;
} // namespace

CpuStatControler& CpuStatControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis) {
        c_snglThis.reset(new CpuStatControler());
        c_snglThis->startPeriodicalUpdate();
    }
    return *c_snglThis;
}

void CpuStatControler::disposeInstance()
{
    std::unique_ptr<CpuStatControler> gone;
    {
        QMutexLocker guard(&c_lock);
        gone.swap(c_snglThis);
    }
    // The destructor stops the sampling outside the class lock: a sample in progress may
    // tell a listener that asks for the monitor.
}

bool CpuStatControler::isExistInstance()
{
    QMutexLocker guard(&c_lock);
    return c_snglThis != nullptr;
}

CpuStatControler::CpuStatControler() = default;

CpuStatControler::~CpuStatControler()
{
    stopPeriodicalUpdate();
}

CpuStat CpuStatControler::getStatus() const
{
    QMutexLocker guard(&i_lock);
    return i_statCur;
}

void CpuStatControler::refreshStatus()
{
    try {
        const qint32 usage = NativeProcess::getInstance().getCpuUsage();
        const qint32 count = qMax(1, QThread::idealThreadCount());
        QMutexLocker guard(&i_lock);
        i_statPrev = i_statCur.clone();
        i_statCur.setUsage(usage);
        i_statCur.setProcesserCount(count);
        if (i_statCur.isUsageStatusChanged(&i_statPrev))
            _fire();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CpuStatControler::startPeriodicalUpdate()
{
    std::lock_guard<std::mutex> guard(i_lockTask);
    if (!i_task)
        i_task = std::make_unique<StatusTimerTask>(*this);
}

void CpuStatControler::stopPeriodicalUpdate()
{
    std::unique_ptr<StatusTimerTask> task;
    {
        std::lock_guard<std::mutex> guard(i_lockTask);
        task.swap(i_task);
    }
    // Destroying the task ends its thread; a stop asked on that thread itself only cancels.
    if (task)
        task->cancel();
}

bool CpuStatControler::isPeriodicalUpdating() const
{
    std::lock_guard<std::mutex> guard(i_lockTask);
    return i_task != nullptr;
}

void CpuStatControler::addCpuStatListener(IfCpuStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnr_l.add(listener);
}

void CpuStatControler::removeCpuStatListener(IfCpuStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnr_l.remove(listener);
}

void CpuStatControler::fireUsageStatusChanged()
{
    QMutexLocker guard(&i_lock);
    _fire();
}

void CpuStatControler::_fire()
{
    const CpuStatEvent event(i_statCur);
    i_lsnr_l.fire([&event](IfCpuStatListener* l) { l->usageStatusChanged(event); });
}

// ------------------------------------------------------------------ sampling thread

CpuStatControler::StatusTimerTask::StatusTimerTask(CpuStatControler& owner)
    : i_wait(std::make_shared<Wait>()), i_thread(&StatusTimerTask::run, &owner, i_wait)
{
}

CpuStatControler::StatusTimerTask::~StatusTimerTask()
{
    cancel();
    if (i_thread.joinable()) {
        if (i_thread.get_id() == std::this_thread::get_id())
            i_thread.detach();
        else
            i_thread.join();
    }
}

void CpuStatControler::StatusTimerTask::cancel()
{
    {
        std::lock_guard<std::mutex> guard(i_wait->lock);
        i_wait->cancelled = true;
    }
    i_wait->cond.notify_all();
}

void CpuStatControler::StatusTimerTask::run(CpuStatControler* owner, std::shared_ptr<Wait> wait)
{
    std::unique_lock<std::mutex> guard(wait->lock);
    while (!wait->cancelled) {
        guard.unlock();
        owner->refreshStatus();
        guard.lock();
        wait->cond.wait_for(guard, std::chrono::milliseconds(INTVL_STAT_TIMER_MSEC), [&wait] { return wait->cancelled; });
    }
}

} // namespace rip
