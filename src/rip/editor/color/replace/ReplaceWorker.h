#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace rip {

// What a worker shows while it is busy: the editor disabled with its progress indicator
// running. Called on the GUI thread only.
class IfEditorBusy
{
public:
    virtual ~IfEditorBusy() = default;
    virtual void setEditorBusy(bool busy) = 0;
};

// The editor of EditorControler: the first of any number of busy workers starts the progress
// indicator and disables the window, the last one to end enables it again and stops the
// indicator (so two workers running side by side never enable the editor early).
class EditorBusy final : public IfEditorBusy
{
public:
    void setEditorBusy(bool busy) override;
    // How many workers show the editor busy now.
    static int getBusyCount();
};

// One worker thread that runs its jobs one after the other, in the order they were handed in.
// The colour-replacement tab keeps one for every use of the RIP engine's conversions (so no
// two ever overlap and nobody polls a mark) and one for reading the page pixel files.
//
// While a job is queued or running the editor is busy (IfEditorBusy); when the last one ends,
// in every way it can end (done, failed, dropped by the destructor), the editor is enabled and
// the indicator stopped. A job never touches widgets or models: it computes, and what it
// computed reaches the GUI thread by a queued call (the done step of post). A failure inside a
// job is handed to the program-wide handler and its done step is skipped.
//
// post and call may be used from any thread; call waits for its job and must not be used on
// the GUI thread (it runs the job inline on the worker's own thread, so a job may call it).
class ReplaceWorker final
{
public:
    // The busy display is not owned; null uses EditorBusy. Built on the GUI thread.
    explicit ReplaceWorker(const QString& name, IfEditorBusy* busy = nullptr);
    // Lets the running job end, drops the queued ones and shows the editor idle again.
    ~ReplaceWorker();
    ReplaceWorker(const ReplaceWorker&) = delete;
    ReplaceWorker& operator=(const ReplaceWorker&) = delete;

    // Queues work; done, when given, runs on the GUI thread after it, unless work failed.
    void post(std::function<void()> work, std::function<void()> done = {});
    // Queues work and hands its result to done on the GUI thread.
    template <class R>
    void post(std::function<R()> work, std::function<void(R)> done)
    {
        auto result = std::make_shared<std::optional<R>>();
        post([work = std::move(work), result] { result->emplace(work()); },
             [done = std::move(done), result] {
                 if (done && result->has_value())
                     done(std::move(**result));
             });
    }
    // Runs work on the worker after everything queued before and waits for it; the fallback
    // when it failed (or the worker is going away).
    template <class R>
    R call(std::function<R()> work, R fallback)
    {
        if (isWorkerThread())
            return _inline<R>(work, std::move(fallback));
        auto state = std::make_shared<CallState<R>>();
        // The notifier goes with the job: it wakes the caller when the job has run, failed or
        // was dropped.
        auto notifier = std::shared_ptr<void>(nullptr, [state](void*) {
            std::lock_guard lock(state->mutex);
            state->done = true;
            state->cv.notify_all();
        });
        post([work = std::move(work), state, notifier] {
            R r = work();
            std::lock_guard lock(state->mutex);
            state->value.emplace(std::move(r));
        });
        notifier.reset();
        std::unique_lock lock(state->mutex);
        state->cv.wait(lock, [&] { return state->done; });
        return state->value.has_value() ? std::move(*state->value) : std::move(fallback);
    }

    // A job is queued or running (or its done step has not run yet).
    bool isBusy() const;
    bool isWorkerThread() const;
    // Jobs queued, running or waiting for their done step.
    int getPendingCount() const;
    // Tests: waits until nothing is queued or running on the worker (done steps may follow).
    void waitIdle();
    QString getName() const { return i_sName; }

private:
    template <class R>
    struct CallState {
        std::mutex mutex;
        std::condition_variable cv;
        std::optional<R> value;
        bool done = false;
    };
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    struct Finished {
        std::function<void()> done;
        bool ok = false;
    };
    class Receiver;

    template <class R>
    R _inline(const std::function<R()>& work, R fallback)
    {
        try {
            return work();
        } catch (...) {
            _handleFailure();
            return fallback;
        }
    }
    static void _handleFailure();
    void _run();
    // On the GUI thread: shows the editor busy, then runs the done steps of the jobs that ended.
    void _drain();
    void _finished(const std::function<void()>& done, bool ok);
    // On the GUI thread: shows the editor busy or idle as the pending count says.
    void _applyBusy();
    void _requestApplyBusy();

    QString i_sName;
    IfEditorBusy* i_busy;
    EditorBusy i_busyEditor;
    // Lives on the GUI thread; the worker wakes it with an event, and the done steps pass from
    // the worker to it through i_done_q under i_lock.
    std::unique_ptr<QObject> i_oReceiver;
    mutable std::mutex i_lock;
    std::condition_variable i_cvQueue;
    std::condition_variable i_cvIdle;
    std::deque<Job> i_job_q;
    std::deque<Finished> i_done_q;
    int i_nPending = 0;   // queued, running or waiting for its done step (GUI-side count)
    bool i_bRunning = false;
    bool i_bStop = false;
    bool i_bShownBusy = false;
    std::thread i_thrd;
};

} // namespace rip
