/*
 * Adds a store of layout folders beside the job folders and keeps the two tied: a job's attributes
 * name its layout, and the layout's document lists its jobs. Creation, duplication and import
 * reserve keys first, build the folders on disk, and enter layout and job into the maps only when
 * the documents are saved; on failure they undo the folders and release the keys. The methods that
 * move or remove jobs update both sides of the tie, and _leaveLayout deletes a layout left without
 * jobs. The layout map has its own lock, i_lockLayDir, which is not held while folders are copied
 * or deleted.
 */
#include "rip/dir/AbEditableDirControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/ExtensionFilenameFilter.h"
#include "cmn/io/PrefixExtensionFilenameFilter.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/STRING.h"
#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dir/DirMessages.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/dir/StoreSupport.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace rip {

using store::fail;
using store::handler;

namespace {

// Guards c_fnDefaultCondition, which may be replaced while another thread is about to call it.
QMutex c_conditionLock;
AbEditableDirControler::DefaultCondition c_fnDefaultCondition;

// Copies the function under the lock and calls it after the lock is released, so a source that
// takes long or installs another source cannot block on this mutex. Null when no source is
// installed; resetJobCondition treats that as a failure.
std::shared_ptr<PropCondition> defaultCondition(qint32 printerNo, qint32 method)
{
    AbEditableDirControler::DefaultCondition source;
    {
        QMutexLocker lock(&c_conditionLock);
        source = c_fnDefaultCondition;
    }
    return source ? source(printerNo, method) : nullptr;
}

// A copy of a condition's document for one job: the job's changes never reach the condition.
template <class D>
std::shared_ptr<D> cloneOf(const std::shared_ptr<D>& doc, const char* what)
{
    // The use of doc below relies on fail leaving by exception, as do the callers throughout,
    // which place these calls inside their try blocks.
    if (!doc)
        fail(QStringLiteral("the condition has no %1").arg(QString::fromLatin1(what)));
    // The copy is cast back to the document's own type; a copy of another type gives null and is
    // refused instead of being saved into the job.
    std::shared_ptr<D> copy = std::dynamic_pointer_cast<D>(doc->clone());
    if (!copy)
        fail(QStringLiteral("the condition's %1 cannot be copied").arg(QString::fromLatin1(what)));
    return copy;
}

// Start of the name of a page's data file: the base name and the page number with at least three
// digits, so base "a" and page 7 give "a_007", page 1234 gives "a_1234".
constexpr const char* PAGE_DATA_PREFIX = "{0}_{1,number,###000}";

} // namespace

AbEditableDirControler::AbEditableDirControler(int method)
    : AbDirControler(method)
{
}

// Plain concatenation, so the root must come with its trailing separator. The key is not checked
// here; _getLayoutDir tests it with isPlainName before it builds a path.
QString AbEditableDirControler::_getLayoutPath(const QString& layoutKey) const
{
    return _env().getLayoutDir_(i_idxMethod) + layoutKey;
}

// A new job and its layout share one key, so the key must be free in both stores. The answer has
// three values: taken, free, or none when a test failed, so that an unknown key is not mistaken
// for a free one.
std::optional<bool> AbEditableDirControler::_isKeyTaken(const QString& key)
{
    const std::optional<bool> job = AbDirControler::_isKeyTaken(key);
    if (!job || *job)
        return job;
    {
        // A layout key in the map counts as taken even before its folder exists; independenceJob
        // depends on this. The block ends the lock before the file test.
        QMutexLocker lock(&i_lockLayDir);
        if (i_layDir_m.contains(key))
            return true;
    }
    cmn::BOOLEAN exists;
    if (!FileOperation::isExist(_getLayoutPath(key), exists, handler()))
        return std::nullopt;
    return exists.booleanValue();
}

// ----- layouts -----

std::shared_ptr<LayoutDir> AbEditableDirControler::_getLayoutDir(const QString& layoutKey)
{
    // The key becomes part of a path, so anything that is not a plain folder name is refused
    // before it can touch the map or the disk.
    if (!FileOperation::isPlainName(layoutKey))
        return nullptr;
    QMutexLocker lock(&i_lockLayDir);
    // The lookup inserts a missing key, so asking for a layout also registers it: it is then
    // counted, listed and taken for new keys. The reference points into the map and may be used
    // only under the lock.
    std::shared_ptr<LayoutDir>& slot = i_layDir_m[layoutKey];
    if (!slot)
        slot = std::make_shared<LayoutDir>(_getLayoutPath(layoutKey), i_idxMethod);
    // The pointer is copied out before the lock is released, so the caller's handle stays valid
    // when the map entry is later dropped.
    return slot;
}

std::shared_ptr<LayoutDir> AbEditableDirControler::getLayoutDir(const QString& layoutKey)
{
    return _getLayoutDir(layoutKey);
}

void AbEditableDirControler::_getLayoutDirs()
{
    // Walks a snapshot of the keys, because _getLayoutDir takes the layout lock for each key
    // itself.
    for (const QString& key : getLayoutKeySet())
        _getLayoutDir(key);
}

void AbEditableDirControler::_disposeLayoutDir(const QString& layoutKey)
{
    const std::shared_ptr<LayoutDir> layout = _getLayoutDir(layoutKey);
    if (!layout)
        return;
    // Disposal runs outside the lock. Other holders of this handle keep the same object, now with
    // its contents disposed of.
    layout->disposeAll();
    QMutexLocker lock(&i_lockLayDir);
    // The entry becomes null and is not removed: the layout still exists on disk, stays counted,
    // and gets a fresh handle on the next _getLayoutDir.
    i_layDir_m[layoutKey] = nullptr;
}

void AbEditableDirControler::disposeLayoutDir(const QString& layoutKey)
{
    _disposeLayoutDir(layoutKey);
}

// Drops the handles without calling disposeAll, so a handle still held elsewhere keeps its
// contents. The keys stay.
void AbEditableDirControler::_disposeLayoutDirs()
{
    QMutexLocker lock(&i_lockLayDir);
    for (auto it = i_layDir_m.begin(); it != i_layDir_m.end(); ++it)
        it.value() = nullptr;
}

