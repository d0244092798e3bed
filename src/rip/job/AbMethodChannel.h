#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace rip {

class AbMethodRequest;
class AbMethodWorker;

// A first-in first-out queue of method requests with one worker thread that takes the
// requests in turn and executes them. Every channel registers itself with the job controller.
//
// Stopping (stopWorkers) wakes every thread waiting on the channel: a worker waiting for a
// request, for a resume, or between two polls leaves its loop at once; one executing a request
// leaves after it. The destructor stops and joins the worker.
class AbMethodChannel
{
public:
    virtual ~AbMethodChannel();
    AbMethodChannel(const AbMethodChannel&) = delete;
    AbMethodChannel& operator=(const AbMethodChannel&) = delete;

    // Appends the request and wakes the waiting worker.
    void putRequest(std::shared_ptr<AbMethodRequest> request);
    // The next request; waits while the queue is empty. Null once the channel is stopped.
    std::shared_ptr<AbMethodRequest> takeRequest();
    // Takes the request out of the queue; true when it was still queued.
    bool cancelRequest(const std::shared_ptr<AbMethodRequest>& request);
    // The request is still queued.
    bool isRemove(const AbMethodRequest& request) const;
    qsizetype getQueueLength() const;

    void suspendWorkers();
    void resumeWorkers();
    bool isSuspend() const;
    void stopWorkers();
    bool isStop() const;
    // Waits until every worker thread has ended (stop them first).
    void joinWorkers();

    // The channel class's name (its workers are named after it with their index).
    const QString& getName() const { return i_sName; }
    int getWorkerCount() const { return i_nmThread; }

    // --- for the workers
    // Waits while the channel is suspended; false once it is stopped.
    bool _waitWhileSuspended();
    // Sleeps ms milliseconds, or less when the channel is stopped; true when stopped.
    bool _sleep(int ms);
    // Wakes the workers that wait for something outside the channel to change (a permit
    // given back, a job structure that left the job table).
    void wake();
    // The count of wake() calls so far; read it before looking at what the worker waits for.
    quint64 _getWakeCount() const;
    // Sleeps until wake() was called after the count was read (at once when it already was),
    // the channel is stopped or ms milliseconds have passed (a safety net); true when stopped.
    bool _sleepUntilWoken(int ms, quint64 wakeCount);

protected:
    explicit AbMethodChannel(const QString& name);

    // Called by the subclass constructor with its worker(s), then _startWorkers().
    void _addWorker(std::unique_ptr<AbMethodWorker> worker);
    void _startWorkers();

    int i_nmThread = 1;

private:
    const QString i_sName;
    mutable std::mutex i_lock;
    std::condition_variable i_cond;
    QList<std::shared_ptr<AbMethodRequest>> i_queMethod;
    std::vector<std::unique_ptr<AbMethodWorker>> i_wkrMethod_a;
    bool i_bSuspend = false;
    bool i_bStop = false;
    quint64 i_nWake = 0;
};

} // namespace rip
