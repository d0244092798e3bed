/*
 * Restores job archives one after another: it lists the entries, checks the disk, extracts into a
 * temporary folder, checks the jobs and imports them into the job store of their method.
 * restoreJob drives the run; _restoreArchive takes one archive through the steps, and an Archive
 * record carries what one step finds to the next. Editable methods are imported layout by layout,
 * followed by their adjustment files, the others job by job. Next::Stop or an exception out of
 * _restoreArchive ends the run, Next::Archive goes on. i_bRefused gathers refused jobs over the
 * run and makes its result a failure.
 */
#include "rip/restore/RestoreProcessor.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/LONG.h"
#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/adjust/AbAdjustControler.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/CutControler.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/adjust/SpColorAdjustControler.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/db/ProfileUtil.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/io/ZipUtil.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/literal/LiteralText.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropBackupJob.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/unit/UnitUtil.h"
#include "rip/versionup/VersionUpProcessor.h"

#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

namespace rip {

namespace {

using cmn::ExceptionUtil;

// Covers creation and disposal of the instance only; runs are kept apart by the instance's own
// i_lock.
QMutex c_lock;
std::unique_ptr<RestoreProcessor> c_snglThis;

constexpr QChar SEP = QLatin1Char('/');

QString L(const char* s) { return QString::fromLatin1(s); }

QString text(const char* key) { return MsgLocalizer::getInstance().getString(L(key)); }
QString text(const char* key, const QVariant& a) { return MsgLocalizer::getInstance().getFormatString(L(key), a); }
QString text(const char* key, const QVariant& a, const QVariant& b)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), a, b);
}

cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

const XmlEnv& env()
{
    const XmlEnv* e = XmlEnv::getInstance();
    // The dereference below relies on abnormalReturn leaving by an exception. Callers can
    // therefore use the reference without a test of their own.
    if (e == nullptr)
        ExceptionUtil::abnormalReturn(QStringLiteral("No environment document."));
    return *e;
}

AbModelControler& models()
{
    AbModelControler* m = Controlers::getModelControler();
    if (m == nullptr)
        ExceptionUtil::abnormalReturn(QStringLiteral("No model controller."));
    return *m;
}

// Folder names as the archive writes them ("Jobs", "Org", "Layout", "Profile", ...).
QString lowerPrefix(const QStringList& levels) { return levels.join(SEP).toLower() + SEP; }

// A path below a root from a normalised relative name; null when the name could leave it.
QString childOf(const QString& root, const QString& relative)
{
    // A null result means the name was rejected, and a name ending with the separator is a folder,
    // not a file. Otherwise root "/opt/rip" and name "Adj/a.xml" give "/opt/rip/Adj/a.xml".
    // Callers have to test for null before they copy.
    const QString n = ZipUtil::normalizeEntryName(relative);
    if (n.isNull() || n.endsWith(SEP))
        return QString();
    return root + SEP + n;
}

// The method of a method folder name ("Cl", "Ap", "Rp", "Vx"), letters compared without case;
// -1 for any other name.
int methodOf(const QString& desc)
{
    // The upper bound is included. A method with an index outside this range would not be
    // recognised in an archive.
    for (int m = MethodLiteral::IDX_COLOR; m <= MethodLiteral::IDX_VXL; ++m) {
        if (MethodLiteral::getMethodDesc(m).compare(desc, Qt::CaseInsensitive) == 0)
            return m;
    }
    return -1;
}

} // namespace

RestoreProcessor& RestoreProcessor::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new RestoreProcessor());
    return *c_snglThis;
}

void RestoreProcessor::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

// Called back while an archive is extracted, since extractArchive is given this object. The first
// call ends the indeterminate progress display; later ones find it ended and only move the value.
void RestoreProcessor::notifyPercentChanged(qint32 percent)
{
    IfMainWindow& win = MainWindow::getIfMainWindow();
    if (win.isProgressIndeterminate())
        win.stopProgress();
    win.setProgress(percent);
    _refreshDisk();
}

