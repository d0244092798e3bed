#include "rip/job/AbRipJobStructure.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/JobMessages.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlRip.h"

namespace rip {

AbRipJobStructure::AbRipJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                     std::shared_ptr<LayoutDir> layout, const Traits& traits)
    : AbJobStructure(printerNo, key)
    , i_dirJob(std::move(job))
    , i_dirLay(std::move(layout))
    , i_idxMethod(i_dirJob ? i_dirJob->getMethod() : 0)
    , i_ctlrDir(ClassUtil::getDirControlerInstance(i_idxMethod))
    , i_infRip(i_dirJob ? i_dirJob->getRipInfo() : nullptr)
    , i_traits(traits)
    , i_sInputName(i_dirJob ? i_dirJob->getInputFileName() : QString())
{
}

QList<std::shared_ptr<JobDir>> AbRipJobStructure::_getJobs() const
{
    Guard guard(i_lock);
    return i_dirJob ? QList<std::shared_ptr<JobDir>>{i_dirJob} : QList<std::shared_ptr<JobDir>>{};
}

QVariantList AbRipJobStructure::_getMessageArgs() const
{
    return {i_sInputName};
}

void AbRipJobStructure::requestMethods()
{
    Guard guard(i_lock);
    _addJob();
    AbJobStructure::requestMethods();
}

void AbRipJobStructure::_addJob()
{
    _listJobs(JobStatLiteral::IDX_JOB_WAIT_RIP, Listing::Rip);
}

void AbRipJobStructure::_disposeJob()
{
    Guard guard(i_lock);
    _releaseJobs(false);
    _releaseLayout(i_dirLay);
    i_dirJob.reset();
    AbJobStructure::_disposeJob();
}

int AbRipJobStructure::_succeed()
{
    Guard guard(i_lock);
    if (i_traits.onePage && i_infRip)
        i_infRip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
    AbJobStructure::_succeed();
    const bool ripSaved = i_dirJob && i_infRip && i_dirJob->saveRipInfo(i_infRip);
    const bool layoutSaved = i_dirLay && i_dirLay->saveLayoutParam();
    _changeJobsStatus(JobStatLiteral::IDX_JOB_STANDBY);
    return ripSaved && layoutSaved ? JOB_SUCCESS : JOB_FAILED;
}

bool AbRipJobStructure::_startHook(AbMethodRequest& request)
{
    if (_isRipKind(request.getMethodKind())) {
        _changeJobsStatus(JobStatLiteral::IDX_EXEC_READ);
        _showInfo(JobMessages::RIP_START);
    }
    return true;
}

bool AbRipJobStructure::_finishHook(AbMethodRequest& request)
{
    if (_isRipKind(request.getMethodKind()) && i_infRip)
        i_infRip->setTimeRIP(request.getTime());
    return true;
}

void AbRipJobStructure::_endProcess(int result, AbMethodRequest&)
{
    Guard guard(i_lock);
    _removeJob();
    if (result == JOB_SUCCESS) {
        _showInfo(JobMessages::RIP_FINISH);
    } else {
        _showInfo(result == JOB_CANCEL ? JobMessages::CANCELED : JobMessages::RIP_ERR);
        if (i_dirJob) {
            if (auto* editable = dynamic_cast<AbEditableDirControler*>(i_ctlrDir))
                editable->removeRipData(i_dirJob->getSubDir());
        }
    }
    _disposeJob();
}

} // namespace rip
