#pragma once

#include <QString>

#include <memory>
#include <thread>

namespace rip {

class AbMethodChannel;
class AbMethodRequest;

// The worker thread of a channel. Its loop, until the channel is stopped:
//   1. wait while the channel is suspended;
//   2. take the next request (waits while the queue is empty);
//   3. wait until the request before it in its structure has finished or was cancelled;
//   4. the worker's own waits before execution (_acquire: first-print turn, permits);
//   5. execute the request unless it was cancelled (a cancelled request is dropped without
//      any notification);
//   6. give the permits back (_release), whatever the outcome.
// A request cancelled while the worker waits for it is dropped at the next look. A worker
// survives every failure of a request; a request that started and ended by an exception is
// finished as failed, so that its structure always learns its end.
class AbMethodWorker
{
public:
    virtual ~AbMethodWorker();
    AbMethodWorker(const AbMethodWorker&) = delete;
    AbMethodWorker& operator=(const AbMethodWorker&) = delete;

    AbMethodChannel& getChannel() const { return i_cnlMethod; }
    // The channel class's name and the worker's index ("ChannelMpRip0").
    const QString& getName() const { return i_sName; }

    // Starts the thread (once).
    void start();
    // Waits until the thread has ended (stop the channel first).
    void join();

protected:
    AbMethodWorker(const QString& name, AbMethodChannel& channel);

    virtual void run();

    // Step 4; false drops the request (cancelled, or the channel stopped) after everything
    // taken so far was given back.
    virtual bool _acquire(AbMethodRequest& request);
    // Step 6.
    virtual void _release();

    // The request was cancelled or the channel stopped: stop waiting for it.
    bool _isGivenUp(const AbMethodRequest& request) const;

    AbMethodChannel& i_cnlMethod;

private:
    void _process(const std::shared_ptr<AbMethodRequest>& request);

    const QString i_sName;
    std::thread i_thread;
};

} // namespace rip
