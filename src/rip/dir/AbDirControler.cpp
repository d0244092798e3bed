/*
 * Keeps the jobs of one input method, each a folder named by its key, and carries them through
 * reservation, registration, status changes, removal and recovery after an interrupted run. A new
 * key is reserved first, so that it counts against the job limit, and _registerJob() later turns
 * it into a listed job. i_lock guards the status words and reservations, i_lockJobDir the two
 * handle maps; where both are needed, i_lock is taken first. Work that may ask the operator is
 * mostly done with neither held. Exceptions in the longer operations go to the handler, whose
 * answer often becomes the result.
 */
#include "rip/dir/AbDirControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/time/TimeCalc.h"
#include "rip/dir/DirMessages.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlEnv.h"
#include "rip/dir/StoreSupport.h"

#include <QFileInfo>

#include <algorithm>
#include <QMutex>

namespace rip {

using store::fail;
using store::handler;

namespace {

// Guards the tabler and the clock, which all controllers of the process share.
QMutex& staticLock()
{
    static QMutex lock;
    return lock;
}

std::shared_ptr<IfJobTabler>& tablerSlot()
{
    static std::shared_ptr<IfJobTabler> tabler;
    return tabler;
}

std::function<QDateTime()>& clockSlot()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QDateTime now()
{
    std::function<QDateTime()> clock;
    {
        QMutexLocker lock(&staticLock());
        // Copied under the lock but called after its release, so a clock function may itself call
        // setClockSource() without a deadlock.
        clock = clockSlot();
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

} // namespace

const XmlEnv& AbDirControler::_env()
{
    const XmlEnv* e = XmlEnv::getInstance();
    // fail() must not return here, because e may be null and is dereferenced next.
    if (!e || e->getJobRootDirectory().isEmpty())
        fail(QStringLiteral("no job root"));
    return *e;
}

AbDirControler::AbDirControler(int method)
    : i_idxMethod(method)
{
}

AbDirControler::~AbDirControler() = default;

void AbDirControler::setJobTabler(std::shared_ptr<IfJobTabler> tabler)
{
    QMutexLocker lock(&staticLock());
    tablerSlot() = std::move(tabler);
}

std::shared_ptr<IfJobTabler> AbDirControler::getJobTabler()
{
    QMutexLocker lock(&staticLock());
    return tablerSlot();
}

void AbDirControler::setClockSource(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&staticLock());
    clockSlot() = std::move(clock);
}

bool AbDirControler::isStandbyState(qint32 state)
{
    return state == JobStatLiteral::IDX_FAILED || state == JobStatLiteral::IDX_CANCEL
        || state == JobStatLiteral::IDX_JOB_STANDBY || state == JobStatLiteral::IDX_JOB_PRINTED;
}

bool AbDirControler::isSpoolingState(qint32 state)
{
    // The range is half open: IDX_SPOOL_WAIT belongs to it, IDX_JOB_STANDBY does not.
    return state >= JobStatLiteral::IDX_SPOOL_WAIT && state < JobStatLiteral::IDX_JOB_STANDBY;
}

bool AbDirControler::_handle()
{
    // Works on the exception in flight, so it may only be called from a catch block.
    return handler().handleCurrentException();
}

QString AbDirControler::_getOrgDir_() const
{
    return _env().getOrgDir_(i_idxMethod);
}

QString AbDirControler::_getErrDir_() const
{
    return _env().getErrDir_(i_idxMethod);
}

QString AbDirControler::_getJobPath(const QString& key) const
{
    // The key is appended directly, so the folder text must end in a separator. The variants
    // without the trailing underscore are used where the folder itself is meant.
    return _getOrgDir_() + key;
}

// ----- registry -----

std::shared_ptr<JobDir> AbDirControler::_getJobDir(const QString& key)
{
    // A key that is not a plain name could lead out of the job folder, so it gets no handle.
    if (!FileOperation::isPlainName(key))
        return nullptr;
    bool registered = false;
    {
        QMutexLocker lock(&i_lockJobDir);
        if (const std::shared_ptr<JobDir> job = i_jobDir_m.value(key))
            return job;
        // A key can be present with a null handle: the job is listed, but its JobDir has not been
        // made yet or was disposed of. That is why contains() is asked as well as value().
        registered = i_jobDir_m.contains(key);
        if (!registered) {
            if (const std::shared_ptr<JobDir> job = i_jobDirUnlisted_m.value(key))
                return job;
        }
    }
    // A name that is no job of this store is registered only when its folder is there: a name
    // from a document (a layout's position, say) never adds a job to the store. Without a
    // folder it gets a handle of its own that is not listed and not counted (documents held
    // in memory only).
    const QString path = _getJobPath(key);
    const QFileInfo folder(path);
    const bool listed = registered || (!folder.isSymLink() && folder.isDir());
    // Made without the lock: reading the attributes may ask the operator.
    auto made = std::make_shared<JobDir>(path, i_idxMethod);
    QMutexLocker lock(&i_lockJobDir);
    // The map is chosen again under the lock, since the job may have been registered while the
    // handle was being made.
    std::shared_ptr<JobDir>& slot = listed || i_jobDir_m.contains(key) ? i_jobDir_m[key] : i_jobDirUnlisted_m[key];
    // If another thread stored a handle in the meantime, that one wins and ours is dropped, so
    // callers share a single JobDir for the key.
    if (!slot)
        slot = std::move(made);
    return slot;
}

std::shared_ptr<JobDir> AbDirControler::getJobDir(const QString& key)
{
    return _getJobDir(key);
}

void AbDirControler::_getJobDirs()
{
    // Walks a copy of the keys, so i_lockJobDir is free for _getJobDir() to take.
    for (const QString& key : getJobKeySet())
        _getJobDir(key);
}

void AbDirControler::getDirs()
{
    _getJobDirs();
}

void AbDirControler::_disposeJobDir(const QString& key)
{
    // A job without a handle gets one made here just so that disposeAll() can run on it.
    const std::shared_ptr<JobDir> job = _getJobDir(key);
    if (!job)
        return;
    job->disposeAll();
    QMutexLocker lock(&i_lockJobDir);
    // A listed job keeps its entry with a null handle and so still counts as a job; an unlisted
    // one disappears completely.
    if (i_jobDir_m.contains(key))
        i_jobDir_m[key] = nullptr;
    i_jobDirUnlisted_m.remove(key);
}

void AbDirControler::disposeJobDir(const QString& key)
{
    _disposeJobDir(key);
}

void AbDirControler::_disposeJobDirs()
{
    QMutexLocker lock(&i_lockJobDir);
    // Only the references are let go, without disposeAll(); a JobDir that someone else still holds
    // lives on. The keys stay, so the job count does not change.
    for (auto it = i_jobDir_m.begin(); it != i_jobDir_m.end(); ++it)
        it.value() = nullptr;
    i_jobDirUnlisted_m.clear();
}

void AbDirControler::disposeDirs()
{
    _disposeJobDirs();
}

int AbDirControler::getJobCount()
{
    QMutexLocker lock(&i_lockJobDir);
    // Listed jobs count whether or not they have a handle; unlisted ones do not.
    return int(i_jobDir_m.size());
}

QStringList AbDirControler::getJobKeySet()
{
    QMutexLocker lock(&i_lockJobDir);
    return i_jobDir_m.keys();
}

QStringList AbDirControler::getJobDirIterator()
{
    return getJobKeySet();
}

bool AbDirControler::checkJobCount()
{
    // Reserved keys are left out here, unlike in _hasRoomFor().
    return getJobCount() < LimitLiteral::MAX_JOB_EVERY_METHOD;
}

bool AbDirControler::_hasRoomFor(int jobs)
{
    QMutexLocker lock(&i_lock);
    // Reservations count like jobs, so that creations running side by side cannot pass the limit
    // together. With 5 jobs listed, 2 keys reserved and 3 wanted, 10 is compared with the maximum,
    // and reaching it exactly is allowed.
    return getJobCount() + int(i_sReserved_s.size()) + jobs <= LimitLiteral::MAX_JOB_EVERY_METHOD;
}

void AbDirControler::_registerJob(const QString& key, std::shared_ptr<JobDir> job)
{
    {
        // Listing the job and ending its reservation happen under one hold of i_lock; otherwise
        // _hasRoomFor() could count the key twice or not at all.
        QMutexLocker lock(&i_lock);
        {
            QMutexLocker map(&i_lockJobDir);
            i_jobDir_m.insert(key, std::move(job));
            i_jobDirUnlisted_m.remove(key);
        }
        i_sReserved_s.remove(key);
    }
    // Called after both locks are released, because judging the status reads the job's documents.
    _addJobStatus(key);
}

void AbDirControler::_forgetJob(const QString& key)
{
    // Clears each trace of the key, reservation included, so its place under the limit is free
    // again.
    QMutexLocker lock(&i_lock);
    {
        QMutexLocker map(&i_lockJobDir);
        i_jobDir_m.remove(key);
        i_jobDirUnlisted_m.remove(key);
    }
    i_jobStat_m.remove(key);
    i_sReserved_s.remove(key);
}

// ----- status words -----

void AbDirControler::_addJobStatus(const QString& key)
{
    // Judged without the lock: reading the documents may ask the operator.
    const qint32 state = _isPrinted(key) ? JobStatLiteral::IDX_JOB_PRINTED : JobStatLiteral::IDX_JOB_STANDBY;
    QMutexLocker lock(&i_lock);
    // Replaces the whole status word, along with any second index it held.
    i_jobStat_m.insert(key, state);
}

qint32 AbDirControler::_getJobStatus(const QString& key)
{
    QMutexLocker lock(&i_lock);
    // A key without a status gives the default value 0, not an error.
    return i_jobStat_m.value(key);
}

qint32 AbDirControler::getJobStatus(const QString& key)
{
    return _getJobStatus(key);
}

void AbDirControler::_removeJobStatus(const QString& key)
{
    QMutexLocker lock(&i_lock);
    i_jobStat_m.remove(key);
}

void AbDirControler::_setJobStatus(const QString& key, qint32 state)
{
    qint32 first = JobStatLiteral::getFirstIndex(state);
    // Judged without the lock: reading the documents may ask the operator.
    if (first == JobStatLiteral::IDX_JOB_STANDBY && _isPrinted(key))
        first = JobStatLiteral::IDX_JOB_PRINTED;
    QMutexLocker lock(&i_lock);
    // Only the first index comes from the caller; the second is taken from the stored word. A job
    // waiting for power-off that is set to standby after printing thus becomes IDX_JOB_PRINTED and
    // keeps its IDX_JOB_WAIT_OFF.
    const qint32 second = JobStatLiteral::getSecondIndex(i_jobStat_m.value(key));
    i_jobStat_m.insert(key, JobStatLiteral::getMixedIndex(first, second));
}

void AbDirControler::setJobStatus(const QString& key, qint32 state)
{
    _setJobStatus(key, state);
}

bool AbDirControler::isJobEditing(const QString& key)
{
    return JobStatLiteral::getFirstIndex(_getJobStatus(key)) == JobStatLiteral::IDX_JOB_EDIT;
}

bool AbDirControler::isJobPowerOffSpecifing(const QString& key)
{
    return JobStatLiteral::getSecondIndex(_getJobStatus(key)) == JobStatLiteral::IDX_JOB_WAIT_OFF;
}

bool AbDirControler::isJobSpooling(const QString& key)
{
    return isSpoolingState(JobStatLiteral::getFirstIndex(_getJobStatus(key)));
}

bool AbDirControler::isJobStandby(const QString& key)
{
    return isStandbyState(JobStatLiteral::getFirstIndex(_getJobStatus(key)));
}

void AbDirControler::setJobPowerOff(const QString& key)
{
    QMutexLocker lock(&i_lock);
    // Read and written under one lock, so a first index set by another thread in between is not
    // lost.
    const qint32 first = JobStatLiteral::getFirstIndex(i_jobStat_m.value(key));
    i_jobStat_m.insert(key, JobStatLiteral::getMixedIndex(first, JobStatLiteral::IDX_JOB_WAIT_OFF));
}

void AbDirControler::resetJobPowerOff(const QString& key)
{
    QMutexLocker lock(&i_lock);
    // Storing the first index by itself drops the second, and with it the power-off mark.
    i_jobStat_m.insert(key, JobStatLiteral::getFirstIndex(i_jobStat_m.value(key)));
}

// ----- keys -----

std::optional<bool> AbDirControler::_isKeyTaken(const QString& key)
{
    cmn::BOOLEAN exists;
    // An empty result means the test failed, which callers must keep apart from "not taken".
    if (!FileOperation::isExist(_getJobPath(key), exists, handler()))
        return std::nullopt;
    return exists.booleanValue();
}

QString AbDirControler::_getNewSubDirName()
{
    QMutexLocker lock(&i_lock);
    try {
        QDateTime candidate = now();
        // Keeps keys rising when several are made within a millisecond or the clock is set back:
        // if the last key came from 10:00:00.005 and the clock shows .005 or earlier, the search
        // starts at .006.
        if (i_dtLastKey.isValid() && candidate <= i_dtLastKey)
            candidate = i_dtLastKey.addMSecs(1);
        for (int tries = 0; tries < KEY_MAX_TRIES; ++tries, candidate = candidate.addMSecs(1)) {
            const QString key = cmn::TimeCalc::folderDateString(candidate);
            bool registered;
            {
                QMutexLocker map(&i_lockJobDir);
                registered = i_jobDir_m.contains(key);
            }
            // A reserved key may have no folder yet, so the test on disk below would not notice
            // it.
            if (registered || i_sReserved_s.contains(key))
                continue;
            const std::optional<bool> taken = _isKeyTaken(key);
            // If the disk cannot be asked, the search stops with a null key instead of risking a
            // folder that exists.
            if (!taken)
                return QString();
            if (*taken)
                continue;
            // Remembered only for a key that is really handed out.
            i_dtLastKey = candidate;
            return key;
        }
        // Reached when each of the KEY_MAX_TRIES candidates was in use; the catch block reports it
        // and the caller gets a null key.
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no free job key"));
    } catch (...) {
        _handle();
    }
    return QString();
}

QString AbDirControler::_reserveNewKey()
{
    // Held over both finding and reserving, or two threads could be given the same key.
    // _getNewSubDirName() locks i_lock again, so the mutex has to be recursive.
    QMutexLocker lock(&i_lock);
    const QString key = _getNewSubDirName();
    if (!key.isNull())
        i_sReserved_s.insert(key);
    return key;
}

QStringList AbDirControler::_reserveCreationKeys(int count)
{
    QStringList keys;
    {
        QMutexLocker lock(&i_lock);
        // The room is checked and the keys are reserved under the same lock, so the answer still
        // holds when they are taken.
        if (_hasRoomFor(count)) {
            for (int i = 0; i < count; ++i) {
                const QString key = _reserveNewKey();
                if (key.isNull()) {
                    // All or nothing: if the third of three keys fails, the first two are released
                    // and the list comes back empty.
                    for (const QString& reserved : keys)
                        i_sReserved_s.remove(reserved);
                    return {};
                }
                keys.append(key);
            }
            return keys;
        }
    }
    // Shown without the lock.
    dirmessages::advice(dirmessages::MAX_OVER);
    return {};
}

QString AbDirControler::_reserveCreationKey()
{
    const QStringList keys = _reserveCreationKeys(1);
    return keys.isEmpty() ? QString() : keys.first();
}

void AbDirControler::_releaseKey(const QString& key)
{
    QMutexLocker lock(&i_lock);
    i_sReserved_s.remove(key);
}

// ----- listing and checks -----

bool AbDirControler::_listupJobDir()
{
    try {
        const std::optional<QStringList> names = FileOperation::getDateDirList(_env().getOrgDir(i_idxMethod), handler());
        if (!names)
            return false;
        for (const QString& key : *names) {
            bool known;
            {
                QMutexLocker map(&i_lockJobDir);
                known = i_jobDir_m.contains(key);
                if (!known) {
                    // The job is listed with a null handle; its JobDir is made when _getJobDir()
                    // first asks for it.
                    i_jobDir_m.insert(key, nullptr);
                    i_jobDirUnlisted_m.remove(key);
                }
            }
            // A job listed again keeps the state it is in.
            if (!known)
                _addJobStatus(key);
        }
        return true;
    } catch (...) {
        // The listing counts as successful after an exception only if the handler answers true.
        return _handle();
    }
}

bool AbDirControler::listupDirs()
{
    return _listupJobDir();
}

bool AbDirControler::isCompleteDir(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !job->isExistDirProperty())
            return false;
        // More than a test: a missing work folder is created, and the job is complete only if that
        // succeeds.
        return FileOperation::makeDirsRetry(job->getWrkDir(), handler());
    } catch (...) {
        _handle();
        return false;
    }
}

