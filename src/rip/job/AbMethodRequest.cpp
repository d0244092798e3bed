#include "rip/job/AbMethodRequest.h"

#include "rip/instance/Controlers.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/IfProgressRow.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/MemStatControler.h"

#include <algorithm>

namespace rip {

namespace {
QMutex c_lockPrinting;
std::function<void(int, bool)> c_fnPrinting;
} // namespace

AbMethodRequest::AbMethodRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous)
    : i_nmPrn(printerNo)
    , i_ovsrFinish(structure)
    , i_reqPrev(std::move(previous))
{
}

AbMethodRequest::~AbMethodRequest() = default;

std::shared_ptr<AbJobStructure> AbMethodRequest::getStructure() const
{
    return i_ovsrFinish.lock();
}

std::shared_ptr<AbMethodRequest> AbMethodRequest::getPreviousRequest() const
{
    std::lock_guard guard(i_lockFlag);
    return i_reqPrev;
}

AbMethodRequest::Rows AbMethodRequest::getProgressContents() const
{
    std::lock_guard guard(i_lockFlag);
    return i_ctntPrgrs_a;
}

QString AbMethodRequest::getProgressKey() const
{
    return _getProgressKey();
}

std::optional<qint64> AbMethodRequest::getTime() const
{
    std::lock_guard guard(i_lockFlag);
    return i_tmExec;
}

void AbMethodRequest::indicateCancel()
{
    QMutexLocker guard(&i_lock);
    {
        std::lock_guard flags(i_lockFlag);
        i_bCancel = true;
        i_condFlag.notify_all();
    }
    _onCancel();
}

bool AbMethodRequest::isCancel() const
{
    std::lock_guard guard(i_lockFlag);
    return i_bCancel;
}

bool AbMethodRequest::isFinish() const
{
    std::lock_guard guard(i_lockFlag);
    return i_bFinish;
}

bool AbMethodRequest::isStarted() const
{
    std::lock_guard guard(i_lockFlag);
    return i_bStarted;
}

bool AbMethodRequest::isPrevFinish() const
{
    const std::shared_ptr<AbMethodRequest> prev = getPreviousRequest();
    return !prev || prev->isFinish();
}

bool AbMethodRequest::isFirstPrintRequest(int printerNo) const
{
    const std::shared_ptr<AbJobStructure> structure = getStructure();
    return !structure || structure->isFirstPrintJobStructure(printerNo);
}

bool AbMethodRequest::isFirstPrintRequest() const
{
    const std::shared_ptr<AbJobStructure> structure = getStructure();
    return !structure || structure->isFirstPrintJobStructure();
}

bool AbMethodRequest::waitPrevFinish(const std::function<bool()>& giveUp) const
{
    const std::shared_ptr<AbMethodRequest> prev = getPreviousRequest();
    if (!prev)
        return true;
    for (;;) {
        {
            std::unique_lock guard(prev->i_lockFlag);
            // The previous request wakes its waiters when it finishes or is cancelled; the
            // timeout keeps the look-every-PREV_WAIT rhythm whatever happens.
            if (prev->i_condFlag.wait_for(guard, std::chrono::milliseconds(PREV_WAIT),
                                          [&prev] { return prev->i_bFinish || prev->i_bCancel; }))
                return true;
        }
        if (giveUp && giveUp())
            return false;
    }
}

bool AbMethodRequest::_setStart()
{
    const std::shared_ptr<AbJobStructure> structure = getStructure();
    if (!structure)
        return false;
    // The printer's status controller is told before the structure's lock is taken (its lock
    // may be held while the printer's status is read), and told again when the start is refused.
    if (i_bReqPrint)
        _setPrinting(true);
    bool admitted = false;
    {
        // The structure's lock makes admission and the start notification one step towards a
        // cancel: either the cancel comes first (the request is refused here), or the structure
        // counts this request as executing before the cancel looks.
        AbJobStructure::Guard structureGuard(structure->monitor());
        if (!structure->_isDisposed() && !structure->isEnded()) {
            QMutexLocker guard(&i_lock);
            {
                std::lock_guard flags(i_lockFlag);
                if (!i_bCancel && !i_bStarted) {
                    i_bStarted = true;
                    i_dtStart = QDateTime::currentDateTime();
                    admitted = true;
                }
            }
            if (admitted)
                _onStart();
        }
        if (admitted)
            structure->update(*this, std::nullopt);
    }
    if (!admitted && i_bReqPrint)
        _setPrinting(false);
    return admitted;
}

void AbMethodRequest::_setFinish(int result)
{
    {
        // A step that ran took at least a millisecond: the documents read a time of 0 as a step
        // that never ran (a print that quick would leave its job unprinted).
        std::lock_guard flags(i_lockFlag);
        i_tmExec = i_dtStart.isValid() ? std::max<qint64>(1, i_dtStart.msecsTo(QDateTime::currentDateTime())) : 0;
    }
    if (i_bReqPrint)
        _setPrinting(false);
    {
        // What only the execution needed.
        std::lock_guard flags(i_lockFlag);
        i_reqPrev.reset();
        i_dtStart = QDateTime();
        i_ctntPrgrs_a.clear();
    }
    // The structure learns the end before the request counts as finished, so the next step
    // of the chain starts only after the structure has handled this one's result (after a
    // failure it has cancelled the rest by then).
    if (const std::shared_ptr<AbJobStructure> structure = getStructure())
        structure->update(*this, result);
    {
        std::lock_guard flags(i_lockFlag);
        i_bFinish = true;
        i_condFlag.notify_all();
    }
    MemStatControler::getInstance().invokeGc();
}

void AbMethodRequest::_finishAfterFault()
{
    if (isStarted() && !isFinish())
        _setFinish(METHOD_FAILED);
}

std::shared_ptr<XmlEnv> AbMethodRequest::_getAppEnvClone() const
{
    AbModelControler* models = Controlers::getModelControler();
    if (!models)
        return nullptr;
    const std::shared_ptr<PrinterEnv> printer = models->getPrinter(i_nmPrn);
    return printer ? printer->getAppEnvClone() : nullptr;
}

QString AbMethodRequest::_getProgressKey() const
{
    return QString();
}

void AbMethodRequest::_initProgressContents()
{
}

void AbMethodRequest::notifyCancelDetected()
{
    if (const std::shared_ptr<AbJobStructure> structure = getStructure())
        structure->cancelDetected(*this);
}

void AbMethodRequest::notifyCutDataPercentChanged(int) {}
void AbMethodRequest::notifyPageChanged(int) {}
void AbMethodRequest::notifyPercentChanged(int) {}
void AbMethodRequest::notifyPhaseChanged(int) {}
void AbMethodRequest::notifyReadPercentChanged(int) {}

void AbMethodRequest::setPrintingFlagSink(std::function<void(int, bool)> sink)
{
    QMutexLocker guard(&c_lockPrinting);
    c_fnPrinting = std::move(sink);
}

void AbMethodRequest::_setPrinting(bool printing)
{
    std::function<void(int, bool)> sink;
    {
        QMutexLocker guard(&c_lockPrinting);
        sink = c_fnPrinting;
    }
    if (sink) {
        sink(i_nmPrn, printing);
        return;
    }
    // The printer's status controller, when the status registry exists: a print never makes
    // the registry (making it reads every printer's status).
    if (!PrnStatControlers::isExistInstance())
        return;
    if (AbPrnStatControler* controler = PrnStatControlers::getInstance().getControler(i_nmPrn))
        controler->setPrinting(printing);
}

} // namespace rip
