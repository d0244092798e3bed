/*
 * Drives a chain of requests from queuing to a single end report. addMethod fills the list,
 * requestMethods puts a snapshot of it on the channels, and workers come back through update,
 * whose codes either let the chain go on or set a result. A result leads through _endProcess to
 * _reportEnd; a cancel that finds nothing executing goes through _removed instead. The counters
 * and the cancel and end flags are kept under the re-entrant i_lock, because these steps call one
 * another while holding it; the request list, the key and the disposed flag are under i_lockList.
 */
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
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

AbJobStructure::AbJobStructure(int printerNo, const Key& key)
    : i_nmPrn(printerNo)
    , i_oKey(key)
    , i_pnlPrgss(std::make_shared<ProgressViewModel>())
{
}

AbJobStructure::~AbJobStructure() = default;

// A null request is dropped silently. One added after requestMethods has taken its snapshot is in
// the list but on no channel, so the chain has to be complete before it is queued.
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
    // The caller gets a copy, which stays intact while _removeMethod or _disposeJob changes the
    // original.
    return i_reqMthd_l;
}

// The key is under the list's lock, not the structure's, so a thread that holds the controller's
// table lock can read it without breaking the lock order.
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
    Guard guard(i_lock);
    return i_retStrc;
}

AbJobStructure::Rows AbJobStructure::getProgressContents(const QString& key) const
{
    Guard guard(i_lock);
    return i_ctntPrgrs_m.value(key);
}

AbJobChanneler& AbJobStructure::getJobChanneler() const
{
    return KivJobChanneler::getInstance();
}

// Answers false once _disposeJob has emptied the list. isPrintRequest runs under the list's lock,
// which is not re-entrant, so it must not call back into a method that takes that lock.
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

// Not the same as having a return code: _removed ends the structure without setting one, so an
// empty getReturnCode() alone does not mean that it still runs.
bool AbJobStructure::isEnded() const
{
    Guard guard(i_lock);
    return i_bChanged;
}

bool AbJobStructure::_isDisposed() const
{
    QMutexLocker guard(&i_lockList);
    return i_bDisposed;
}

void AbJobStructure::requestMethods()
{
    // Held until the last request is queued. update needs the same lock, so a request that starts
    // at once waits with its notification until the whole chain is on its channels.
    Guard guard(i_lock);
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
        // The rows are filed before the request is queued, so they are in place before a worker
        // can run it.
        _fileHeadingRows(*requests.at(i));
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
        Guard guard(i_lock);
        // Rows filed again under the same key replace the earlier ones in this map.
        i_ctntPrgrs_m.insert(key, rows);
    }
    i_pnlPrgss->addContents(rows);
}