int AbEditableDirControler::getLayoutCount()
{
    QMutexLocker lock(&i_lockLayDir);
    return int(i_layDir_m.size());
}

QStringList AbEditableDirControler::getLayoutKeySet()
{
    QMutexLocker lock(&i_lockLayDir);
    return i_layDir_m.keys();
}

bool AbEditableDirControler::_listupLayoutDir()
{
    try {
        const std::optional<QStringList> names = FileOperation::getDateDirList(_env().getLayoutDir(i_idxMethod), handler());
        // No list means the folder could not be read, which is a failure; an empty list is a
        // success with no layouts.
        if (!names)
            return false;
        QMutexLocker lock(&i_lockLayDir);
        for (const QString& key : *names) {
            // Known keys keep their handles, so a second listing does not throw away a handle in
            // use. Keys whose folder has gone are not dropped here.
            if (!i_layDir_m.contains(key))
                i_layDir_m.insert(key, nullptr);
        }
        return true;
    } catch (...) {
        return _handle();
    }
}

bool AbEditableDirControler::listupDirs()
{
    // Layouts are listed only after the jobs were listed successfully; a failure of either makes
    // the whole listing fail.
    return AbDirControler::listupDirs() && _listupLayoutDir();
}

void AbEditableDirControler::getDirs()
{
    AbDirControler::getDirs();
    _getLayoutDirs();
}

void AbEditableDirControler::disposeDirs()
{
    AbDirControler::disposeDirs();
    _disposeLayoutDirs();
}

// Deletes a layout whatever jobs still name it, so callers must have settled that first.
// Exceptions pass through to the caller's own try block; removeLayoutDir is the entry that catches
// them.
bool AbEditableDirControler::_removeLayoutFolder(const QString& layoutKey)
{
    const std::shared_ptr<LayoutDir> layout = _getLayoutDir(layoutKey);
    if (!layout)
        return false;
    // The handle is disposed of before its folder is deleted; the local pointer still supplies the
    // path afterwards.
    _disposeLayoutDir(layoutKey);
    // On failure the key stays in the map with a null handle, so it remains taken and the removal
    // can be tried again.
    if (!FileOperation::removePathsLater(layout->getDir(), handler()))
        return false;
    QMutexLocker lock(&i_lockLayDir);
    i_layDir_m.remove(layoutKey);
    return true;
}

bool AbEditableDirControler::removeLayoutDir(const QString& layoutKey)
{
    try {
        return _removeLayoutFolder(layoutKey);
    } catch (...) {
        return _handle();
    }
}

// Searches the attributes of the registered jobs, not the layout's document, so it also works when
// that document is missing. exceptKey is the job that is leaving and must not keep the layout
// alive itself. The walk makes the handles that are not there yet, so its cost grows with the
// number of jobs.
bool AbEditableDirControler::_isLayoutReferenced(const QString& layoutKey, const QString& exceptKey)
{
    for (const QString& key : getJobKeySet()) {
        if (key == exceptKey)
            continue;
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (job && !job->isDisposed() && job->getLayoutDir() == layoutKey)
            return true;
    }
    return false;
}

// Takes one job out of a layout and deletes the layout when it was the last. With jobs A and B, A
// leaving saves the document with B alone; B leaving then brings the count to 0 and the folder
// goes. The job's own attributes are not changed here.
bool AbEditableDirControler::_leaveLayout(JobDir& job, const QString& layoutKey)
{
    const std::shared_ptr<LayoutDir> layout = _getLayoutDir(layoutKey);
    if (!layout)
        return false;
    const std::shared_ptr<XmlLayout> doc = layout->isExistLayoutParam() ? layout->getLayoutParam() : nullptr;
    if (!doc) {
        // Nothing tells which jobs the layout holds: it goes only when no job records it.
        if (_isLayoutReferenced(layoutKey, job.getSubDir()))
            return false;
        return _removeLayoutFolder(layoutKey);
    }
    // The document may have lost the job already, for example after an earlier attempt that
    // stopped halfway; that is no error and the count below still decides.
    if (doc->getJobIndex(job.getSubDir()) >= 0)
        doc->removeJob(job.getSubDir());
    if (doc->queryJobCounts() > 0) {
        // Saved before the disposal, because the change so far exists only in the document held by
        // this handle.
        const bool saved = layout->saveLayoutParam();
        _disposeLayoutDir(layoutKey);
        return saved;
    }
    return _removeLayoutFolder(layoutKey);
}

// Makes a job that changes its layout count as not printed by command, since _isPrinted reads zero
// as no time. A job without a RIP document has nothing to reset and succeeds.
bool AbEditableDirControler::_resetPrintedTime(JobDir& job)
{
    if (!job.isExistRipInfo())
        return true;
    const std::shared_ptr<XmlRip> rip = job.getRipInfo();
    if (!rip)
        return false;
    rip->setTimeCmdPrn(qint64(0));
    return job.saveRipInfo();
}

// ----- creation -----

void AbEditableDirControler::_makeNewFolders(const QString& key, bool& madeJob, bool& madeLayout)
{
    if (!FileOperation::makeDirsRetry(_getJobPath(key), handler()))
        fail(QStringLiteral("job folder %1 not made").arg(_getJobPath(key)));
    // Each flag is set as soon as its folder exists, because fail may leave before the second one:
    // then madeJob is true and madeLayout false, and the caller removes just the job folder.
    madeJob = true;
    if (!FileOperation::makeDirsRetry(_getLayoutPath(key), handler()))
        fail(QStringLiteral("layout folder %1 not made").arg(_getLayoutPath(key)));
    madeLayout = true;
}