bool AbDirControler::createJob(int, const QString&, cmn::STRING&, bool)
{
    return true;
}

QString AbDirControler::importJob(int, const QString&)
{
    return QString();
}

// ----- creation steps -----

QString AbDirControler::_dropQueueNumber(const QString& fileName, bool* dropped)
{
    if (dropped)
        *dropped = false;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Covers a name without a dot (-1), one that starts with its only dot, and one that ends in a
    // dot; all stay unchanged.
    if (dot <= 0 || dot == fileName.size() - 1)
        return fileName;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        // isDigit() also accepts digits of other scripts, so the second test limits the suffix to
        // 0-9. "job.prn.12" becomes "job.prn", while "job.prn" stays.
        if (!fileName.at(i).isDigit() || fileName.at(i).unicode() > 0x7F)
            return fileName;
    }
    if (dropped)
        *dropped = true;
    return fileName.left(dot);
}

bool AbDirControler::_placeInputFile(JobDir& job, const QString& path, bool copy, bool dropQueueNumber, bool& moved)
{
    moved = false;
    const QFileInfo input(path);
    const QString fileName = input.fileName();
    PropJobDir& prop = job.getPropDir();
    // Input from the hot folder is always moved, whatever copy says; other input is copied or read
    // where it lies. Only this branch drops a queue number and sets moved.
    if (FileOperation::isInside(path, _env().queryHotRootDir())) {
        prop.set(QString::fromLatin1(PropJobDir::THROUGH_HOT), true);
        prop.set(QString::fromLatin1(PropJobDir::THROUGH_HOT_DIR), input.absolutePath());
        bool dropped = false;
        const QString target = JobDir::makeStoredInputName(dropQueueNumber ? _dropQueueNumber(fileName, &dropped) : fileName);
        if (dropped)
            prop.set(QString::fromLatin1(PropJobDir::THROUGH_PRINTER_DRIVER), true);
        dirmessages::quietInfo(dirmessages::SPL_MOVE, target);
        const QString to = FileOperation::child(job.getDir(), target);
        // The attributes go first: a job folder that holds the operator's file always says
        // which it is and where it came from, also when the program ends just after the move.
        job.setInputFilePath(to);
        if (!job.savePropDir())
            return false;
        // If the move fails, the saved attributes name a file that is not there;
        // resumeUnfinishedJob() recognises that state and drops the folder.
        if (!FileOperation::moveFileRetry(path, to))
            return false;
        moved = true;
        return true;
    }
    // A file read where it lies keeps its own name and folder, so both must be ones the
    // stored attributes accept; otherwise the job gets a copy of it under a name they do.
    if (!copy && (!PropJobDir::isUsableValue(QString::fromLatin1(PropJobDir::INPUT_FILE), fileName)
                  || !PropJobDir::isUsableValue(QString::fromLatin1(PropJobDir::INPUT_DIR), input.absolutePath())))
        copy = true;
    if (copy) {
        const QString target = JobDir::makeStoredInputName(fileName);
        dirmessages::quietInfo(dirmessages::SPL_COPY, target);
        const QString to = FileOperation::child(job.getDir(), target);
        if (!FileOperation::copyFileRetry(path, to))
            return false;
        // Set only once the copy exists. Unlike the move, this branch does not save the
        // attributes.
        job.setInputFilePath(to);
        return true;
    }
    job.setInputFilePath(input.absoluteFilePath());
    return true;
}

