/*
 * Runs queued jobs on one thread and brings their done steps back to the receiver's thread through
 * a second queue and a wake-up event. A job counts as pending from post until its done step has
 * run or been skipped, and the busy display follows that count. One mutex guards both queues, the
 * count and the run and stop flags; jobs and done steps run outside it, so they may post again.
 */
#include "rip/editor/color/replace/ReplaceWorker.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/editor/EditorControler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>

namespace rip {

namespace {
// Touched on the GUI thread only.
int s_nBusy = 0;
}

void EditorBusy::setEditorBusy(bool busy)
{
    EditorControler& editor = EditorControler::getInstance();
    if (busy) {
        // Only the steps 0 to 1 and 1 to 0 touch the editor: with two holders the count goes 1, 2,
        // 1, 0 and the editor is enabled at the last.
        if (s_nBusy++ == 0) {
            editor.startProgress();
            editor.setEditorEnabled(false);
        }
    } else if (s_nBusy > 0 && --s_nBusy == 0) {
        editor.setEditorEnabled(true);
        editor.stopProgress();
    }
}

int EditorBusy::getBusyCount()
{
    return s_nBusy;
}

// Every event it gets (only the worker's wake-ups reach it) drains the worker.
class ReplaceWorker::Receiver final : public QObject
{
public:
    explicit Receiver(ReplaceWorker* owner) : i_owner(owner) {}
    bool event(QEvent*) override
    {
        i_owner->_drain();
        return true;
    }

private:
    ReplaceWorker* i_owner;
};

ReplaceWorker::ReplaceWorker(const QString& name, IfEditorBusy* busy)
    : i_sName(name), i_busy(busy != nullptr ? busy : &i_busyEditor), i_oReceiver(std::make_unique<Receiver>(this))
{
    // Started in the body, once the receiver, queues and flags that _run uses exist.
    i_thrd = std::thread([this] { _run(); });
}

ReplaceWorker::~ReplaceWorker()
{
    {
        std::lock_guard lock(i_lock);
        i_bStop = true;
        i_cvQueue.notify_all();
    }
    // The receiver must outlive the thread, which posts an event to it after its last job.
    if (i_thrd.joinable())
        i_thrd.join();
    std::deque<Job> dropped;
    std::deque<Finished> undone;
    {
        std::lock_guard lock(i_lock);
        dropped.swap(i_job_q);
        undone.swap(i_done_q);
        i_nPending = 0;
    }
    // Destroyed outside i_lock, since releasing a dropped job's captures runs foreign code: the
    // notifier of call() wakes its waiting caller here.
    dropped.clear();
    undone.clear();
    // Done steps still on their way die with the receiver.
    i_oReceiver.reset();
    if (i_bShownBusy) {
        i_bShownBusy = false;
        try {
            i_busy->setEditorBusy(false);
        } catch (...) {
            _handleFailure();
        }
    }
}

bool ReplaceWorker::isWorkerThread() const
{
    return std::this_thread::get_id() == i_thrd.get_id();
}

bool ReplaceWorker::isBusy() const
{
    std::lock_guard lock(i_lock);
    return i_nPending > 0;
}

int ReplaceWorker::getPendingCount() const
{
    std::lock_guard lock(i_lock);
    return i_nPending;
}

void ReplaceWorker::waitIdle()
{
    std::unique_lock lock(i_lock);
    i_cvIdle.wait(lock, [this] { return i_job_q.empty() && !i_bRunning; });
}

void ReplaceWorker::post(std::function<void()> work, std::function<void()> done)
{
    {
        std::lock_guard lock(i_lock);
        if (i_bStop)
            return;
        ++i_nPending;
    }
    // The busy display is asked for before the job can run, so its end always comes after it.
    _requestApplyBusy();
    std::lock_guard lock(i_lock);
    // The lock was released for the busy request, so a stop may have come in between; the job is
    // then dropped and its count taken back.
    if (i_bStop) {
        i_nPending = std::max(0, i_nPending - 1);
        return;
    }
    i_job_q.push_back(Job{std::move(work), std::move(done)});
    i_cvQueue.notify_all();
}

void ReplaceWorker::_handleFailure()
{
    try {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    } catch (...) {
    }
}

void ReplaceWorker::_run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(i_lock);
            i_cvQueue.wait(lock, [this] { return i_bStop || !i_job_q.empty(); });
            if (i_bStop)
                return;
            job = std::move(i_job_q.front());
            i_job_q.pop_front();
            i_bRunning = true;
        }
        bool ok = true;
        try {
            job.work();
        } catch (...) {
            ok = false;
            _handleFailure();
        }
        std::function<void()> done = std::move(job.done);
        // Frees the work's captures now, not when the next job arrives; for call() this releases
        // the last notifier and wakes the caller, even after a failure.
        job = Job{};
        {
            std::lock_guard lock(i_lock);
            i_bRunning = false;
            i_done_q.push_back(Finished{std::move(done), ok});
            i_cvIdle.notify_all();
        }
        // Qt takes the event over (and frees it).
        QCoreApplication::postEvent(i_oReceiver.get(), new QEvent(QEvent::User));
    }
}

void ReplaceWorker::_drain()
{
    // A post from another thread only sends an event, so its busy state is first shown here.
    _applyBusy();
    for (;;) {
        Finished finished;
        {
            std::lock_guard lock(i_lock);
            if (i_done_q.empty())
                break;
            finished = std::move(i_done_q.front());
            i_done_q.pop_front();
        }
        _finished(finished.done, finished.ok);
    }
}

void ReplaceWorker::_finished(const std::function<void()>& done, bool ok)
{
    if (ok && done) {
        try {
            done();
        } catch (...) {
            _handleFailure();
        }
    }
    {
        // Counted down after the done step: if that step posts a follow-up job, the count goes 1,
        // 2, 1 and the editor stays busy without a flicker.
        std::lock_guard lock(i_lock);
        if (i_nPending > 0)
            --i_nPending;
    }
    _applyBusy();
}

void ReplaceWorker::_requestApplyBusy()
{
    if (QThread::currentThread() == i_oReceiver->thread())
        _applyBusy();
    else
        QCoreApplication::postEvent(i_oReceiver.get(), new QEvent(QEvent::User));
}

void ReplaceWorker::_applyBusy()
{
    bool busy;
    {
        std::lock_guard lock(i_lock);
        busy = i_nPending > 0;
    }
    if (busy == i_bShownBusy)
        return;
    // Recorded before the call, so a display that throws is not asked again for the same state.
    i_bShownBusy = busy;
    try {
        i_busy->setEditorBusy(busy);
    } catch (...) {
        _handleFailure();
    }
}

} // namespace rip
