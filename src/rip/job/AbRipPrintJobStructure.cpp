#include "rip/job/AbRipPrintJobStructure.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/job/AbRipJobRequest.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/job/ProgressRowModel.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlRip.h"

namespace rip {

AbRipPrintJobStructure::AbRipPrintJobStructure(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
                                               const Traits& traits)
    : AbPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

int AbRipPrintJobStructure::_queuedStatus() const
{
    return JobStatLiteral::IDX_JOB_WAIT_RIP;
}

void AbRipPrintJobStructure::_changeJobStatus(AbRipJobRequest& request, int status)
{
    if (const std::shared_ptr<JobDir> job = request.getJobDir())
        writeJobStatus(*job, status);
}

void AbRipPrintJobStructure::_setTimeRIP(AbRipJobRequest& request, const std::optional<qint64>& time)
{
    if (const std::shared_ptr<JobDir> job = request.getJobDir()) {
        if (const std::shared_ptr<XmlRip> rip = job->getRipInfo())
            rip->setTimeRIP(time);
    }
}

void AbRipPrintJobStructure::_showJobInfo(AbRipJobRequest& request, const char* key)
{
    const std::shared_ptr<JobDir> job = request.getJobDir();
    JobSinks::showQuietInfo(QString::fromLatin1(key), {job ? job->getInputFileName() : QString()});
}

int AbRipPrintJobStructure::_succeed()
{
    Guard guard(i_lock);
    // A layout that cannot be saved fails the structure; its jobs must not stay in the status
    // of the last step.
    if (!i_dirLay || !i_dirLay->saveLayoutParam())
        return AbPrintJobStructure::_failed();
    return AbPrintJobStructure::_succeed();
}

int AbRipPrintJobStructure::_failed()
{
    Guard guard(i_lock);
    if (i_dirLay)
        i_dirLay->saveLayoutParam();
    return AbPrintJobStructure::_failed();
}

int AbRipPrintJobStructure::_canceled()
{
    Guard guard(i_lock);
    if (i_dirLay)
        i_dirLay->saveLayoutParam();
    return AbPrintJobStructure::_canceled();
}

bool AbRipPrintJobStructure::_startHook(AbMethodRequest& request)
{
    switch (_roleOf(request)) {
    case Role::Rip:
        if (auto* rip = dynamic_cast<AbRipJobRequest*>(&request)) {
            _changeJobStatus(*rip, JobStatLiteral::IDX_EXEC_READ);
            _showJobInfo(*rip, JobMessages::RIP_START);
        }
        return true;
    case Role::RipPrint:
        _changeJobsStatus(JobStatLiteral::IDX_EXEC_READ);
        _showInfo(JobMessages::RIPnPRN_START);
        return true;
    default:
        return AbPrintJobStructure::_startHook(request);
    }
}

bool AbRipPrintJobStructure::_finishHook(AbMethodRequest& request)
{
    Guard guard(i_lock);
    switch (_roleOf(request)) {
    case Role::Rip:
        if (auto* rip = dynamic_cast<AbRipJobRequest*>(&request)) {
            _setTimeRIP(*rip, request.getTime());
            _showJobInfo(*rip, JobMessages::RIP_FINISH);
            _changeJobStatus(*rip, i_traits.cutOnly ? JobStatLiteral::IDX_JOB_WAIT_CUT : JobStatLiteral::IDX_JOB_WAIT_PRN);
        }
        return true;
    case Role::RipPrint:
        _setTimeRIPnPrn(request.getTime());
        _showInfo(JobMessages::RIPnPRN_FINISH);
        if (!i_traits.cutFollows)
            ++i_cntCycle;
        else if (auto* rip = dynamic_cast<AbRipJobRequest*>(&request))
            _changeJobStatus(*rip, JobStatLiteral::IDX_JOB_WAIT_CUT);
        return true;
    default:
        return AbPrintJobStructure::_finishHook(request);
    }
}

void AbRipPrintJobStructure::_showFailure(AbMethodRequest& request)
{
    auto* rip = dynamic_cast<AbRipJobRequest*>(&request);
    if (_roleOf(request) == Role::Rip && rip)
        _showJobInfo(*rip, JobMessages::RIP_ERR);
    else
        AbPrintJobStructure::_showFailure(request);
}

void AbRipPrintJobStructure::_afterOutcome(int result, AbMethodRequest& request)
{
    if (result == JOB_SUCCESS || !i_traits.removeRipData)
        return;
    const Role role = _roleOf(request);
    auto* rip = dynamic_cast<AbRipJobRequest*>(&request);
    if ((role != Role::Rip && role != Role::RipPrint) || !rip || !rip->getJobDir())
        return;
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(i_ctlrDir))
        editable->removeRipData(rip->getJobDir()->getSubDir());
}

void AbRipPrintJobStructure::_fileHeadingRows(const AbMethodRequest& request)
{
    if (!i_traits.headings || _roleOf(request) != Role::Rip)
        return;
    const auto* rip = dynamic_cast<const AbRipJobRequest*>(&request);
    const std::shared_ptr<JobDir> job = rip ? rip->getJobDir() : nullptr;
    if (!job)
        return;
    const QString path = job->getInputFilePath();
    if (path == i_sHeadedPath)
        return;
    i_sHeadedPath = path;
    _addProgressRows(path, {ProgressRowModel::heading(job->getInputFileName())});
}

} // namespace rip