// Builds a job and a layout of its own under one key, from copies of the condition's documents.
// Everything before the registration happens on unregistered handles, so the rest of the program
// does not see the job until it is whole.
bool AbEditableDirControler::createJob(int printerNo, const QString& inputPath, cmn::STRING& outKey,
                                       PropCondition& condition, bool forceCopy)
{
    // The reservation counts against the job limit until it is turned into a registration or given
    // back; both ways out below do one of the two.
    const QString key = _reserveCreationKey();
    if (key.isNull())
        return false;
    const QString jobFolder = _getJobPath(key);
    const QString layoutFolder = _getLayoutPath(key);
    bool madeJob = false;
    bool madeLayout = false;
    bool moved = false;
    std::shared_ptr<JobDir> job;
    std::shared_ptr<LayoutDir> layout;
    bool ok = false;
    try {
        // The copies are made before any folder, so a condition with a missing document fails
        // without leaving anything on disk.
        const auto spool = cloneOf(condition.getSpoolInfo(), "spool document");
        const auto edit = cloneOf(condition.getEditParam(), "edit document");
        const auto print = cloneOf(condition.getPrintParam(), "print document");
        const auto area = cloneOf(condition.getAreaParam(), "area document");
        _makeNewFolders(key, madeJob, madeLayout);
        job = std::make_shared<JobDir>(jobFolder, i_idxMethod);
        layout = std::make_shared<LayoutDir>(layoutFolder, i_idxMethod);
        job->setPrinterNo(printerNo);
        if (!FileOperation::makeDirsRetry(job->getWrkDir(), handler())
            || !FileOperation::makeDirsRetry(layout->getWrkDir(), handler()))
            fail(QStringLiteral("work folders of %1 not made").arg(key));
        // Written with the attributes before the input comes in.
        job->setLayoutDir(key);
        // moved tells the clean-up below whether the operator's own file now lies in the job
        // folder and must be saved from deletion.
        if (!_placeInputFile(*job, inputPath, forceCopy, true, moved))
            fail(QStringLiteral("input %1 not placed").arg(inputPath));
        if (!job->saveEditParam(edit))
            fail(QStringLiteral("edit document of %1 not saved").arg(key));
        // Measured after the input is in its final place. _isWholeInput compares this number with
        // the file again when an unfinished job is found at start-up.
        spool->setSpoolFileSize(FileOperation::getFileSize(job->getInputFilePath(), handler()));
        // The date comes from the key, so the document and the folder name tell the same creation
        // time.
        spool->setDate(cmn::TimeCalc::getFolderDate(key));
        if (!job->saveSpoolInfo(spool))
            fail(QStringLiteral("spool document of %1 not saved").arg(key));
        if (!layout->savePrintParam(print) || !layout->saveAreaParam(area))
            fail(QStringLiteral("print or area document of %1 not saved").arg(key));
        const std::shared_ptr<XmlLayout> doc = layout->createLayoutParam();
        if (!doc)
            fail(QStringLiteral("no layout document"));
        job->setLayoutDir(key);
        // Both sides of the tie are written: the layout lists the job here, and the job's
        // attributes name the layout. The other methods look up either side.
        doc->addJob(key);
        if (!layout->saveLayoutParam() || !job->savePropDir())
            fail(QStringLiteral("layout or attributes of %1 not saved").arg(key));
        ok = true;
    } catch (...) {
        // The handler's verdict is not used: without ok the creation is undone and answers false.
        _handle();
    }
    if (!ok) {
        // The path is read before the handle is disposed of. moved can only be true once job has
        // been made, so the pointer is valid here.
        const QString movedTo = moved ? job->getInputFilePath() : QString();
        if (job)
            job->disposeAll();
        if (layout)
            layout->disposeAll();
        // The layout folder holds copies only and is deleted outright, while the job folder goes
        // through _discardNewJobFolder because the operator's file may be in it.
        if (madeLayout)
            FileOperation::removePaths(layoutFolder, handler());
        if (madeJob)
            _discardNewJobFolder(jobFolder, inputPath, movedTo);
        // Released last, so that no other creation can choose the key while its folders are still
        // being cleared away.
        _releaseKey(key);
        return false;
    }
    {
        // The layout enters its map before the job is registered, so whoever finds the job in the
        // registry gets this same layout handle.
        QMutexLocker lock(&i_lockLayDir);
        i_layDir_m.insert(key, layout);
    }
    _registerJob(key, job);
    outKey.setString(key);
    return true;
}

// Copies the job folder and its whole layout folder, then rewrites the copies so that they name
// the new key. The source's documents are only read.
bool AbEditableDirControler::duplicateJob(const QString& key, cmn::STRING& outKey, bool withRipData)
{
    const QString newKey = _reserveCreationKey();
    if (newKey.isNull())
        return false;
    const QString jobFolder = _getJobPath(newKey);
    const QString layoutFolder = _getLayoutPath(newKey);
    bool madeJob = false;
    bool madeLayout = false;
    bool ok = false;
    try {
        const std::shared_ptr<JobDir> source = _getJobDir(key);
        if (!source)
            fail(QStringLiteral("not a job key: %1").arg(key));
        const QString sourceLayout = source->getLayoutDir();
        if (!FileOperation::isPlainName(sourceLayout))
            fail(QStringLiteral("job %1 has no layout").arg(key));
        _makeNewFolders(newKey, madeJob, madeLayout);
        // Without withRipData the files with these two extensions are left out of the copy; the
        // null filter below copies everything.
        const QSet<QString> ripData{XmlRip::getCmykExtension(), XmlRip::getBinExtension()};
        if (!FileOperation::copyDirsRetry(source->getDir(), jobFolder, withRipData ? nullptr : &ripData, handler())
            || !FileOperation::copyDirsRetry(_getLayoutPath(sourceLayout), layoutFolder, handler()))
            fail(QStringLiteral("job %1 not copied").arg(key));
        // Local handles, made after the copying so that they read the copied documents. They are
        // not registered; the null entries below let the first use make fresh ones.
        JobDir job(jobFolder, i_idxMethod);
        LayoutDir layout(layoutFolder, i_idxMethod);
        const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
        const std::shared_ptr<XmlLayout> doc = layout.getLayoutParam();
        // The copied layout still lists the source key. If it does not, there is no position to
        // hand to the new job and the copy is refused.
        if (!spool || !doc || doc->getJobIndex(key) < 0)
            fail(QStringLiteral("documents of the copy of %1 not readable").arg(key));
        spool->setDate(cmn::TimeCalc::getFolderDate(newKey));
        if (!job.saveSpoolInfo())
            fail(QStringLiteral("spool document of %1 not saved").arg(newKey));
        job.setLayoutDir(newKey);
        // The new layout holds the new job alone.
        for (int i = doc->queryJobCounts() - 1; i >= 0; --i) {
            // Runs from the end because a removal shifts the later indexes down. Copying B out of
            // A, B, C removes C at 2, keeps B at 1 and removes A at 0.
            if (doc->getJobDir(i) != key)
                doc->removeJob(doc->getJobDir(i));
        }
        // The remaining position is renamed, not made anew, so the copy keeps the placement of the
        // source.
        doc->getPosition(key).setSubDir(newKey);
        if (!job.savePropDir() || !layout.saveLayoutParam())
            fail(QStringLiteral("attributes or layout of %1 not saved").arg(newKey));
        job.disposeAll();
        layout.disposeAll();
        ok = true;
    } catch (...) {
        _handle();
    }
    if (!ok) {
        // Both folders hold only copies, so they can simply be deleted, unlike the folder of a
        // failed createJob.
        if (madeJob)
            FileOperation::removePaths(jobFolder, handler());
        if (madeLayout)
            FileOperation::removePaths(layoutFolder, handler());
        _releaseKey(newKey);
        return false;
    }
    {
        QMutexLocker lock(&i_lockLayDir);
        i_layDir_m.insert(newKey, nullptr);
    }
    _registerJob(newKey, nullptr);
    outKey.setString(newKey);
    return true;
}

