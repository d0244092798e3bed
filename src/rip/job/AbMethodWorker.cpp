#include "rip/job/AbMethodWorker.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/AbMethodRequest.h"

namespace rip {

AbMethodWorker::AbMethodWorker(const QString& name, AbMethodChannel& channel)
    : i_cnlMethod(channel)
{
    setObjectName(name);
}

AbMethodWorker::~AbMethodWorker() = default;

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
    if (_isGivenUp(*request) || !_acquire(*request))
        return;
    if (!request->isCancel()) {
        // The structure stays alive while its request runs, also after it left the table.
        const std::shared_ptr<AbJobStructure> structure = request->getStructure();
        try {
            request->execute();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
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
