/*
 * Lists one printer-data job, runs its steps through the base class and saves its document when
 * they succeed. The document is fetched at construction and the same object is saved in _succeed.
 * Nothing in this class advances the copy counter; getCycle reads it under the lock for the
 * messages.
 */
#include "rip/job/AbVxlJobStructure.h"

#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/JobMessages.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlVxl.h"

namespace rip {

AbVxlJobStructure::AbVxlJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job)
    : AbJobStructure(printerNo, key)
    , i_dirJob(std::move(job))
    , i_idxMethod(i_dirJob ? i_dirJob->getMethod() : 0)
    , i_ctlrDir(ClassUtil::getDirControlerInstance(i_idxMethod))
    , i_infVxl(i_dirJob ? i_dirJob->getVxlInfo() : nullptr)
    , i_sInputName(i_dirJob ? i_dirJob->getInputFileName() : QString())
{
}

QList<std::shared_ptr<JobDir>> AbVxlJobStructure::_getJobs() const
{
    Guard guard(i_lock);
    return i_dirJob ? QList<std::shared_ptr<JobDir>>{i_dirJob} : QList<std::shared_ptr<JobDir>>{};
}

int AbVxlJobStructure::getCycle() const
{
    Guard guard(i_lock);
    return i_cntCycle;
}

QVariantList AbVxlJobStructure::_getMessageArgs() const
{
    // The name does not change after construction, so it is read without the lock and outlives the
    // job.
    return {i_sInputName, getCycle()};
}

const char* AbVxlJobStructure::_getCancelDetectKey() const
{
    return JobMessages::CANCEL_DETECT_COPY;
}

void AbVxlJobStructure::requestMethods()
{
    Guard guard(i_lock);
    _addJob();
    AbJobStructure::requestMethods();
}

void AbVxlJobStructure::_addJob()
{
    _listJobs(JobStatLiteral::IDX_JOB_WAIT_PRN, Listing::Vxl);
}

void AbVxlJobStructure::_disposeJob()
{
    Guard guard(i_lock);
    // Released while i_dirJob is still set, because _getJobs returns an empty list after the
    // reset.
    _releaseJobs(i_retStrc == JOB_SUCCESS);
    i_dirJob.reset();
    AbJobStructure::_disposeJob();
}

int AbVxlJobStructure::_succeed()
{
    Guard guard(i_lock);
    AbJobStructure::_succeed();
    const bool saved = i_dirJob && i_infVxl && i_dirJob->saveVxlInfo(i_infVxl);
    // The job returns to standby whether or not the save worked; a missing job or document also
    // gives JOB_FAILED.
    _changeJobsStatus(JobStatLiteral::IDX_JOB_STANDBY);
    return saved ? JOB_SUCCESS : JOB_FAILED;
}

} // namespace rip