// Imports one layout with all its jobs, or nothing. Answers the new keys in the order of jobPaths,
// so the key at index i belongs to the path at index i.
std::optional<QStringList> AbEditableDirControler::importJob(int printerNo, const QString& layoutPath,
                                                            const QStringList& jobPaths)
{
    // Tested first because the layout takes the first new key, which an empty list would not have.
    if (jobPaths.isEmpty())
        return std::nullopt;
    QStringList madeFolders;
    // The limit and the keys of all jobs at once; the layout takes the first job's key.
    const QStringList newKeys = _reserveCreationKeys(int(jobPaths.size()));
    if (newKeys.isEmpty())
        return std::nullopt;
    const QString layoutKey = newKeys.first();
    bool ok = false;
    try {
        const QString layoutFolder = _getLayoutPath(layoutKey);
        if (!FileOperation::makeDirsRetry(layoutFolder, handler()))
            fail(QStringLiteral("layout folder %1 not made").arg(layoutFolder));
        // Noted before the copying starts, so a folder filled only in part is also removed when
        // the import fails.
        madeFolders.append(layoutFolder);
        if (!FileOperation::copyDirsRetry(layoutPath, layoutFolder, handler()))
            fail(QStringLiteral("layout %1 not copied").arg(layoutPath));
        LayoutDir layout(layoutFolder, i_idxMethod);
        if (!FileOperation::makeDirsRetry(layout.getWrkDir(), handler()))
            fail(QStringLiteral("work folder of %1 not made").arg(layoutFolder));
        // One document serves the whole loop: the positions are renamed in memory and saved once,
        // after the check at the end has passed.
        const std::shared_ptr<XmlLayout> doc = layout.getLayoutParam();
        if (!doc)
            fail(QStringLiteral("no layout document in %1").arg(layoutPath));
        for (qsizetype i = 0; i < jobPaths.size(); ++i) {
            const QString& path = jobPaths.at(i);
            // The last part of the path is the key the job had in its old store: "/a/b/k1" gives
            // "k1". A path without a slash is taken whole, since the index is then -1 and the part
            // starts at 0.
            const QString sourceKey = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            const QString& key = newKeys.at(i);
            const QString jobFolder = _getJobPath(key);
            if (!FileOperation::makeDirsRetry(jobFolder, handler()))
                fail(QStringLiteral("job folder %1 not made").arg(jobFolder));
            madeFolders.append(jobFolder);
            if (!FileOperation::copyDirsRetry(path, jobFolder, handler()))
                fail(QStringLiteral("job %1 not copied").arg(path));
            JobDir job(jobFolder, i_idxMethod);
            job.setPrinterNo(printerNo);
            if (!FileOperation::makeDirsRetry(job.getWrkDir(), handler()))
                fail(QStringLiteral("work folder of %1 not made").arg(jobFolder));
            job.setLayoutDir(layoutKey);
            if (doc->getJobIndex(sourceKey) < 0)
                fail(QStringLiteral("the layout does not hold %1").arg(sourceKey));
            // The position moves from the old key to the new one and no longer answers to the old
            // key for later passes.
            doc->getPosition(sourceKey).setSubDir(key);
            if (!job.savePropDir())
                fail(QStringLiteral("attributes of %1 not saved").arg(key));
            job.disposeAll();
        }
        // The layout may place only the jobs imported with it, each once: a position naming any
        // other job would reach into a job of this store, or into none.
        QSet<QString> placed;
        for (const PositionJob& position : doc->getPositions()) {
            const QString sub = position.getSubDir();
            // If X and Y come in as K1 and K2 but the layout also places Z, Z is not among the new
            // keys and the whole import is refused. placed catches two positions for the same job.
            if (!newKeys.contains(sub) || placed.contains(sub))
                fail(QStringLiteral("the layout %1 places the job %2 that is not imported with it").arg(layoutPath, sub));
            placed.insert(sub);
        }
        if (!layout.saveLayoutParam())
            fail(QStringLiteral("layout %1 not saved").arg(layoutKey));
        layout.disposeAll();
        ok = true;
    } catch (...) {
        _handle();
    }
    if (!ok) {
        // Only folders made by this call are in the list; the folders imported from are not
        // touched.
        for (const QString& folder : madeFolders)
            FileOperation::removePaths(folder, handler());
        for (const QString& key : newKeys)
            _releaseKey(key);
        return std::nullopt;
    }
    {
        QMutexLocker lock(&i_lockLayDir);
        // The layout's key goes in first, before the jobs that name it become visible.
        i_layDir_m.insert(layoutKey, nullptr);
    }
    for (const QString& key : newKeys)
        _registerJob(key, nullptr);
    return newKeys;
}