void AbJobStructure::update(AbMethodRequest& request, std::optional<int> code)
{
    Guard guard(i_lock);
    // Nothing follows the end.
    if (_isDisposed() || i_bChanged)
        return;
    // Read before the hooks run, so a hook that changes the request list does not alter the
    // answer.
    const bool last = _isLastMethod(request);
    std::optional<int> result;
    if (!code) {
        _setMethodStart();
        if (!_startHook(request)) {
            // Nothing of the structure may follow; the starting step is told to stop too.
            _cancelRest();
            result = _failed();
        }
    } else {
        _setMethodFinish();
        // The finish hook has the last word on a success: code 0 with a failing hook becomes -1,
        // which cancels the rest and ends the structure as failed, even after the last request.
        int status = *code;
        if (status == JOB_SUCCESS && !_finishHook(request))
            status = JOB_FAILED;
        switch (status) {
        // With a chain of two and a cancel under way, code 0 from the first request gives the
        // result -2, but code 0 from the second gives 0, because all the work was done by then.
        case JOB_SUCCESS:
            if (last)
                result = _succeed();
            else if (i_bCanceling)
                result = _canceled();
            break;
        case JOB_FAILED:
            // Must come before _failed: cancelling the rest marks the jobs as cancelling, and the
            // outcome status has to be written over that.
            _cancelRest();
            result = _failed();
            break;
        case JOB_CANCEL:
            _cancelRest();
            result = _canceled();
            break;
        case JOB_RETRY_ERROR:
            _cancelRest();
            result = _retryOver();
            break;
        default:
            break;
        }
    }
    if (result) {
        // Stored first, so that the end processing and the controller can already read it through
        // getReturnCode.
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
    Guard guard(i_lock);
    i_bCanceling = false;
    return JOB_SUCCESS;
}

int AbJobStructure::_failed()
{
    _changeJobsStatus(JobStatLiteral::IDX_FAILED);
    return JOB_FAILED;
}

int AbJobStructure::_canceled()
{
    _changeJobsStatus(JobStatLiteral::IDX_CANCEL);
    return JOB_CANCEL;
}

int AbJobStructure::_retryOver()
{
    // A retry error is a failure of the job (a structure never ends "cancelling").
    _changeJobsStatus(JobStatLiteral::IDX_FAILED);
    return JOB_RETRY_ERROR;
}

QList<std::shared_ptr<JobDir>> AbJobStructure::_getJobs() const
{
    return {};
}

QVariantList AbJobStructure::_getMessageArgs() const
{
    return {};
}

const char* AbJobStructure::_getCancelDetectKey() const
{
    return JobMessages::CANCEL_DETECT;
}

void AbJobStructure::_showInfo(const char* key) const
{
    JobSinks::showQuietInfo(QString::fromLatin1(key), _getMessageArgs());
}

void AbJobStructure::_showWarning(const char* key) const
{
    JobSinks::showWarning(QString::fromLatin1(key), _getMessageArgs());
}

void AbJobStructure::_changeJobsStatus(int status)
{
    Guard guard(i_lock);
    for (const auto& job : _getJobs())
        writeJobStatus(*job, status);
}

void AbJobStructure::_listJobs(int status, Listing listing)
{
    Guard guard(i_lock);
    const std::shared_ptr<IfJobListSink> list = JobSinks::getJobListSink();
    for (const auto& job : _getJobs()) {
        // The rows are shown once, after the job has entered the execution list.
        _storeJobStatus(*job, status);
        if (listing == Listing::Spool)
            list->addSpoolJob(*job, getKey());
        else if (listing == Listing::Vxl)
            list->addVxlJob(*job, getKey());
        else
            list->addRipJob(*job, getKey());
        list->changeJobStatus(*job);
    }
}

void AbJobStructure::_releaseJobs(bool applyDeleteFlags)
{
    Guard guard(i_lock);
    for (const auto& job : _getJobs()) {
        // With the flag set, a job that was only stripped of data, or not touched at all, still
        // has its handle released below.
        if (applyDeleteFlags && applyJobDeleteFlags(*job))
            continue; // removed, with its handle
        if (AbDirControler* store = ClassUtil::getDirControlerInstance(job->getMethod()))
            store->disposeJobDir(job->getSubDir());
    }
}

// Clears the caller's own pointer, so a second call does nothing.
void AbJobStructure::_releaseLayout(std::shared_ptr<LayoutDir>& layout)
{
    if (!layout)
        return;
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(ClassUtil::getDirControlerInstance(layout->getMethod())))
        editable->disposeLayoutDir(layout->getSubDir());
    layout.reset();
}

bool AbJobStructure::cancelMethods()
{
    Guard guard(i_lock);
    if (_isDisposed())
        return false;
    _showInfo(_getCancelDetectKey());
    return _cancelMethods();
}

void AbJobStructure::_setCancelingStatus()
{
    _changeJobsStatus(JobStatLiteral::IDX_CANCELING);
}

void AbJobStructure::_removed()
{
    Guard guard(i_lock);
    _removeJob();
    // The started count never goes down. With one request finished and the next still waiting, it
    // is 1 while the executing count is 0, and the jobs count as cancelled; with both at 0 they go
    // back to standby.
    const bool started = _getStartedCount() > 0 || _getExecutingCount() > 0;
    _changeJobsStatus(started ? JobStatLiteral::IDX_CANCEL : JobStatLiteral::IDX_JOB_STANDBY);
    _showInfo(JobMessages::REMOVED);
    _reportEnd();
}

bool AbJobStructure::_cancelMethods()
{
    Guard guard(i_lock);
    if (i_bChanged || i_bCanceling || _isDisposed())
        return false;
    _setCancelingStatus();
    i_bCanceling = true;
    // A snapshot, so the walk is not disturbed if the list changes while requests are being
    // cancelled.
    const QList<std::shared_ptr<AbMethodRequest>> requests = getMethods();
    for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
        (*it)->indicateCancel();
        if (AbMethodChannel* channel = getJobChanneler().getChannel(i_nmPrn, it->get()))
            channel->cancelRequest(*it);
    }
    // The update protocol ends the structure itself (outcome message, then the end report);
    // removing it here would report the end before the job's last message.
    if (i_cntExecMethod == 0 && !i_bEnding)
        _removed();
    return true;
}

