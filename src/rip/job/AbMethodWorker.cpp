/*
 * Runs a channel's requests one after another on its own thread. run() loops over the suspension
 * wait and takeRequest, and _process carries each request through cancel checks, the wait for its
 * predecessor, _acquire, execution and _release. Subclasses hook in at _acquire and _release;
 * stopping the channel ends the loop.
 */
#include "rip/job/AbMethodWorker.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/AbMethodRequest.h"

#include <pthread.h>

namespace rip {

AbMethodWorker::AbMethodWorker(const QString& name, AbMethodChannel& channel)
    : i_cnlMethod(channel)
    , i_sName(name)
{
}

AbMethodWorker::~AbMethodWorker()
{
    // A subclass whose overrides the thread calls must join in its own destructor, since its part
    // is gone by now.
    join();
}

void AbMethodWorker::start()
{
    if (i_thread.joinable())
        return;
    i_thread = std::thread([this] {
        // The system keeps 15 characters of a thread's name.
        pthread_setname_np(pthread_self(), i_sName.left(15).toLatin1().constData());
        run();
    });
}

void AbMethodWorker::join()
{
    if (i_thread.joinable() && i_thread.get_id() != std::this_thread::get_id())
        i_thread.join();
}

void AbMethodWorker::run()
{
    while (!i_cnlMethod.isStop()) {
        if (!i_cnlMethod._waitWhileSuspended())
            break;
        const std::shared_ptr<AbMethodRequest> request = i_cnlMethod.takeRequest();
        if (!request)
            break;
        _process(request);
    }
}

void AbMethodWorker::_process(const std::shared_ptr<AbMethodRequest>& request)
{
    if (request->isCancel())
        return;
    if (!request->waitPrevFinish([this, &request] { return _isGivenUp(*request); }))
        return;
    // waitPrevFinish can return true without asking giveUp, hence the second look. After a false
    // _acquire nothing is held, so _release is skipped.
    if (_isGivenUp(*request) || !_acquire(*request))
        return;
    if (!request->isCancel()) {
        // The structure stays alive while its request runs, also after it left the table.
        const std::shared_ptr<AbJobStructure> structure = request->getStructure();
        try {
            request->execute();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
            // Acts only on a started, unfinished request; otherwise a request chained to it would
            // keep waiting for its finish.
            request->_finishAfterFault();
        }
    }
    _release();
}

bool AbMethodWorker::_acquire(AbMethodRequest&)
{
    return true;
}

void AbMethodWorker::_release()
{
}

bool AbMethodWorker::_isGivenUp(const AbMethodRequest& request) const
{
    return request.isCancel() || i_cnlMethod.isStop();
}

} // namespace rip
