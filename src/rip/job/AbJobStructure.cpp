#include "rip/job/AbJobStructure.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/IfJobListSink.h"
#include "rip/job/IfProgressRow.h"
#include "rip/job/JobControler.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/job/ProgressViewModel.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

AbJobStructure::AbJobStructure(int printerNo, const Key& key)
    : i_nmPrn(printerNo)
    , i_oKey(key)
    , i_pnlPrgss(std::make_shared<ProgressViewModel>())
{
}

AbJobStructure::~AbJobStructure() = default;

void AbJobStructure::addMethod(std::shared_ptr<AbMethodRequest> request)
{
    if (!request)
        return;
    QMutexLocker guard(&i_lockList);
    i_reqMthd_l.append(std::move(request));
}

QList<std::shared_ptr<AbMethodRequest>> AbJobStructure::getMethods() const
{
    QMutexLocker guard(&i_lockList);
    return i_reqMthd_l;
}

AbJobStructure::Key AbJobStructure::getKey() const
{
    QMutexLocker guard(&i_lockList);
    return i_oKey;
}

void AbJobStructure::_setKey(const Key& key)
{
    QMutexLocker guard(&i_lockList);
    i_oKey = key;
}

std::optional<int> AbJobStructure::getReturnCode() const
{
    QMutexLocker guard(&i_lock);
    return i_retStrc;
}

AbJobStructure::Rows AbJobStructure::getProgressContents(const QString& key) const
{
    QMutexLocker guard(&i_lock);
    return i_ctntPrgrs_m.value(key);
}

AbJobChanneler& AbJobStructure::getJobChanneler() const
{
    return KivJobChanneler::getInstance();
}

bool AbJobStructure::isPrintJobStructure() const
{
    QMutexLocker guard(&i_lockList);
    for (const auto& request : i_reqMthd_l) {
        if (request->isPrintRequest())
            return true;
    }
    return false;
}

bool AbJobStructure::isFirstPrintJobStructure(int printerNo) const
{
    return JobControler::getInstance().isFirstPrintJob(getKey(), printerNo);
}

bool AbJobStructure::isFirstPrintJobStructure() const
{
    return JobControler::getInstance().isFirstPrintJob(getKey());
}

bool AbJobStructure::isEnded() const
{
    QMutexLocker guard(&i_lock);
    return i_bChanged;
}

bool AbJobStructure::_isDisposed() const
{
    QMutexLocker guard(&i_lockList);
    return i_bDisposed;
}

void AbJobStructure::requestMethods()
{
    QMutexLocker guard(&i_lock);
    // Every request must have a channel before the first one is queued.
    const QList<std::shared_ptr<AbMethodRequest>> requests = getMethods();
    QList<AbMethodChannel*> channels;
    for (const auto& request : requests) {
        AbMethodChannel* channel = getJobChanneler().getChannel(i_nmPrn, request.get());
        if (!channel)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No channel for a request of printer %1.").arg(i_nmPrn));
        channels.append(channel);
    }
    for (qsizetype i = 0; i < requests.size(); ++i) {
        _fileProgressContents(*requests.at(i));
        channels.at(i)->putRequest(requests.at(i));
    }
}

void AbJobStructure::_fileProgressContents(const AbMethodRequest& request)
{
    const Rows rows = request.getProgressContents();
    if (!rows.isEmpty())
        _addProgressRows(request.getProgressKey(), rows);
}

void AbJobStructure::_addProgressRows(const QString& key, const Rows& rows)
{
    {
        QMutexLocker guard(&i_lock);
        i_ctntPrgrs_m.insert(key, rows);
    }
    i_pnlPrgss->addContents(rows);
}

void AbJobStructure::update(AbMethodRequest& request, std::optional<int> code)
{
    QMutexLocker guard(&i_lock);
    if (_isDisposed())
        return;
    const bool last = _isLastMethod(request);
    std::optional<int> result;
    if (!code) {
        _setMethodStart();
        if (!_startHook(request)) {
            // Nothing of the structure may follow; the starting step is told to stop too.
            _cancelMethods();
            result = _failed();
        }
    } else {
        _setMethodFinish();
        int status = *code;
        if (status == JOB_SUCCESS && !_finishHook(request))
            status = JOB_FAILED;
        switch (status) {
        case JOB_SUCCESS:
            if (last)
                result = _succeed();
            else if (i_bCanceling)
                result = _canceled();
            break;
        case JOB_FAILED:
            _cancelMethods();
            result = _failed();
            break;
        case JOB_CANCEL:
            _cancelMethods();
            result = _canceled();
            break;
        case JOB_RETRY_ERROR:
            _cancelMethods();
            result = _retryOver();
            break;
        default:
            break;
        }
    }
    if (result) {
        i_retStrc = result;
        _endProcess(*result, request);
        _reportEnd();
    }
}