// ----- moving between layouts -----

bool AbEditableDirControler::compositeJob(const QString& key, const QString& layoutKey)
{
    // Points the job at another layout and takes it out of the old one. Nothing here enters the
    // job in the target layout's document. Whether the old layout goes is decided by the
    // attributes of the other jobs, whereas changeJobsParent goes by the old layout's document.
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !FileOperation::isPlainName(layoutKey))
            fail(QStringLiteral("not a job or layout key: %1 %2").arg(key, layoutKey));
        // Runs before the comparison of the layouts, so the time is reset even when the job
        // already belongs to the target; changeJobsParent compares first.
        if (!_resetPrintedTime(*job))
            return false;
        const QString old = job->getLayoutDir();
        if (old == layoutKey)
            return true;
        job->setLayoutDir(layoutKey);
        if (!job->savePropDir()) {
            // Puts the old name back so that the handle again agrees with the attributes on disk.
            job->setLayoutDir(old);
            return false;
        }
        if (!FileOperation::isPlainName(old))
            return true;
        // The last job has left, so the folder is deleted without looking at its document.
        if (!_isLayoutReferenced(old, key))
            return _removeLayoutFolder(old);
        // Other jobs stay in the old layout: it keeps them, without this one.
        const std::shared_ptr<LayoutDir> layout = _getLayoutDir(old);
        const std::shared_ptr<XmlLayout> doc = layout ? layout->getLayoutParam() : nullptr;
        // Without a document or an entry for this job there is nothing to take out, and the move
        // counts as done.
        if (!doc || doc->getJobIndex(key) < 0)
            return true;
        doc->removeJob(key);
        return layout->saveLayoutParam();
    } catch (...) {
        return _handle();
    }
}

// The move through _leaveLayout: resets the printed time, saves the new layout name in the job,
// then takes the job out of the old layout, which is deleted if it becomes empty. The target
// layout's document is not changed here.
bool AbEditableDirControler::changeJobsParent(const QString& key, const QString& layoutKey)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !FileOperation::isPlainName(layoutKey))
            fail(QStringLiteral("not a job or layout key: %1 %2").arg(key, layoutKey));
        const QString old = job->getLayoutDir();
        if (old == layoutKey)
            return true;
        if (!_resetPrintedTime(*job))
            return false;
        job->setLayoutDir(layoutKey);
        if (!job->savePropDir()) {
            job->setLayoutDir(old);
            return false;
        }
        // A job without an old layout is finished at this point. A false from _leaveLayout does
        // not undo the move, because the new attributes are already saved.
        return !FileOperation::isPlainName(old) || _leaveLayout(*job, old);
    } catch (...) {
        return _handle();
    }
}

// Gives a job a new layout of its own, with copies of the old layout's print and area files and a
// new layout document holding just this job. The old layout loses the job, but its folder stays.
// ok is set only when that last save has worked too.
bool AbEditableDirControler::independenceJob(const QString& key, bool disposeOld)
{
    bool ok = false;
    QString old;
    QString layoutKey;
    bool joined = false;
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            fail(QStringLiteral("not a job key: %1").arg(key));
        old = job->getLayoutDir();
        const std::shared_ptr<LayoutDir> oldLayout = _getLayoutDir(old);
        if (!oldLayout)
            fail(QStringLiteral("job %1 has no layout").arg(key));
        // Only a layout is added, not a job, so the key is reserved without the job limit check
        // that the creations use.
        layoutKey = _reserveNewKey();
        if (layoutKey.isNull())
            fail(QStringLiteral("no layout key"));
        const std::shared_ptr<LayoutDir> layout = _getLayoutDir(layoutKey);
        // The reservation can go now because _getLayoutDir has just entered the key in the layout
        // map, where _isKeyTaken finds it. In the other order another creation could take the key
        // in between.
        _releaseKey(layoutKey);
        if (!FileOperation::makeDirsRetry(layout->getDir(), handler())
            || !FileOperation::makeDirsRetry(layout->getWrkDir(), handler()))
            fail(QStringLiteral("layout folder %1 not made").arg(layoutKey));
        const std::shared_ptr<XmlLayout> doc = layout->createLayoutParam();
        if (!doc)
            fail(QStringLiteral("no layout document"));
        const QString print = XmlPrint::getFileName();
        const QString area = AbXmlArea::getFileName();
        if (!FileOperation::copyFileRetry(FileOperation::child(oldLayout->getDir(), print), FileOperation::child(layout->getDir(), print))
            || !FileOperation::copyFileRetry(FileOperation::child(oldLayout->getDir(), area), FileOperation::child(layout->getDir(), area)))
            fail(QStringLiteral("print settings of %1 not copied").arg(old));
        if (!_resetPrintedTime(*job))
            fail(QStringLiteral("RIP document of %1 not saved").arg(key));
        doc->addJob(key);
        // The new layout is saved before the job points to it, so the saved attributes do not name
        // a layout whose document is not yet written.
        if (!layout->saveLayoutParam())
            fail(QStringLiteral("layout %1 not saved").arg(layoutKey));
        job->setLayoutDir(layoutKey);
        if (!job->savePropDir()) {
            job->setLayoutDir(old);
            fail(QStringLiteral("attributes of %1 not saved").arg(key));
        }
        // From here on the job belongs to the new layout on disk. A later failure concerns the old
        // layout only: the result is false, but the new layout is kept.
        joined = true;
        const std::shared_ptr<XmlLayout> oldDoc = oldLayout->getLayoutParam();
        if (!oldDoc)
            fail(QStringLiteral("layout %1 not readable").arg(old));
        if (oldDoc->getJobIndex(key) >= 0)
            oldDoc->removeJob(key);
        ok = oldLayout->saveLayoutParam();
    } catch (...) {
        _handle();
    }
    if (!joined && !layoutKey.isNull()) {
        // The job stays where it was: the new layout would hold no job.
        if (!_removeLayoutFolder(layoutKey))
            _releaseKey(layoutKey);
    }
    // Done after success and failure alike, so that the next use starts from the saved documents
    // and not from changes left in memory.
    _disposeJobDir(key);
    // disposeOld lets a caller that goes on working with the old layout keep its handle. old may
    // be no usable name when the job had no layout.
    if (disposeOld && FileOperation::isPlainName(old))
        _disposeLayoutDir(old);
    if (joined)
        _disposeLayoutDir(layoutKey);
    return ok;
}

