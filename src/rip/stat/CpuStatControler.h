#pragma once

#include "rip/stat/CpuStat.h"
#include "rip/stat/StatListeners.h"

#include <QList>
#include <QRecursiveMutex>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace rip {

class IfCpuStatListener;

// The CPU monitor: samples the load of all processors (process binding) and the number of
// processors every 3000 ms on a thread of its own, the first sample at once, and tells its
// listeners (last registered first) when load or count changed. Made on first use, which
// starts the sampling.
class CpuStatControler final
{
public:
    static constexpr qint32 INTVL_STAT_TIMER_MSEC = 3000;

    static CpuStatControler& getInstance();
    // Stops the sampling and drops the monitor.
    static void disposeInstance();
    // Whether the monitor was made, without making it.
    static bool isExistInstance();

    ~CpuStatControler();

    // A copy of the current sample.
    CpuStat getStatus() const;
    // Samples now; tells the listeners when the sample changed.
    void refreshStatus();

    // Sampling on the monitor's thread: the first at once, then every 3000 ms. Starting while
    // it runs changes nothing; stopping ends the thread (its sample in progress first).
    void startPeriodicalUpdate();
    void stopPeriodicalUpdate();
    bool isPeriodicalUpdating() const;

    // The listener is not owned; it removes itself before it goes.
    void addCpuStatListener(IfCpuStatListener* listener);
    void removeCpuStatListener(IfCpuStatListener* listener);
    // Tells the listeners of the current sample without sampling.
    void fireUsageStatusChanged();

private:
    // The sampling thread: refreshes, then waits for the period or the stop. Its wait state
    // is shared with the thread, so a stop asked by a listener on that thread is safe.
    class StatusTimerTask
    {
    public:
        explicit StatusTimerTask(CpuStatControler& owner);
        ~StatusTimerTask();
        void cancel();

    private:
        struct Wait
        {
            std::mutex lock;
            std::condition_variable cond;
            bool cancelled = false;
        };
        static void run(CpuStatControler* owner, std::shared_ptr<Wait> wait);

        std::shared_ptr<Wait> i_wait;
        std::thread i_thread;
    };

    CpuStatControler();
    void _fire();

    mutable QRecursiveMutex i_lock;
    CpuStat i_statCur;
    CpuStat i_statPrev;
    StatListeners<IfCpuStatListener> i_lsnr_l;

    mutable std::mutex i_lockTask;
    std::unique_ptr<StatusTimerTask> i_task;
};

} // namespace rip