void AbDirControler::_discardNewJobFolder(const QString& folder, const QString& movedFrom, const QString& movedTo)
{
    try {
        // An empty movedTo says that no input was moved in, so the folder holds nothing of the
        // operator's and can go.
        if (movedTo.isEmpty()) {
            FileOperation::removePaths(folder, handler());
            return;
        }
        // The operator's only copy of the input lies in the folder: keep it.
        const QString key = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
        // The error folder is tried first. If that fails, the input goes back to where it came
        // from, and the job folder is deleted only after that move has worked.
        if (FileOperation::makeDirs(_env().getErrDir(i_idxMethod), handler())
            && FileOperation::moveDirs(folder, _getErrDir_() + key, handler()))
            return;
        if (FileOperation::moveFile(movedTo, movedFrom))
            FileOperation::removePaths(folder, handler());
    } catch (...) {
        _handle();
    }
}

// ----- removal -----

bool AbDirControler::removeJob(const QString& key)
{
    bool ok = false;
    try {
        _setJobStatus(key, JobStatLiteral::IDX_EXEC_REMOVE);
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("not a job key: %1").arg(key));
        // Name and path are read now because the handle is disposed of before the deletion and the
        // closing message need them.
        const QString name = job->getInputFileName();
        const QString path = job->getDir();
        // The tabler is optional, and gets the job while its handle is still usable.
        if (const std::shared_ptr<IfJobTabler> tabler = getJobTabler())
            tabler->removeListJob(*job);
        _disposeJobDir(key);
        ok = FileOperation::removePathsLater(path, handler());
        if (ok)
            dirmessages::quietInfo(dirmessages::DEL_ALL_FINISH, name);
        else
            dirmessages::warning(dirmessages::DEL_ALL_ERR, name);
    } catch (...) {
        ok = _handle();
    }
    // Runs after a failure too: the job leaves the list even if its folder stays on disk, where a
    // later _listupJobDir() can find it again.
    _forgetJob(key);
    return ok;
}

