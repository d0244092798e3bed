/*
 * Takes one new job from its spool-wait listing to standby, failure, cancel or deletion. The
 * constructor fetches the job's spool and edit documents once, and _succeed saves those same
 * objects beside a newly created RIP document. i_dirJob is the shared state: after _disposeJob or
 * _deleteJob has emptied it, _getJobs returns an empty list and messages fall back on the name
 * stored at construction. Locked methods call each other, so i_lock has to be re-entrant.
 */
#include "rip/job/AbSpoolJobStructure.h"

#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/job/IfJobListSink.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"

#include <QDir>
#include <QFileInfo>

namespace rip {

// The job is moved into i_dirJob, so the later initialisers read the member, which must stay
// declared ahead of the fields derived from it. With no job the method index is 0 and both
// documents are null.
AbSpoolJobStructure::AbSpoolJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job)
    : AbJobStructure(printerNo, key)
    , i_dirJob(std::move(job))
    , i_infSpool(i_dirJob ? i_dirJob->getSpoolInfo() : nullptr)
    , i_prmEdit(i_dirJob ? i_dirJob->getEditParam() : nullptr)
    , i_idxMethod(i_dirJob ? i_dirJob->getMethod() : 0)
    , i_ctlrDir(ClassUtil::getDirControlerInstance(i_idxMethod))
    , i_sInputName(i_dirJob ? i_dirJob->getInputFileName() : QString())
{
    if (i_infSpool)
        i_infSpool->setSpooled(AppStat::getInstance().getCore());
}

std::shared_ptr<JobDir> AbSpoolJobStructure::getJobDir() const
{
    Guard guard(i_lock);
    return i_dirJob;
}

QList<std::shared_ptr<JobDir>> AbSpoolJobStructure::_getJobs() const
{
    Guard guard(i_lock);
    return i_dirJob ? QList<std::shared_ptr<JobDir>>{i_dirJob} : QList<std::shared_ptr<JobDir>>{};
}

QVariantList AbSpoolJobStructure::_getMessageArgs() const
{
    Guard guard(i_lock);
    if (i_dirJob && !i_dirJob->isDisposed()) {
        // The spool title may have become known meanwhile.
        const QString name = i_dirJob->getInputFileName();
        if (!name.isEmpty())
            return {name};
    }
    // Reached when the job is gone, disposed or has an empty name, so the message still gets its
    // one argument.
    return {i_sInputName};
}

void AbSpoolJobStructure::_addJob()
{
    _listJobs(JobStatLiteral::IDX_SPOOL_WAIT, Listing::Spool);
}

void AbSpoolJobStructure::_removed()
{
    Guard guard(i_lock);
    _removeJob();
    _showInfo(JobMessages::REMOVED);
    if (_isDeleteOnSpoolError())
        _deleteJob();
    else
        _changeJobsStatus(JobStatLiteral::IDX_CANCEL); // never left "cancelling"
    _reportEnd();
}

void AbSpoolJobStructure::_disposeJob()
{
    Guard guard(i_lock);
    _releaseJobs(false);
    i_dirJob.reset();
    AbJobStructure::_disposeJob();
}

void AbSpoolJobStructure::_deleteJob()
{
    Guard guard(i_lock);
    if (i_dirJob) {
        // The move empties i_dirJob at once, while the local pointer keeps the directory object
        // alive for the two removals below. A second call finds null and skips them.
        const std::shared_ptr<JobDir> job = std::move(i_dirJob);
        JobSinks::getJobListSink()->removeListJob(*job);
        if (i_ctlrDir)
            i_ctlrDir->removeSpoolErrorJob(job->getSubDir());
    }
    // Calls the base version directly, which bypasses the _releaseJobs step of this class's own
    // _disposeJob.
    AbJobStructure::_disposeJob();
}

void AbSpoolJobStructure::_delete0byteFile()
{
    Guard guard(i_lock);
    if (!i_dirJob || i_dirJob->isDisposed())
        return;
    const PropJobDir& prop = i_dirJob->getPropDir();
    if (!prop.getBoolean(QString::fromLatin1(PropJobDir::THROUGH_HOT)))
        return;
    const QString path = prop.getString(QString::fromLatin1(PropJobDir::THROUGH_HOT_DIR)) + QDir::separator()
        + i_dirJob->getFileName();
    // Only an empty leftover goes: a file of that name with content is a new arrival (the
    // printer queue's number dropped from its name can make a later file's name the same).
    const QFileInfo leftover(path);
    if (leftover.exists() && leftover.isFile() && leftover.size() == 0 && FileOperation::isMovable(path))
        FileOperation::removePathsLater(path, SimpleExceptionHandler::getInstance());
}

int AbSpoolJobStructure::_succeed()
{
    Guard guard(i_lock);
    AbJobStructure::_succeed();
    if (!i_dirJob || !i_infSpool)
        return JOB_FAILED;
    const std::shared_ptr<XmlRip> rip = i_dirJob->createRipInfo();
    // Pages count from 1: a spool document of 3 pages gives 1, 2, 3, and a count of 0 leaves the
    // list empty.
    auto pages = std::make_shared<QList<qint32>>();
    for (qint32 page = 1; page <= i_infSpool->queryPages(); ++page)
        pages->append(page);
    rip->setPages(pages);
    // This save comes before the standby status, so a job whose RIP document was not written does
    // not become standby.
    if (!i_dirJob->saveRipInfo(rip)) {
        // Failed, not left "spooling" for good.
        _changeJobsStatus(JobStatLiteral::IDX_FAILED);
        return JOB_FAILED;
    }
    _changeJobsStatus(JobStatLiteral::IDX_JOB_STANDBY);
    // Both saves run before their results are combined, so a failed spool save does not stop the
    // edit document from being written. A missing edit document counts as saved.
    const bool spoolSaved = i_dirJob->saveSpoolInfo(i_infSpool);
    const bool editSaved = !i_prmEdit || i_dirJob->saveEditParam(i_prmEdit);
    return spoolSaved && editSaved ? JOB_SUCCESS : JOB_FAILED;
}

bool AbSpoolJobStructure::_isDeleteOnSpoolError()
{
    return PropAppValue::getInstance().getBoolean(QString::fromLatin1(PropAppValue::DEL_ON_SPOOL_ERR));
}

} // namespace rip
