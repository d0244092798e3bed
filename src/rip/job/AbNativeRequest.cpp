#include "rip/job/AbNativeRequest.h"

#include "rip/dll/AbRipNativeParent.h"

namespace rip {

AbNativeRequest::AbNativeRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous,
                                 std::shared_ptr<AbRipNativeParent> binding)
    : AbMethodRequest(printerNo, structure, std::move(previous))
    , i_dllNative(std::move(binding))
{
    if (i_dllNative)
        i_dllNative->setProgressObserver(this);
}

AbNativeRequest::~AbNativeRequest()
{
    QMutexLocker guard(&i_lock);
    if (i_dllNative)
        i_dllNative->setProgressObserver(nullptr);
}

std::shared_ptr<AbRipNativeParent> AbNativeRequest::getNativeBinding() const
{
    QMutexLocker guard(&i_lock);
    return i_dllNative;
}

void AbNativeRequest::_onStart()
{
    if (!i_dllNative)
        return;
    QMutexLocker monitor(&i_dllNative->monitor());
    i_dllNative->startProgress();
}

void AbNativeRequest::_onCancel()
{
    if (!i_dllNative)
        return;
    QMutexLocker monitor(&i_dllNative->monitor());
    i_dllNative->indicateCancel();
}

void AbNativeRequest::_setFinish(int result)
{
    int code = result;
    {
        QMutexLocker guard(&i_lock);
        if (i_dllNative) {
            // Normalised while the binding's log is still open, so the raw value is kept there.
            code = i_dllNative->normalizeStatus(result);
            {
                QMutexLocker monitor(&i_dllNative->monitor());
                i_dllNative->stopProgress();
                i_dllNative->disposeLogger();
            }
            i_dllNative->setProgressObserver(nullptr);
            i_dllNative.reset();
        } else if (code != METHOD_SUCCESS && code != METHOD_FAILED && code != METHOD_CANCEL
                   && code != METHOD_RETRY_ERROR) {
            code = METHOD_FAILED;
        }
    }
    AbMethodRequest::_setFinish(code);
}

} // namespace rip