// When the only executing request has just failed, the executing count is already 0 and
// _cancelMethods would call _removed; i_bEnding holds that back. If a cancel was already under
// way, _cancelMethods returns at once.
void AbJobStructure::_cancelRest()
{
    Guard guard(i_lock);
    i_bEnding = true;
    _cancelMethods();
    i_bEnding = false;
}

void AbJobStructure::cancelDetected(AbMethodRequest& request)
{
    const QString key = processNameKey(request);
    const QString name = key.isEmpty() ? QString() : LiteralLocalizer::getInstance().getString(key);
    JobSinks::showQuietInfo(QString::fromLatin1(JobMessages::CANCELING), {name});
}

// The single kinds are tested before the wider groups, so each keeps its own name even where a
// group test would also accept it.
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

void AbJobStructure::_storeJobStatus(JobDir& job, int status)
{
    if (AbDirControler* store = ClassUtil::getDirControlerInstance(job.getMethod()))
        store->setJobStatus(job.getSubDir(), status);
}

// The list is told to refresh the rows even when the job's method has no store and nothing was
// written.
void AbJobStructure::writeJobStatus(JobDir& job, int status)
{
    _storeJobStatus(job, status);
    JobSinks::getJobListSink()->changeJobStatus(job);
}

bool AbJobStructure::applyJobDeleteFlags(JobDir& job)
{
    const XmlEnv* env = XmlEnv::getInstance();
    const qint32 flags = env ? env->getJobDeleteFlags().value_or(0) : 0;
    AbDirControler* store = ClassUtil::getDirControlerInstance(job.getMethod());
    if (!store || flags == 0)
        return false;
    const QString key = job.getSubDir();
    // Removing the job overrides the other flags: 5 (1 + 4) removes it and answers true, while 12
    // (4 + 8) removes both kinds of data, keeps the job and answers false.
    if (flags & DELETE_JOB) {
        store->removeJob(key);
        return true;
    }
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(store)) {
        if (flags & DELETE_CMYK)
            editable->removeCmykData(key);
        if (flags & DELETE_BINARY)
            editable->removeBinaryData(key);
    }
    JobSinks::getJobListSink()->changeJobStatus(job);
    return false;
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

// Matches by address, not by content; a request that is not in the list changes nothing.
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
    Guard guard(i_lock);
    return i_bCanceling;
}

void AbJobStructure::_setMethodStart()
{
    Guard guard(i_lock);
    ++i_cntExecMethod;
    ++i_nmMethod;
}

void AbJobStructure::_setMethodFinish()
{
    Guard guard(i_lock);
    // Stops at 0, since _cancelMethods takes exactly 0 to mean that nothing is executing.
    if (i_cntExecMethod > 0)
        --i_cntExecMethod;
}

int AbJobStructure::_getExecutingCount() const
{
    Guard guard(i_lock);
    return i_cntExecMethod;
}

int AbJobStructure::_getStartedCount() const
{
    Guard guard(i_lock);
    return i_nmMethod;
}

void AbJobStructure::_removeJob()
{
    Guard guard(i_lock);
    const std::shared_ptr<IfJobListSink> list = JobSinks::getJobListSink();
    for (const auto& job : _getJobs())
        list->removeExecJob(*job);
    list->clearProgressView(i_nmPrn);
}

void AbJobStructure::_disposeJob()
{
    QList<std::shared_ptr<AbMethodRequest>> requests;
    {
        QMutexLocker guard(&i_lockList);
        // Set under the same lock as the swap, so no thread can find the list emptied by disposal
        // while the structure still counts as not disposed.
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
        Guard guard(i_lock);
        // Testing and setting the flag in one locked step lets only the first caller report. It is
        // set before the controller is called, so isEnded() is already true during that call.
        first = !i_bChanged;
        i_bChanged = true;
    }
    // Still under the caller's structure lock: the controller takes its table lock after it.
    if (first)
        JobControler::getInstance().update(*this);
}

} // namespace rip