bool AbJobStructure::_startHook(AbMethodRequest&)
{
    return true;
}

bool AbJobStructure::_finishHook(AbMethodRequest&)
{
    return true;
}

void AbJobStructure::_endProcess(int, AbMethodRequest&)
{
    _removeJob();
    _disposeJob();
}

int AbJobStructure::_succeed()
{
    QMutexLocker guard(&i_lock);
    i_bCanceling = false;
    return JOB_SUCCESS;
}

int AbJobStructure::_failed()
{
    return JOB_FAILED;
}

int AbJobStructure::_canceled()
{
    return JOB_CANCEL;
}

int AbJobStructure::_retryOver()
{
    return JOB_RETRY_ERROR;
}

bool AbJobStructure::_cancelMethods()
{
    QMutexLocker guard(&i_lock);
    if (i_bChanged || i_bCanceling || _isDisposed())
        return false;
    _setCancelingStatus();
    i_bCanceling = true;
    const QList<std::shared_ptr<AbMethodRequest>> requests = getMethods();
    for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
        (*it)->indicateCancel();
        if (AbMethodChannel* channel = getJobChanneler().getChannel(i_nmPrn, it->get()))
            channel->cancelRequest(*it);
    }
    if (i_cntExecMethod == 0)
        _removed();
    return true;
}

void AbJobStructure::cancelDetected(AbMethodRequest& request)
{
    const QString key = processNameKey(request);
    const QString name = key.isEmpty() ? QString() : LiteralLocalizer::getInstance().getString(key);
    JobSinks::showQuietInfo(QString::fromLatin1(JobMessages::CANCELING), {name});
}

QString AbJobStructure::processNameKey(const AbMethodRequest& request)
{
    const MethodKind kind = request.getMethodKind();
    if (kind == MethodKind::KivPreRip || kind == MethodKind::PsAnalyze)
        return QString::fromLatin1(JobMessages::PROC_PRE_RIP);
    if (kind == MethodKind::InspectBmf)
        return QString::fromLatin1(JobMessages::PROC_INSPECT);
    if (MethodKinds::isRip(kind))
        return QString::fromLatin1(JobMessages::PROC_RIP);
    if (MethodKinds::isRipPrint(kind))
        return QString::fromLatin1(JobMessages::PROC_RIP_PRINT);
    if (kind == MethodKind::ColorPagesCut)
        return QString::fromLatin1(JobMessages::PROC_CUT);
    if (MethodKinds::isPrint(kind))
        return QString::fromLatin1(JobMessages::PROC_PRINT);
    return QString();
}

bool AbJobStructure::_isFirstMethod(const AbMethodRequest& request) const
{
    QMutexLocker guard(&i_lockList);
    return !i_reqMthd_l.isEmpty() && i_reqMthd_l.first().get() == &request;
}

bool AbJobStructure::_isLastMethod(const AbMethodRequest& request) const
{
    QMutexLocker guard(&i_lockList);
    return !i_reqMthd_l.isEmpty() && i_reqMthd_l.last().get() == &request;
}

void AbJobStructure::_removeMethod(const AbMethodRequest& request)
{
    QMutexLocker guard(&i_lockList);
    for (qsizetype i = 0; i < i_reqMthd_l.size(); ++i) {
        if (i_reqMthd_l.at(i).get() == &request) {
            i_reqMthd_l.removeAt(i);
            return;
        }
    }
}

bool AbJobStructure::_isCanceled() const
{
    QMutexLocker guard(&i_lock);
    return i_bCanceling;
}

void AbJobStructure::_setMethodStart()
{
    QMutexLocker guard(&i_lock);
    ++i_cntExecMethod;
    ++i_nmMethod;
}

void AbJobStructure::_setMethodFinish()
{
    QMutexLocker guard(&i_lock);
    if (i_cntExecMethod > 0)
        --i_cntExecMethod;
}

int AbJobStructure::_getExecutingCount() const
{
    QMutexLocker guard(&i_lock);
    return i_cntExecMethod;
}

int AbJobStructure::_getStartedCount() const
{
    QMutexLocker guard(&i_lock);
    return i_nmMethod;
}

void AbJobStructure::_removeJob()
{
    JobSinks::getJobListSink()->clearProgressView(i_nmPrn);
}

void AbJobStructure::_disposeJob()
{
    QList<std::shared_ptr<AbMethodRequest>> requests;
    {
        QMutexLocker guard(&i_lockList);
        i_bDisposed = true;
        requests.swap(i_reqMthd_l);
    }
    // The requests are let go outside the list's lock.
    requests.clear();
}

void AbJobStructure::_reportEnd()
{
    bool first = false;
    {
        QMutexLocker guard(&i_lock);
        first = !i_bChanged;
        i_bChanged = true;
    }
    // Still under the caller's structure lock: the controller takes its table lock after it.
    if (first)
        JobControler::getInstance().update(*this);
}

} // namespace rip