bool AbDirControler::_moveToErrDir(const QString& key)
{
    return setAsideJob(key, _env().getErrDir(i_idxMethod));
}

bool AbDirControler::setAsideJob(const QString& key, const QString& folder)
{
    bool ok = false;
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("not a job key: %1").arg(key));
        const QString path = job->getDir();
        // The handle is disposed of before its folder moves away; path was copied out beforehand.
        _disposeJobDir(key);
        if (folder.isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no folder to set the job aside in"));
        ok = FileOperation::makeDirsRetry(folder, handler())
            && FileOperation::moveDirsRetry(path, folder + QLatin1Char('/') + key, handler());
    } catch (...) {
        ok = _handle();
    }
    // The job is forgotten whether or not the move worked.
    _forgetJob(key);
    return ok;
}

bool AbDirControler::_hasJobDocuments(JobDir&)
{
    // With this answer resumeUnfinishedJob() never reaches Resume::Respool, since both ways to it
    // require documents.
    return false;
}

bool AbDirControler::_dropUnfinishedJob(const QString& key)
{
    bool ok = false;
    try {
        // The path is built from the key, so it does not depend on the handle disposed of next.
        const QString path = _getJobPath(key);
        _disposeJobDir(key);
        ok = FileOperation::removePathsLater(path, handler());
    } catch (...) {
        ok = _handle();
    }
    _forgetJob(key);
    return ok;
}