// ----- removal -----

bool AbEditableDirControler::removeJob(const QString& key)
{
    // The job leaves its layout first and its folder is deleted after that, by the base. If the
    // layout step fails, the operator is warned and the folder stays, but the key is still
    // forgotten.
    bool ok = false;
    try {
        // Set before any work, so that the status tells of the removal while it runs.
        _setJobStatus(key, JobStatLiteral::IDX_EXEC_REMOVE);
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            fail(QStringLiteral("not a job key: %1").arg(key));
        // Name and layout are read while the handle still has its contents; the base disposes of
        // it.
        const QString name = job->getInputFileName();
        const QString layoutKey = job->getLayoutDir();
        if (FileOperation::isPlainName(layoutKey) && !_leaveLayout(*job, layoutKey)) {
            dirmessages::warning(dirmessages::DEL_ALL_ERR, name);
        } else {
            // The base forgets the key itself, so this way out does not need the call at the end.
            return AbDirControler::removeJob(key);
        }
    } catch (...) {
        ok = _handle();
    }
    _forgetJob(key);
    return ok;
}

// Takes the job out of its layout while its attributes can still be read, then lets the base move
// the folder away.
bool AbEditableDirControler::removeIncompleteJob(const QString& key)
{
    bool layoutOk = true;
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        const QString layoutKey = job && !job->isDisposed() ? job->getLayoutDir() : QString();
        if (FileOperation::isPlainName(layoutKey))
            layoutOk = _leaveLayout(*job, layoutKey);
    } catch (...) {
        layoutOk = _handle();
    }
    // The base call stands first, so the job folder is moved even when the layout step failed;
    // that failure then only turns the result to false.
    return AbDirControler::removeIncompleteJob(key) && layoutOk;
}

// Tests only that the documents exist, not what is in them. The preview images that isCompleteDir
// demands are not asked for, since a job may stand here before its spool has finished. The
// attributes are tested first because the layout name is read from them.
bool AbEditableDirControler::_hasJobDocuments(JobDir& job)
{
    if (!job.isExistDirProperty() || !job.isExistSpoolInfo() || !job.isExistEditParam())
        return false;
    const QString layoutKey = job.getLayoutDir();
    if (!FileOperation::isPlainName(layoutKey))
        return false;
    const std::shared_ptr<LayoutDir> layout = _getLayoutDir(layoutKey);
    return layout && layout->isExistPrintParam() && layout->isExistLayoutParam() && layout->isExistAreaParam();
}

// Stricter than the base: without a recorded size the input does not count as whole. With 5000
// recorded, a file of 4096 bytes or a missing one, for which QFileInfo gives 0, is refused.
bool AbEditableDirControler::_isWholeInput(JobDir& job)
{
    const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
    const std::optional<qint64> size = spool ? spool->getSpoolFileSize() : std::nullopt;
    return size && *size == QFileInfo(job.getInputFilePath()).size();
}

// Clears away the job's layout along with the job, but spares a layout that other jobs use.
bool AbEditableDirControler::_dropUnfinishedJob(const QString& key)
{
    bool layoutOk = true;
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        QString layoutKey = job && !job->isDisposed() && job->isExistDirProperty() ? job->getLayoutDir() : QString();
        // A job cut short before its attributes were written has its layout under its own key.
        if (!FileOperation::isPlainName(layoutKey))
            layoutKey = key;
        // Asks the disk directly, because _getLayoutDir would enter the key in the map even for a
        // layout that was never made.
        if (QFileInfo(_getLayoutPath(layoutKey)).isDir()) {
            // The job's own layout, named by no other job, is deleted without reading its
            // document, which may not have been written yet. Any other layout is left through
            // _leaveLayout, which keeps it for its remaining jobs.
            if (layoutKey == key && !_isLayoutReferenced(layoutKey, key)) {
                _disposeLayoutDir(layoutKey);
                layoutOk = FileOperation::removePathsLater(_getLayoutPath(layoutKey), handler());
                QMutexLocker lock(&i_lockLayDir);
                i_layDir_m.remove(layoutKey);
            } else if (job) {
                layoutOk = _leaveLayout(*job, layoutKey);
            }
        }
    } catch (...) {
        layoutOk = _handle();
    }
    // The base call stands first, so the job folder is dealt with whatever became of the layout.
    return AbDirControler::_dropUnfinishedJob(key) && layoutOk;
}

// A spool error is handled like an incomplete job, so the layout is left here as well.
bool AbEditableDirControler::removeSpoolErrorJob(const QString& key)
{
    return removeIncompleteJob(key);
}

// ----- RIP data -----

bool AbEditableDirControler::_isExistDataFile(JobDir& job, const QString& baseName, int page, const QString& extension)
{
    // One file with this start and the extension is enough to prove the page's data. A folder that
    // cannot be listed counts as having none.
    const QString prefix = cmn::MessageFormat::format(QString::fromLatin1(PAGE_DATA_PREFIX), baseName, page);
    const std::optional<QStringList> names =
        FileOperation::getFilteredList(job.getDir(), cmn::PrefixExtensionFilenameFilter(prefix, extension), handler());
    return names && !names->isEmpty();
}

// The common test for both kinds of data; binary chooses the base name, the extension and the size
// that belong together.
bool AbEditableDirControler::_isExistPageData(const QString& key, int page, bool binary)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !job->isExistRipInfo())
            return false;
        const std::shared_ptr<XmlRip> rip = job->getRipInfo();
        if (!rip)
            return false;
        const QString base = binary ? rip->getBinaryFileBaseName() : rip->getCmykFileBaseName();
        const QString extension = binary ? XmlRip::getBinExtension() : XmlRip::getCmykExtension();
        const XmlRip::OptLong size = binary ? rip->getBinaryFileSize() : rip->getCmykFileSize();
        // Needs the file on disk and a recorded size other than zero. The size is not kept per
        // page, so it cannot replace the file test, and a missing size counts as 0.
        return _isExistDataFile(*job, base, page, extension) && size.value_or(0) != 0;
    } catch (...) {
        _handle();
        // False whatever the handler's verdict: after an error the data must not be reported as
        // present.
        return false;
    }
}