// A failure to refresh the disk figures goes to the handler and no further, so it cannot end a
// restore.
void RestoreProcessor::_refreshDisk()
{
    try {
        DiskStatControler::getInstance()._refreshStatus();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool RestoreProcessor::_isDeleteTmp()
{
    const QString key = L(PropAppValue::DELETE_TMP_AFTER_RESTORE);
    const PropAppValue& values = PropAppValue::getInstance();
    // A missing key counts as yes: the temporary folders are kept only if the key is there and
    // reads false.
    return !values.containsKey(key) || values.getBoolean(key);
}

void RestoreProcessor::_removeTmpDir(const QString& dir, IfMainWindow& win)
{
    win.showQuietInfo(text(KEY_REMOVING, dir));
    FileOperation::removePathsLater(dir, handler());
    _refreshDisk();
}

// --- the run

bool RestoreProcessor::restoreJob(int /*printerNo*/, const QStringList& archivePaths, bool restoreRipData)
{
    // Held for the whole run, so a second caller waits until the first has finished. i_bRefused
    // can therefore be reset for each run.
    QMutexLocker guard(&i_lock);
    IfMainWindow& win = MainWindow::getIfMainWindow();
    AppStat::getInstance().setJobRestoring(true);
    win.setWindowEnabled(false);
    QSet<QString> excluded;
    // Files with these two extensions are left out of the extraction when the RIP data are not
    // wanted; the empty set leaves nothing out.
    if (!restoreRipData)
        excluded = {XmlRip::getCmykExtension(), XmlRip::getBinExtension()};
    // Folders still to be removed at the end. _restoreArchive adds its folder and strikes it off
    // again after removing it, so with deletion on, what remains here belongs to an archive that
    // ended with an exception.
    QStringList tmpDirs;
    bool normal = true;
    i_bRefused = false;
    try {
        for (const QString& path : archivePaths) {
            if (_restoreArchive(path, excluded, tmpDirs, win) == Next::Stop)
                break;
        }
    } catch (...) {
        // The remaining archives are not tried after an exception, but the tidying below still
        // takes place.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        normal = false;
    }
    // One refused job makes the run a failure, even if others beside it were restored.
    normal = normal && !i_bRefused;
    // A try block of its own, so that trouble with the folders or the messages cannot skip endWork
    // and the reset of the restoring state below.
    try {
        win.startProgress();
        if (_isDeleteTmp()) {
            for (const QString& dir : std::as_const(tmpDirs))
                _removeTmpDir(dir, win);
        }
        if (normal)
            win.showInfo(text(KEY_SUCCESS));
        else
            win.showWarning(text(KEY_FAILED));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    win.endWork();
    AppStat::getInstance().setJobRestoring(false);
    return normal;
}

// Takes one archive from examination to the removal of its folder. Trouble that concerns this
// archive alone is reported and gives Next::Archive. A full job store or a failed check of the
// work space gives Next::Stop, because the next archive would meet the same. Unexpected states
// leave through abnormalReturn and end the run in restoreJob.
RestoreProcessor::Next RestoreProcessor::_restoreArchive(const QString& path, const QSet<QString>& excluded,
                                                         QStringList& tmpDirs, IfMainWindow& win)
{
    const XmlEnv& e = env();
    Archive a;
    a.path = path;
    a.name = QFileInfo(path).fileName();
    // Split at the last point: "jobs.v2.bak" gives the base "jobs.v2" and the extension "bak".
    // Without a point the whole name is the base and the extension is null.
    const qsizetype dot = a.name.lastIndexOf(QLatin1Char('.'));
    a.base = dot < 0 ? a.name : a.name.left(dot);
    a.extension = dot < 0 ? QString() : a.name.mid(dot + 1);

    // Examine.
    win.startProgress();
    win.showQuietInfo(text(KEY_EXAMINING, a.name));
    cmn::LONG total;
    // Fills the entry list from which the later steps work; _restoreProfiles and
    // _restoreAdjustFiles take their own entries off it.
    if (!ZipUtil::getArchiveInfo(path, a.entries, total, handler())) {
        win.showWarning(text(KEY_EXAMINE, a.name));
        return Next::Archive;
    }
    a.total = total.longValue();
    if (!_listJobFolders(a)) {
        win.showWarning(text(KEY_EXAMINE, a.name));
        return Next::Archive;
    }
    // An archive without job folders is left here, before anything is written to disk.
    if (a.jobs.empty())
        return Next::Archive;
    // The method is known by now: _listJobFolders sets it before it adds the first job, and a.jobs
    // is not empty.
    const bool editable = MethodLiteral::isEditable(a.method);
    if (editable && !_listLayoutFolders(a)) {
        win.showWarning(text(KEY_EXAMINE, a.name));
        return Next::Archive;
    }

    // Extract into a folder of its own.
    win.showQuietInfo(text(KEY_ARCV_INFO, QVariant(qint64(a.jobs.size())),
                           QVariant(UnitUtil::getFileSizeString(static_cast<double>(a.total)))));
    // Has to come before the extraction, which is the first step to need the space.
    if (!_hasRoomFor(a, win))
        return Next::Archive;
    win.showQuietInfo(text(KEY_EXTRACTING, a.name));
    if (!FileOperation::makeDirs(e.queryTmpDir(), handler()))
        ExceptionUtil::abnormalReturn(QStringLiteral("No Tmp folder."));
    {
        // QTemporaryDir makes the folder name unique, so two archives with the same base name do
        // not share a folder.
        QTemporaryDir tmp(e.queryTmpDir_() + cmn::MessageFormat::format(L(PTN_TMP_FOLDER), a.base));
        if (!tmp.isValid())
            ExceptionUtil::abnormalReturn(QStringLiteral("No temporary folder for %1: %2").arg(a.name, tmp.errorString()));
        // Otherwise the folder would be deleted at the end of this block, before the extraction
        // that fills it.
        tmp.setAutoRemove(false);
        a.tmpDir = tmp.path();
    }
    // Noted at once, so that restoreJob can still remove the folder if a step below throws.
    tmpDirs << a.tmpDir;
    // Removes the folder as soon as the archive is finished and strikes it off the list, so the
    // end of the run does not remove it a second time. This frees the space before the next
    // archive is examined.
    const auto removeNow = [&] {
        if (_isDeleteTmp()) {
            win.startProgress();
            _refreshDisk();
            _removeTmpDir(a.tmpDir, win);
            tmpDirs.removeAll(a.tmpDir);
        }
        _refreshDisk();
    };
    if (!ZipUtil::extractArchive(path, a.tmpDir, excluded, a.total, this, handler())) {
        win.showWarning(text(KEY_EXTRACT, a.name));
        removeNow();
        return Next::Archive;
    }

    win.startProgress();
    // Comes before the first import: an archive of a newer program throws here, and none of its
    // jobs has been restored.
    _checkRestorable(a, win);

    Next next = Next::Archive;
    if (editable) {
        // A profile that is not installed holds back the whole archive; its jobs are not imported.
        if (!_restoreProfiles(a, win)) {
            removeNow();
            return Next::Archive;
        }
        // Fills a.layoutJobs, which the loop below walks. It has to follow the extraction because
        // it reads the attributes of the extracted jobs.
        if (!_matchJobsToLayouts(a, win)) {
            win.showWarning(text(KEY_EXAMINE, a.name));
            removeNow();
            return Next::Archive;
        }
        win.stopProgress();
        win.clearProgress();
        auto* store = dynamic_cast<AbEditableDirControler*>(ClassUtil::getDirControlerInstance(a.method));
        if (store == nullptr)
            ExceptionUtil::abnormalReturn(QStringLiteral("No job store of method %1.").arg(a.method));
        int restored = 0;
        int lastPrinter = -1;
        for (const auto& [layout, jobPaths] : a.layoutJobs) {
            // importJob takes all jobs of a layout in one call, so the count is checked for the
            // layout as a whole. If the limit were 100 with 97 jobs present, a layout of three
            // would still be taken, while one of four would make 101 and stop the run.
            if (store->getJobCount() + int(jobPaths.size()) > MAX_JOBS) {
                win.showWarning(text(KEY_MAX_OVER));
                next = Next::Stop;
                break;
            }
            bool goOn = true;
            int printerNo = -1;
            const int n = _restoreEditableJob(*store, a, layout, restored, int(a.jobs.size()), goOn, printerNo, win);
            // Keeps the printer of the last layout that brought in a job; the adjustment files
            // below go by this printer.
            if (n > 0) {
                restored += n;
                lastPrinter = printerNo;
            }
            if (!goOn) {
                next = Next::Stop;
                break;
            }
        }
        // Adjustment files are offered only if at least one job of the archive was restored.
        if (restored > 0)
            _restoreAdjustFiles(a, lastPrinter, win);
    } else {
        win.stopProgress();
        win.clearProgress();
        AbDirControler* store = ClassUtil::getDirControlerInstance(a.method);
        if (store == nullptr)
            ExceptionUtil::abnormalReturn(QStringLiteral("No job store of method %1.").arg(a.method));
        qint64 done = 0;
        for (const auto& [job, folder] : a.jobs) {
            // Counted up before the work, so the display names the job under way: the second of
            // four jobs shows 2 of 4.
            win.setProgressIfLarger(++done, qint64(a.jobs.size()));
            if (!DiskStatControler::getInstance().checkWorkSpace()) {
                next = Next::Stop;
                break;
            }
            // Asked again for each job, since each import before it has added to the store.
            if (!store->checkJobCount()) {
                win.showWarning(text(KEY_MAX_OVER));
                next = Next::Stop;
                break;
            }
            // A job that fails ends the loop for this archive, but next stays Next::Archive and
            // the run goes on.
            if (!_restoreVxlJob(*store, a, job, win))
                break;
        }
    }
    removeNow();
    return next;
}

// --- examination

bool RestoreProcessor::_listJobFolders(Archive& a)
{
    // Entries are compared in lower case, but names and folders are cut from the entry as written,
    // because the extracted files carry the archive's own spelling.
    const QString org = lowerPrefix({env().getJobRootPrefix(), env().getOrgDirPrefix()});
    for (const QString& entry : a.entries) {
        if (!entry.toLower().startsWith(org))
            continue;
        const QString rest = entry.mid(org.size());
        // A file directly in this folder belongs to no method folder.
        if (!rest.contains(SEP))
            continue;
        // The first entry inside a method folder settles the method for the whole archive. An
        // unknown folder name there fails the examination; entries of another method met later are
        // skipped by the prefix test below.
        if (a.method < 0) {
            a.method = methodOf(rest.section(SEP, 0, 0));
            if (a.method < 0)
                return false;
        }
        const QString methodPrefix = org + MethodLiteral::getMethodDesc(a.method).toLower() + SEP;
        if (!entry.toLower().startsWith(methodPrefix))
            continue;
        const QString inner = entry.mid(methodPrefix.size());
        // A job folder holds the entry: a file directly below the method folder is none.
        const qsizetype cut = inner.indexOf(SEP);
        if (cut <= 0)
            continue;
        const QString job = inner.left(cut);
        // For "Jobs/Org/Cl/j1/a.dat" the prefix "jobs/org/cl/" has 12 characters and cut is 2, so
        // job "j1" gets the folder "Jobs/Org/Cl/j1". Further entries of j1 add nothing.
        if (a.jobs.count(job) == 0)
            a.jobs.emplace(job, entry.left(methodPrefix.size() + cut));
    }
    return true;
}

bool RestoreProcessor::_listLayoutFolders(Archive& a)
{
    // Layout folders are found like the job folders, but the method is already fixed and only its
    // own folder is searched.
    const QString prefix = lowerPrefix({env().getJobRootPrefix(), env().getLayoutDirPrefix(),
                                        MethodLiteral::getMethodDesc(a.method)});
    for (const QString& entry : a.entries) {
        if (!entry.toLower().startsWith(prefix))
            continue;
        const QString inner = entry.mid(prefix.size());
        const qsizetype cut = inner.indexOf(SEP);
        if (cut <= 0)
            continue;
        const QString layout = inner.left(cut);
        if (a.layouts.count(layout) == 0) {
            a.layouts.emplace(layout, entry.left(prefix.size() + cut));
            // Every layout starts with an empty job list, which _matchJobsToLayouts fills. Its
            // lookup depends on the key being here.
            a.layoutJobs.emplace(layout, QStringList());
        }
    }
    return true;
}

bool RestoreProcessor::_hasRoomFor(const Archive& a, IfMainWindow& win)
{
    const XmlEnv& e = env();
    const qint64 keep = e.queryDiskKeepByte();
    DiskStatControler::Figures tmp, jobs;
    const bool tmpKnown = DiskStatControler::measureFolder(e.queryTmpDir(), tmp);
    const bool jobsKnown = DiskStatControler::measureFolder(e.getJobRootDirectory(), jobs);
    bool room = true;
    // On one volume the extracted copy and the imported jobs lie side by side, so twice the total
    // is needed: 3 GB of files need 6 GB beyond the reserve.
    if (tmpKnown && jobsKnown && tmp.mountPoint == jobs.mountPoint) {
        room = jobs.free - keep >= 2 * a.total;
    } else {
        // On separate volumes each side needs the total once, and the reserve counts only for the
        // job folder. A folder that could not be measured is taken to have room.
        room = (!tmpKnown || tmp.free >= a.total) && (!jobsKnown || jobs.free - keep >= a.total);
    }
    if (!room)
        win.showWarning(text(KEY_CAPACITY, UnitUtil::getFileSizeString(static_cast<double>(2 * a.total))));
    return room;
}

bool RestoreProcessor::_matchJobsToLayouts(Archive& a, IfMainWindow& win)
{
    QStringList refused;
    for (const auto& [job, folder] : a.jobs) {
        // a.jobs holds folders relative to the archive; from here on the jobs are known by their
        // full extracted path.
        const QString path = a.tmpDir + SEP + folder;
        // A job whose attributes would be refused is not restored; read as it stands it would
        // come back with defaults in place of what was refused.
        if (!PropJobDir::isSoundFile(path) || !_confineInput(path, a.method)) {
            refused << job;
            win.showWarning(text(KEY_JOB, job));
            i_bRefused = true;
            continue;
        }
        // Opened only after _confineInput, which works on the same folder with a JobDir of its own
        // and may have saved changed attributes.
        JobDir dir(path, a.method);
        const QString layout = dir.getLayoutDir();
        dir.disposeAll();
        const auto it = a.layoutJobs.find(layout);
        // A job that names a layout the archive does not hold fails the archive as a whole, not
        // just that job.
        if (it == a.layoutJobs.end())
            return false;
        it->second << path;
    }
    // Has to run before the loop below, because it empties the job lists of damaged layouts and
    // leaves their removal to that loop.
    _dropDamagedLayouts(a, refused, win);
    // Layouts without a job of the archive are not restored.
    for (auto it = a.layoutJobs.begin(); it != a.layoutJobs.end();) {
        // erase returns the next element, and the old iterator is no longer valid, so only the
        // other branch advances.
        if (it->second.isEmpty())
            it = a.layoutJobs.erase(it);
        else
            ++it;
    }
    return true;
}

// Positions and remaining jobs of a layout have to match one to one. Jobs j1 and j2 pass with the
// positions j1, j2. They fail with j1 alone, with j1 twice, or with an additional j3. A refused
// job is no longer in the list, so its position fails the layout for the jobs beside it. A layout
// that cannot be read fails too.
void RestoreProcessor::_dropDamagedLayouts(Archive& a, const QStringList& refusedJobs, IfMainWindow& win)
{
    for (auto& [layout, jobPaths] : a.layoutJobs) {
        if (jobPaths.isEmpty())
            continue;
        QStringList names;
        // The job's folder name is what a position gives as its sub-folder.
        for (const QString& path : std::as_const(jobPaths))
            names << path.mid(path.lastIndexOf(SEP) + 1);
        bool sound = true;
        {
            LayoutDir dir(a.tmpDir + SEP + a.layouts.at(layout), a.method);
            const std::shared_ptr<XmlLayout> doc = dir.getLayoutParam();
            QSet<QString> placed;
            if (!doc) {
                sound = false;
            } else {
                for (const PositionJob& position : doc->getPositions()) {
                    const QString sub = position.getSubDir();
                    if (!names.contains(sub) || placed.contains(sub)) {
                        sound = false;
                        break;
                    }
                    placed.insert(sub);
                }
                // Every job of the layout has its place in it.
                sound = sound && placed.size() == names.size();
            }
            dir.disposeAll();
        }
        if (sound)
            continue;
        // A job refused on its own was reported already; its layout's others fail with it.
        QStringList others;
        for (const QString& name : std::as_const(names))
            if (!refusedJobs.contains(name))
                others << name;
        if (!others.isEmpty())
            win.showWarning(text(KEY_JOB, others.join(QStringLiteral(", "))));
        i_bRefused = true;
        // Emptied but not erased, because this loop is still walking the map.
        jobPaths.clear();
    }
}

// Ties a job's input to its own folder before anything imports it. False means that the job is to
// be refused: its file name is not a plain name, or the changed attributes could not be saved. An
// empty file name is not refused for its name.
bool RestoreProcessor::_confineInput(const QString& jobFolder, int method)
{
    JobDir dir(jobFolder, method);
    const QString file = dir.getFileName();
    bool ok = true;
    if (!file.isEmpty() && !FileOperation::isPlainName(file)) {
        ok = false;
    } else if (dir.isDirectReadedJob()) {
        // The backup brings every input into its job folder, so a restored job reads its input
        // there: a folder named by the archive is a file elsewhere on this machine (or, once the
        // job is imported, in the temporary folder that goes at the end of the run).
        dir.setInputFilePath(FileOperation::child(jobFolder, file));
        // The change has to reach the folder itself, because later steps open it with JobDir
        // objects of their own.
        ok = dir.savePropDir();
    }
    dir.disposeAll();
    return ok;
}

// Warns and throws if the archive's info file says that this program cannot restore it. An archive
// without that file, or with an extension other than the backup extension, passes.
void RestoreProcessor::_checkRestorable(const Archive& a, IfMainWindow& win)
{
    // The info file is searched for in lower case but opened under the name the archive uses,
    // which matters on file systems that tell upper from lower case.
    const QString info = lowerPrefix({L(XmlEnv::SUB_FOLDER_TMP)}) + PropBackupJob::getFileName().toLower();
    QString found;
    for (const QString& entry : a.entries) {
        if (entry.toLower() == info) {
            found = entry;
            break;
        }
    }
    if (found.isNull() || !QFileInfo(a.tmpDir + SEP + found).isFile())
        return;
    if (a.extension.compare(ArchiveLiteral::getBackupJobExtension(), Qt::CaseInsensitive) != 0)
        return;
    // The attributes are opened by the folder that holds the info file, not by the file's own
    // path.
    const PropBackupJob attributes(QFileInfo(a.tmpDir + SEP + found).path());
    if (attributes.isRestorable())
        return;
    const QString product = PropVersion::getInstance().getProductName();
    win.showWarning(MsgIssue::concat(
        text(KEY_NEW_VER_1, product),
        text(KEY_NEW_VER_2, product, attributes.getString(L(PropBackupJob::RESTORABLE_PRODUCT_VERSION)))));
    ExceptionUtil::abnormalReturn(QStringLiteral("The archive %1 is of a newer program version.").arg(a.name));
}

// --- profiles

bool RestoreProcessor::_restoreProfiles(Archive& a, IfMainWindow& win)
{
    // Returns false if a profile of the archive is not installed. Profile entries leave a.entries
    // on the way, whether needed or not.
    const XmlEnv& e = env();
    const QString profile = lowerPrefix({L(XmlEnv::SUB_FOLDER_PROFILE)});
    const QString input = lowerPrefix({L(XmlEnv::SUB_FOLDER_INPUT_PROFILE)});
    const QString device = lowerPrefix({L(XmlEnv::SUB_FOLDER_DEV_PROFILE)});
    bool anyMissing = false;
    for (auto it = a.entries.begin(); it != a.entries.end();) {
        const QString entry = *it;
        const QString lower = entry.toLower();
        if (!lower.startsWith(profile)) {
            ++it;
            continue;
        }
        // The iterator already stands on the next entry after this, so the loop has no step of its
        // own.
        it = a.entries.erase(it);
        if (entry.endsWith(SEP))
            continue;
        const QString file = entry.section(SEP, -1);
        bool installed;
        // The folder decides which set of installed profiles is asked; a profile below neither
        // folder is ignored.
        if (lower.startsWith(input))
            installed = ProfileUtil::isExistInputProfile(file);
        else if (lower.startsWith(device))
            installed = ProfileUtil::isExistDeviceProfile(file);
        else
            continue;
        if (installed)
            continue;
        // The copy goes below the Tmp folder itself, not into a.tmpDir, which the caller gives up
        // once this method returns false. The advice below can then name a file that is still
        // there.
        const QString target = childOf(e.queryTmpDir(), entry);
        if (target.isNull() || !FileOperation::copyFileRetry(a.tmpDir + SEP + entry, target))
            ExceptionUtil::abnormalReturn(QStringLiteral("The profile %1 was not copied.").arg(entry));
        // The general warning and advice appear once, before the first missing profile; after that
        // each profile adds one line with its path.
        if (!anyMissing) {
            win.showWarning(text(KEY_NO_PROFILE));
            win.showAdvice(text(KEY_PROFILE, PropVersion::getInstance().getProductName()));
            anyMissing = true;
        }
        win.showAdvice(cmn::MessageFormat::format(L(PTN_MISSING_PROFILE), target));
    }
    return !anyMissing;
}

// --- jobs

RestoreProcessor::Target RestoreProcessor::_targetOf(const QString& jobFolder, int method)
{
    Target t;
    JobDir dir(jobFolder, method);
    const PropJobDir& prop = dir.getPropDir();
    const QString code = prop.getString(L(PropJobDir::MODEL_CODE));
    const QString subCode = prop.getString(L(PropJobDir::MODEL_SUB_CODE));
    const QString innerCode = prop.getString(L(PropJobDir::MODEL_INNER_CODE));
    // The three codes are copies, so they outlive the disposal; prop refers into dir and must not
    // be used after this.
    dir.disposeAll();
    AbModelControler& m = models();
    t.modelName = m.getModelName(code, subCode, innerCode);
    // A negative number means that no printer fits the model. Callers test for it before the
    // import and warn with the model name.
    t.printerNo = m.getFirstPrinterNo(code, subCode, innerCode);
    if (t.printerNo >= 0) {
        if (const std::shared_ptr<PrinterEnv> printer = m.getPrinter(t.printerNo))
            t.printerName = printer->getPrinterName();
    }
    // A model the database does not list is named by its codes.
    if (t.modelName.isEmpty())
        t.modelName = code + subCode;
    return t;
}

QString RestoreProcessor::_displayName(const QString& inputName, const QString& key, const QString& modelName)
{
    // A job without an input file name is shown by its key, and without a model name the pattern
    // is not applied.
    const QString name = inputName.isEmpty() ? key : inputName;
    return modelName.isEmpty() ? name : cmn::MessageFormat::format(L(PTN_JOB_NAME), name, modelName);
}

// Imports one layout with its jobs and returns how many were taken into the job table. goOn turns
// false only when the run has to stop for want of space or of room in the store; a layout without
// a printer returns 0 and leaves it true. Exceptions end here, so one bad layout does not keep the
// caller from the next.
int RestoreProcessor::_restoreEditableJob(AbEditableDirControler& store, const Archive& a, const QString& layout,
                                          int before, int jobCount, bool& goOn, int& printerNo, IfMainWindow& win)
{
    goOn = true;
    int restored = 0;
    try {
        if (!DiskStatControler::getInstance().checkWorkSpace()) {
            goOn = false;
            return 0;
        }
        if (!store.checkJobCount()) {
            win.showWarning(text(KEY_MAX_OVER));
            goOn = false;
            return 0;
        }
        const QStringList& jobPaths = a.layoutJobs.at(layout);
        // The first job stands for the whole layout: its model chooses the printer for all of
        // them. The list is not empty, because _matchJobsToLayouts has removed layouts without
        // jobs.
        const Target target = _targetOf(jobPaths.first(), a.method);
        if (target.printerNo < 0) {
            win.showWarning(text(KEY_NO_PRN, target.modelName));
            return 0;
        }
        const std::optional<QStringList> keys =
            store.importJob(target.printerNo, a.tmpDir + SEP + a.layouts.at(layout), jobPaths);
        // Nothing was imported, so there is nothing to show or to upgrade.
        if (!keys || keys->isEmpty())
            return 0;
        const std::shared_ptr<IfJobTabler> tabler = AbDirControler::getJobTabler();
        QString layoutKey;
        int position = 0;
        for (const QString& key : *keys) {
            // Counts on from the jobs restored with earlier layouts: with three before, the second
            // key here shows 5 of jobCount.
            win.setProgressIfLarger(before + ++position, jobCount);
            const std::shared_ptr<JobDir> job = store.getJobDir(key);
            if (!job)
                continue;
            const QString name = _displayName(job->getInputFileName(), key, target.modelName);
            // Without a job table there is nothing that could turn the job down, so it counts as
            // restored.
            const bool added = !tabler || tabler->addJob(*job);
            if (added) {
                win.showQuietInfo(cmn::MessageFormat::format(L(PTN_JOB_RESTORED), text(KEY_JOB_RESTORED, name),
                                                             target.printerName));
                ++restored;
                // The layout key is read from the imported job, since the upgrade below works on
                // the store and not on the extracted folder. One key is enough, as the jobs came
                // in with a single layout.
                if (layoutKey.isNull())
                    layoutKey = job->getLayoutDir();
            } else {
                win.showWarning(text(KEY_JOB, name));
            }
            // Gives back what getJobDir opened, for added jobs and for those turned down.
            store.disposeJobDir(key);
        }
        // If no job was added, the key is still null and no layout is upgraded.
        if (!layoutKey.isNull())
            VersionUpProcessor::getInstance().upgradeRestoreLayout(layoutKey, store);
        printerNo = target.printerNo;
        return restored;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return restored;
    }
}

// Imports a single job; false tells the caller to leave the remaining jobs of the archive.
// Exceptions, those of abnormalReturn included, end in the catch block as a warning. That warning
// uses the job's folder name until the imported job can be read, then the display name.
bool RestoreProcessor::_restoreVxlJob(AbDirControler& store, const Archive& a, const QString& jobName,
                                      IfMainWindow& win)
{
    const QString folder = a.tmpDir + SEP + a.jobs.at(jobName);
    QString name = jobName;
    try {
        // These jobs do not pass through _matchJobsToLayouts, so the same two checks are made
        // here, again before the import.
        if (!PropJobDir::isSoundFile(folder) || !_confineInput(folder, a.method)) {
            // Set before the throw: the exception is caught in this method, so without the flag
            // restoreJob would not learn of the refusal.
            i_bRefused = true;
            ExceptionUtil::abnormalReturn(QStringLiteral("The attributes of the job %1 are refused.").arg(jobName));
        }
        const Target target = _targetOf(folder, a.method);
        if (target.printerNo < 0) {
            win.showWarning(text(KEY_NO_PRN, target.modelName));
            return false;
        }
        const QString key = store.importJob(target.printerNo, folder);
        if (key.isEmpty())
            ExceptionUtil::abnormalReturn(QStringLiteral("The job %1 was not imported.").arg(jobName));
        const std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (!job)
            ExceptionUtil::abnormalReturn(QStringLiteral("No job %1.").arg(key));
        name = _displayName(job->getInputFileName(), key, target.modelName);
        if (const std::shared_ptr<IfJobTabler> tabler = AbDirControler::getJobTabler())
            tabler->addJob(*job);
        win.showQuietInfo(cmn::MessageFormat::format(L(PTN_JOB_RESTORED), text(KEY_JOB_RESTORED, name),
                                                     target.printerName));
        store.disposeJobDir(key);
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        win.showWarning(text(KEY_JOB, name));
        return false;
    }
}

// --- adjustment sets

void RestoreProcessor::_restoreAdjustFiles(Archive& a, int printerNo, IfMainWindow& win)
{
    // Copies adjustment files into the installation folder: new ones at once, equal ones not at
    // all, differing ones only if the operator agrees. The target follows from the entry alone;
    // the printer number serves to find the store that has to be told.
    const XmlEnv& e = env();
    const QString adjust = lowerPrefix({L(XmlEnv::SUB_FOLDER_ADJ)});
    // The stores of the printer by their folder (the kind's folder and the printer's model).
    const std::shared_ptr<PrinterEnv> printer = models().getPrinter(printerNo);
    const std::shared_ptr<XmlEnv> printerEnv = printer ? printer->getAppEnvClone() : nullptr;
    // Gives the store whose folder holds the entry, or null if none does or the printer is
    // unknown. The table holds functions instead of stores, so only the controller of the matching
    // kind is fetched.
    const auto storeOf = [&](const QString& lowerEntry) -> AbAdjustControler* {
        if (!printerEnv)
            return nullptr;
        const QList<QPair<QString, std::function<AbAdjustControler*()>>> kinds{
            {printerEnv->queryColorAdjustDirPrefix(), [&] { return ClColorAdjustControlers::getInstance().getControler(printerNo); }},
            {printerEnv->qeurySeparationAdjustDirPrefix(), [&] { return SpColorAdjustControlers::getInstance().getControler(printerNo); }},
            {printerEnv->queryDeviceAdjustDirPrefix(), [&] { return DeviceAdjustControlers::getInstance().getControler(printerNo); }},
            {printerEnv->queryPrintAreaDirPrefix(), [&] { return PrintAreaControlers::getInstance().getControler(printerNo); }},
            {printerEnv->queryColorReplaceDirPrefix(), [&] { return ColorReplaceControlers::getInstance().getControler(printerNo); }},
            {printerEnv->querySpecialColorAdjustDirPrefix(),
             [&] { return SpecialColorAdjustControlers::getInstance().getControler(printerNo); }},
            {printerEnv->queryCutDirPrefix(), [&] { return CutControlers::getInstance().getControler(printerNo); }},
        };
        for (const auto& [prefix, store] : kinds) {
            // The prefix is brought into the same form as the entry. The added separator keeps a
            // folder "abc" from matching "abcd/x".
            if (lowerEntry.startsWith(ZipUtil::normalizeEntryName(prefix).toLower() + SEP))
                return store();
        }
        return nullptr;
    };

    for (auto it = a.entries.begin(); it != a.entries.end();) {
        const QString entry = *it;
        const QString lower = entry.toLower();
        if (!lower.startsWith(adjust)) {
            ++it;
            continue;
        }
        it = a.entries.erase(it);
        if (entry.endsWith(SEP))
            continue;
        // Each file has its own try block, so a failure costs this file only and the loop goes on.
        try {
            const QString source = a.tmpDir + SEP + entry;
            const QString target = childOf(e.queryInstallDir(), entry);
            if (target.isNull() || !QFileInfo(source).isFile())
                continue;
            cmn::BOOLEAN existsHolder;
            // If it cannot be told whether the target exists, the file is left out rather than
            // written over without a question.
            if (!FileOperation::isExist(target, existsHolder, handler()))
                continue;
            const bool existed = existsHolder.booleanValue();
            if (existed) {
                cmn::BOOLEAN same;
                if (!FileOperation::compareFile(source, target, same, handler())) {
                    win.showWarning(text(KEY_READ, source));
                    continue;
                }
                // Equal contents need neither a question nor a copy.
                if (same.booleanValue())
                    continue;
                // Date and size of both files go into the question, so the operator can tell which
                // one to keep.
                const QFileInfo ft(target);
                const QFileInfo fs(source);
                const QString question = cmn::MessageFormat::format(
                    L(PTN_OVERWRITE),
                    QVariantList{text(KEY_OVERWRITE), LiteralText::get(LIT_TARGET), target, LiteralText::get(LIT_DATE),
                                 cmn::TimeCalc::getListDateString(ft.lastModified()), LiteralText::get(LIT_SIZE),
                                 UnitUtil::getFileSizeString(static_cast<double>(ft.size())), LiteralText::get(LIT_SOURCE),
                                 source, LiteralText::get(LIT_DATE), cmn::TimeCalc::getListDateString(fs.lastModified()),
                                 LiteralText::get(LIT_SIZE), UnitUtil::getFileSizeString(static_cast<double>(fs.size()))});
                // Any answer other than 0 leaves the installed file as it is.
                if (MsgIssue::infoYesNo(question) != 0)
                    continue;
            }
            AbAdjustControler* store = storeOf(lower);
            // Only the last extension is cut off: "a.b.xml" gives the set name "a.b".
            const QString setName = QFileInfo(entry).completeBaseName();
            // Comes before the copy, so that the store is told to let go of the set before its
            // file changes.
            if (store != nullptr)
                store->disposeProperty(setName);
            if (FileOperation::copyFileRetry(source, target)) {
                // Only a new file calls for listing the sets again; a replaced one keeps its name.
                if (!existed && store != nullptr)
                    store->listupProperties();
                win.showQuietInfo(text(KEY_FILE_RESTORED, target));
            } else {
                win.showWarning(text(KEY_FILE, target));
            }
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

} // namespace rip