AbDirControler::Resume AbDirControler::resumeUnfinishedJob(const QString& key, bool keep, QString& where)
{
    where.clear();
    const auto kept = [&]() {
        // With keep false the folder stays in place and still counts as Kept; with keep true it
        // moves to the error folder. Either way where names the place, even if the move then
        // fails.
        if (!keep) {
            where = _getJobPath(key);
            return Resume::Kept;
        }
        where = _getErrDir_() + key;
        return _moveToErrDir(key) ? Resume::Kept : Resume::Failed;
    };
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("not a job key: %1").arg(key));
        const QString folder = job->getDir();
        if (!job->isExistDirProperty()) {
            // The attributes are written before the input comes in: an entry of the
            // operator's here comes from elsewhere and is kept.
            const std::optional<QStringList> names = FileOperation::getFileList(folder, handler());
            // A folder that cannot be listed is treated as foreign, so in doubt nothing is
            // deleted.
            const bool foreign = !names || std::any_of(names->cbegin(), names->cend(), [](const QString& n) {
                                     return !JobDir::isOwnEntryName(n);
                                 });
            if (foreign)
                return kept();
            return _dropUnfinishedJob(key) ? Resume::Dropped : Resume::Failed;
        }
        const QString input = job->getInputFilePath();
        const bool inFolder = !job->isDirectReadedJob();
        const QFileInfo file(input);
        if (!file.isFile() || file.isSymLink() || !inFolder) {
            // The file is still where it came from (the hot folder, or where the job reads it).
            if (inFolder || !_hasJobDocuments(*job) || !file.isFile())
                return _dropUnfinishedJob(key) ? Resume::Dropped : Resume::Failed;
            // Left here is a job that reads its input in place, has its documents and still finds
            // the file.
            return Resume::Respool;
        }
        // The input lies in the job folder; with documents and a whole file the job can simply be
        // spooled again.
        if (_hasJobDocuments(*job) && _isWholeInput(*job))
            return Resume::Respool;
        const PropJobDir& prop = job->getPropDir();
        const QString hotDir = prop.getString(QString::fromLatin1(PropJobDir::THROUGH_HOT_DIR));
        // Without a hot folder that still exists there is nowhere to return the file to, so the
        // job is kept with it.
        if (!prop.getBoolean(QString::fromLatin1(PropJobDir::THROUGH_HOT)) || hotDir.isEmpty() || !QFileInfo(hotDir).isDir())
            return kept();
        // Back where it came from, under a name no other file there has.
        const QString name = file.fileName();
        QString back = FileOperation::child(hotDir, name);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot > 0 ? name.left(dot) : name;
        const QString ext = dot > 0 ? name.mid(dot) : QString();
        // If "a.prn" is taken, "a_2.prn" and then "a_3.prn" are tried. exists() follows links and
        // is false for a dangling one, hence the extra isSymLink() test.
        for (int n = 2; QFileInfo::exists(back) || QFileInfo(back).isSymLink(); ++n)
            back = FileOperation::child(hotDir, stem + QStringLiteral("_%1").arg(n) + ext);
        // input and hotDir are copies, so they stay usable once the handle is disposed of.
        _disposeJobDir(key);
        if (!FileOperation::moveFile(input, back))
            return kept();
        where = hotDir;
        // The result is ignored: the input is already back, so the answer is Returned even if the
        // emptied folder cannot be removed.
        _dropUnfinishedJob(key);
        return Resume::Returned;
    } catch (...) {
        _handle();
        return Resume::Failed;
    }
}

bool AbDirControler::_isWholeInput(JobDir&)
{
    // Takes each input as complete, which leaves the choice to respool to _hasJobDocuments()
    // alone.
    return true;
}

bool AbDirControler::removeIncompleteJob(const QString& key)
{
    // Nothing is deleted: the folder goes to the error folder under its key, and the job leaves
    // the list.
    return _moveToErrDir(key);
}

bool AbDirControler::removeSpoolErrorJob(const QString& key)
{
    return _moveToErrDir(key);
}

} // namespace rip