bool AbEditableDirControler::_isExistBinaryData(const QString& key, int page)
{
    return _isExistPageData(key, page, true);
}

bool AbEditableDirControler::_isExistCmykData(const QString& key, int page)
{
    return _isExistPageData(key, page, false);
}

bool AbEditableDirControler::isExistRipData(const QString& key, int page)
{
    return _isExistRipData(key, page);
}

// Needs both images of the page, the JPEG and the thumbnail. A test that fails counts as a missing
// file.
bool AbEditableDirControler::_isExistPreviewData(JobDir& job, int page)
{
    const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
    if (!spool)
        return false;
    cmn::BOOLEAN exists;
    for (const QString& name : {spool->queryJpegFileName(page), spool->queryThumbnailFileName(page)}) {
        if (!FileOperation::isExist(FileOperation::child(job.getDir(), name), exists, handler()) || !exists.booleanValue())
            return false;
    }
    return true;
}

bool AbEditableDirControler::_isExistPreviewData(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        const std::shared_ptr<XmlSpool> spool = job ? job->getSpoolInfo() : nullptr;
        if (!spool)
            return false;
        // Pages count from 1, so 3 pages ask for six files. With no page count or 0 the loop does
        // not run and the answer is true.
        const int pages = spool->getPages().value_or(0);
        for (int page = 1; page <= pages; ++page) {
            if (!_isExistPreviewData(*job, page))
                return false;
        }
        return true;
    } catch (...) {
        _handle();
        return false;
    }
}

// Deletes the files of one extension and clears the RIP document. The job shows the removing state
// meanwhile and gets its earlier status back at the end, also after an exception.
bool AbEditableDirControler::_removeData(const QString& key, const QString& extension, const char* finishKey,
                                         const char* errorKey)
{
    const qint32 remembered = _getJobStatus(key);
    bool ok = false;
    std::shared_ptr<JobDir> job;
    try {
        _setJobStatus(key, JobStatLiteral::IDX_EXEC_REMOVE);
        job = _getJobDir(key);
        if (!job)
            fail(QStringLiteral("not a job key: %1").arg(key));
        bool documents = true;
        if (job->isExistRipInfo()) {
            const std::shared_ptr<XmlRip> rip = job->getRipInfo();
            if (rip) {
                rip->clearRippedInfo();
                // A failed save does not stop the deletion; it is remembered and makes the result
                // false.
                documents = job->saveRipInfo();
            }
            job->removeTileInfoFiles();
        }
        const std::optional<QStringList> files =
            FileOperation::getFilteredList(job->getDir(), cmn::ExtensionFilenameFilter(extension), handler());
        bool removed = true;
        if (files) {
            // The deletion stands before the && so that a file that cannot go does not keep the
            // others from being deleted.
            for (const QString& name : *files)
                removed = FileOperation::removePathsRetry(FileOperation::child(job->getDir(), name), handler()) && removed;
        }
        // Follows the deletions, so that the disk status is taken with the space already freed.
        DiskStatControler::getInstance()._refreshStatus();
        // The operator is told only when there was something to delete; removing data that does
        // not exist is silent.
        if (files && !files->isEmpty()) {
            const QString name = job->getInputFileName();
            if (removed)
                dirmessages::quietInfo(finishKey, name);
            else
                dirmessages::warning(errorKey, name);
        }
        ok = removed && documents;
    } catch (...) {
        ok = _handle();
    }
    {
        // Test and insert must be one step under the controller lock: a job forgotten in the
        // meantime must not return to the status map. The value goes in directly because
        // _setJobStatus could turn 20 into 26 on a printed job.
        QMutexLocker lock(&i_lock);
        if (i_jobStat_m.contains(key))
            i_jobStat_m.insert(key, remembered);
    }
    // Told after the status is restored, so that the job list does not pick up the passing
    // removing state. There may be no list at all.
    if (job)
        if (const std::shared_ptr<IfJobTabler> tabler = getJobTabler())
            tabler->changeJobStatus(*job);
    return ok;
}

bool AbEditableDirControler::_removeCmykData(const QString& key)
{
    return _removeData(key, XmlRip::getCmykExtension(), dirmessages::DEL_RIP_CMYK_FINISH, dirmessages::DEL_RIP_CMYK_ERR);
}

bool AbEditableDirControler::_removeBinaryData(const QString& key)
{
    return _removeData(key, XmlRip::getBinExtension(), dirmessages::DEL_RIP_BIN_FINISH, dirmessages::DEL_RIP_BIN_ERR);
}

bool AbEditableDirControler::removeCmykData(const QString& key)
{
    return _removeCmykData(key);
}

bool AbEditableDirControler::removeBinaryData(const QString& key)
{
    return _removeBinaryData(key);
}

// Binary data is removed only after the CMYK data went without failure; otherwise the binary files
// stay as they are.
bool AbEditableDirControler::removeRipData(const QString& key)
{
    return removeCmykData(key) && removeBinaryData(key);
}

// The zero test must come first: 0 of 0 pages is "none", although both numbers are equal. 3 of 3
// is "exist" and 1 of 3 is "partial".
qint32 AbEditableDirControler::_rippedState(int ripped, int all)
{
    if (ripped == 0)
        return JobStatLiteral::IDX_RIPPED_NONE;
    return ripped == all ? JobStatLiteral::IDX_RIPPED_EXIST : JobStatLiteral::IDX_RIPPED_PARTIAL;
}

