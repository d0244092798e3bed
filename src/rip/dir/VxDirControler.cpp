/*
 * Creates, copies, imports and resets the jobs of the printer-data method, each a folder named by
 * its key. A new job runs through a fixed order: reserve a key, fill the folder, write the
 * documents, and only then register the key. Any step that goes wrong leaves through fail or
 * another exception, is handled by _handle, and is undone by removing the folder and releasing the
 * key. duplicateJob and importJob share this path in _copyToNewJob and differ in the finishing
 * step they pass in.
 */
#include "rip/dir/VxDirControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/STRING.h"
#include "cmn/time/TimeCalc.h"
#include "rip/dir/DirDocument.h"
#include "rip/dir/StoreInstance.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/XmlVxl.h"
#include "rip/dir/StoreSupport.h"

namespace rip {

using store::fail;
using store::handler;

VxDirControler::VxDirControler()
    : AbDirControler(MethodLiteral::IDX_VXL)
{
}

VxDirControler* VxDirControler::getInstance()
{
    return StoreInstance<VxDirControler>::get();
}

void VxDirControler::disposeInstance()
{
    StoreInstance<VxDirControler>::dispose();
}

bool VxDirControler::createJob(int printerNo, const QString& path, cmn::STRING& outKey, bool copy)
{
    // From here on the key must end either in _registerJob or in _releaseKey. A null key means
    // nothing was reserved, so there is nothing to undo.
    const QString key = _reserveCreationKey();
    if (key.isNull())
        return false;
    const QString folder = _getJobPath(key);
    bool made = false;
    bool moved = false;
    std::shared_ptr<JobDir> job;
    bool ok = false;
    try {
        if (!FileOperation::makeDirsRetry(folder, handler()))
            fail(QStringLiteral("job folder %1 not made").arg(folder));
        // The two flags record how far the work got: made says there is a folder to discard, moved
        // says the input file now lies in it and must not be lost with it.
        made = true;
        job = std::make_shared<JobDir>(folder, i_idxMethod);
        job->setPrinterNo(printerNo);
        if (!FileOperation::makeDirsRetry(job->getWrkDir(), handler()))
            fail(QStringLiteral("work folder of %1 not made").arg(folder));
        if (!_placeInputFile(*job, path, copy, false, moved))
            fail(QStringLiteral("input %1 not placed").arg(path));
        const std::shared_ptr<XmlVxl> vxl = job->createVxlInfo();
        if (!vxl)
            fail(QStringLiteral("no printer-data document"));
        // The size is read through the job's input path, so the input has to be placed before
        // this.
        vxl->setVxlFileSize(FileOperation::getFileSize(job->getInputFilePath(), handler()));
        // The spool date is derived from the key, which keeps the document and the folder name in
        // agreement.
        vxl->setDate(cmn::TimeCalc::getFolderDate(key));
        if (!job->saveVxlInfo() || !job->savePropDir())
            fail(QStringLiteral("documents of %1 not saved").arg(folder));
        ok = true;
    } catch (...) {
        _handle();
    }
    if (!ok) {
        // The path is asked for before disposeAll, while the job object is still in use. moved can
        // only be true after job was made, so the pointer is valid here.
        const QString movedTo = moved ? job->getInputFilePath() : QString();
        if (job)
            job->disposeAll();
        if (made)
            _discardNewJobFolder(folder, path, movedTo);
        // Released last, so that the key is not given back while its folder is still being cleared
        // away.
        _releaseKey(key);
        return false;
    }
    job->disposeAll();
    // Registered only after the documents are saved and the job object is disposed of. outKey is
    // written on success alone; a failed call leaves it as the caller passed it.
    _registerJob(key, nullptr);
    outKey.setString(key);
    return true;
}

// The source folder is only copied from, so on failure the new folder can be deleted whole, with
// no moved input to rescue as in createJob. finish runs before registration, and its exceptions
// take the same way back as a failed copy.
QString VxDirControler::_copyToNewJob(const QString& source, const std::function<void(JobDir&, const QString&)>& finish)
{
    const QString key = _reserveCreationKey();
    if (key.isNull())
        return QString();
    const QString folder = _getJobPath(key);
    bool made = false;
    bool ok = false;
    try {
        if (!FileOperation::makeDirsRetry(folder, handler()))
            fail(QStringLiteral("job folder %1 not made").arg(folder));
        made = true;
        if (!FileOperation::copyDirsRetry(source, folder, handler()))
            fail(QStringLiteral("%1 not copied").arg(source));
        JobDir job(folder, i_idxMethod);
        finish(job, key);
        job.disposeAll();
        ok = true;
    } catch (...) {
        _handle();
    }
    if (!ok) {
        // A partial copy would be listed as a job at the next start.
        if (made)
            FileOperation::removePaths(folder, handler());
        _releaseKey(key);
        return QString();
    }
    _registerJob(key, nullptr);
    return key;
}

bool VxDirControler::duplicateJob(const QString& key, cmn::STRING& outKey, bool)
{
    // The key becomes part of a path below, so one that is not a plain name is refused before any
    // folder is touched.
    if (!FileOperation::isPlainName(key))
        return false;
    const QString newKey = _copyToNewJob(_getJobPath(key), [](JobDir& job, const QString& newKey) {
        const std::shared_ptr<XmlVxl> vxl = job.getVxlInfo();
        if (!vxl)
            fail(QStringLiteral("no printer-data document in %1").arg(job.getDir()));
        // The copied document still carries the source job's date until this replaces it with the
        // one of the new key.
        vxl->setDate(cmn::TimeCalc::getFolderDate(newKey));
        if (!job.saveVxlInfo())
            fail(QStringLiteral("printer-data document of %1 not saved").arg(job.getDir()));
    });
    if (newKey.isNull())
        return false;
    outKey.setString(newKey);
    return true;
}

// The finishing step makes sure of the work folder and stores the printer number in the job's
// attributes. Unlike duplicateJob, it leaves the date in the printer-data document as it came.
QString VxDirControler::importJob(int printerNo, const QString& path)
{
    return _copyToNewJob(path, [printerNo](JobDir& job, const QString&) {
        if (!FileOperation::makeDirsRetry(job.getWrkDir(), handler()))
            fail(QStringLiteral("work folder of %1 not made").arg(job.getDir()));
        job.setPrinterNo(printerNo);
        if (!job.savePropDir())
            fail(QStringLiteral("attributes of %1 not saved").arg(job.getDir()));
    });
}

// Besides the base class's conditions, the printer-data document must exist.
bool VxDirControler::isCompleteDir(const QString& key)
{
    if (!AbDirControler::isCompleteDir(key))
        return false;
    const std::shared_ptr<JobDir> job = _getJobDir(key);
    return job && job->isExistVxlInfo();
}

bool VxDirControler::resetJobCondition(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        const std::shared_ptr<XmlVxl> vxl = job ? job->getVxlInfo() : nullptr;
        if (!vxl)
            fail(QStringLiteral("no printer-data document of %1").arg(key));
        vxl->clearTimeInfo();
        if (!job->saveVxlInfo())
            fail(QStringLiteral("printer-data document of %1 not saved").arg(key));
        // The state changes only after the cleared times are saved; if saving fails, the job keeps
        // its former state.
        _setJobStatus(key, JobStatLiteral::IDX_JOB_STANDBY);
        return true;
    } catch (...) {
        return _handle();
    }
}

bool VxDirControler::_isPrinted(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !job->isExistVxlInfo())
            return false;
        const std::shared_ptr<XmlVxl> vxl = job->getVxlInfo();
        // An absent print time and a time of 0 both mean not printed.
        return vxl && vxl->getTimePrn().value_or(0) != 0;
    } catch (...) {
        _handle();
        return false;
    }
}

} // namespace rip