// Counts over the pages of the spool document and looks for each page's data, so the state follows
// the files present. Without a page count the result is "none".
qint32 AbEditableDirControler::_ripStateOfPages(const QString& key, JobDir& job)
{
    const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
    const int pages = spool ? spool->getPages().value_or(0) : 0;
    int ripped = 0;
    for (int page = 1; page <= pages; ++page)
        ripped += _isExistRipData(key, page) ? 1 : 0;
    return _rippedState(ripped, pages);
}

// Asks only for the pages the RIP document lists, whereas _ripStateOfPages goes through all
// spooled pages. A document without a page list answers true.
bool AbEditableDirControler::_isExistRipDataOfListedPages(const QString& key, JobDir& job)
{
    if (!job.isExistRipInfo())
        return false;
    const std::shared_ptr<XmlRip> rip = job.getRipInfo();
    if (!rip)
        return false;
    if (const XmlRip::Pages pages = rip->getPages()) {
        for (qint32 page : *pages) {
            if (!_isExistRipData(key, page))
                return false;
        }
    }
    return true;
}

// ----- checks -----

bool AbEditableDirControler::_isPrinted(const QString& key)
{
    // Either of the two recorded times is enough; a missing time counts as 0. The base takes the
    // choice between status 20 and 26 from this answer, and an error counts as not printed.
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !job->isExistRipInfo())
            return false;
        const std::shared_ptr<XmlRip> rip = job->getRipInfo();
        return rip && (rip->getTimeCmdPrn().value_or(0) != 0 || rip->getTimeRIPnPrn().value_or(0) != 0);
    } catch (...) {
        _handle();
        return false;
    }
}

// Adds to the base test the job's documents, its preview images and the three documents of its
// layout. A false at start-up leads the job to resumeUnfinishedJob.
bool AbEditableDirControler::isCompleteDir(const QString& key)
{
    if (!AbDirControler::isCompleteDir(key))
        return false;
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job->isExistSpoolInfo() || !job->isCurrentCore() || !job->isExistEditParam() || !_isExistPreviewData(key))
            return false;
        // A job without a usable layout name gets a null handle here and is not complete.
        const std::shared_ptr<LayoutDir> layout = _getLayoutDir(job->getLayoutDir());
        if (!layout || !layout->isExistPrintParam() || !layout->isExistLayoutParam() || !layout->isExistAreaParam())
            return false;
        // A missing work folder is made again and does not make the job incomplete; only a failure
        // to make it does.
        return FileOperation::makeDirsRetry(layout->getWrkDir(), handler());
    } catch (...) {
        _handle();
        return false;
    }
}

// ----- printer change -----

void AbEditableDirControler::setDefaultConditionSource(DefaultCondition source)
{
    QMutexLocker lock(&c_conditionLock);
    // Replaces the earlier source; an empty function removes it, and resetJobCondition then fails
    // for want of a condition. The source is called on the thread that resets the job, without
    // this lock.
    c_fnDefaultCondition = std::move(source);
}

// Fits a job to the printer its attributes name, so that number must be set before the call. RIP
// data goes first, then the edit, print, layout and area documents take over the printer's default
// condition. Steps already saved stay when a later one fails.
bool AbEditableDirControler::resetJobCondition(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            fail(QStringLiteral("not a job key: %1").arg(key));
        const int printerNo = job->getPrinterNo();
        if (!removeRipData(key))
            return false;
        if (job->isExistRipInfo()) {
            const std::shared_ptr<XmlRip> rip = job->getRipInfo();
            if (!rip)
                fail(QStringLiteral("RIP document of %1 not readable").arg(key));
            rip->resetForPrinterChange();
            if (!job->saveRipInfo())
                return false;
        }
        // Must follow removeRipData, which puts the earlier status back when it ends and would
        // overwrite the standby state.
        _setJobStatus(key, JobStatLiteral::IDX_JOB_STANDBY);
        const std::shared_ptr<PropCondition> condition = defaultCondition(printerNo, i_idxMethod);
        if (!condition)
            fail(QStringLiteral("printer %1 has no default condition").arg(printerNo));
        const std::shared_ptr<XmlEdit> edit = job->getEditParam();
        const std::shared_ptr<XmlEdit> defaultEdit = condition->getEditParam();
        if (!edit || !defaultEdit)
            fail(QStringLiteral("edit documents of %1 not readable").arg(key));
        // The copy runs from the default condition into the job's document, which is the one saved
        // below. The printer number is set after it, so that the copied values cannot replace it.
        defaultEdit->copyForPrinterChange(edit.get());
        edit->setPrinter(printerNo);
        if (!job->saveEditParam())
            return false;

        const std::shared_ptr<LayoutDir> layout = _getLayoutDir(job->getLayoutDir());
        if (!layout)
            fail(QStringLiteral("job %1 has no layout").arg(key));
        // Brings one settings file of the condition into the layout folder. Equal files are left
        // alone and count as success; a comparison that fails ends the reset.
        const auto takeOver = [&](const QString& fileName) {
            const QString mine = FileOperation::child(layout->getDir(), fileName);
            const QString theirs = FileOperation::child(condition->getDir(), fileName);
            cmn::BOOLEAN same;
            if (!FileOperation::compareFile(mine, theirs, same, handler()))
                return false;
            return same.booleanValue() || FileOperation::copyFileGcRetry(theirs, mine);
        };
        if (!takeOver(XmlPrint::getFileName()))
            return false;
        // The file may have been replaced underneath the handle, so the document held in memory is
        // dropped and read again before the printer is set.
        layout->disposePrintParam();
        if (const std::shared_ptr<XmlPrint> print = layout->getPrintParam())
            print->setPrinter(printerNo);
        const std::shared_ptr<XmlLayout> doc = layout->getLayoutParam();
        if (!doc)
            fail(QStringLiteral("layout of %1 not readable").arg(key));
        doc->initForPrinterChange();
        if (!layout->saveLayoutParam() || !takeOver(AbXmlArea::getFileName()))
            return false;
        // As with the print document, the old area document must go from memory before the new
        // file is read.
        layout->disposeAreaParam();
        if (const std::shared_ptr<AbXmlArea> area = layout->getAreaParam())
            area->setPrinter(printerNo);
        return true;
    } catch (...) {
        return _handle();
    }
}

} // namespace rip
