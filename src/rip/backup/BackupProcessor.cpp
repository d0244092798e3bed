/*
 * Runs a backup in stages: collect every path, zip the files at the temporary path, move the
 * archive to its place, then remove the jobs if asked. backupJob is the outer shell that locks,
 * catches and reports, while _backupJob runs the stages and stops at the first that fails. The
 * listings fill one Collection whose sets drop duplicates, so a profile shared by many jobs is
 * archived once. No archive is opened before the collection is complete, and no job is removed
 * before the archive has reached its destination.
 */
#include "rip/backup/BackupProcessor.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/LONG.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/CutControler.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/adjust/SpColorAdjustControler.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/io/ZipUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropBackupJob.h"
#include "rip/properties/PropPrinter.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/unit/UnitUtil.h"

#include <QFileInfo>
#include <QMutex>

namespace rip {

namespace {

using cmn::ExceptionUtil;

QMutex c_lock;
std::unique_ptr<BackupProcessor> c_snglThis;

// Guards c_freeSpace, which can be replaced while a backup on another thread is reading it.
QMutex c_lockSource;
std::function<qint64(const QString&)> c_freeSpace;

QString L(const char* s) { return QString::fromLatin1(s); }

QString text(const char* key) { return MsgLocalizer::getInstance().getString(L(key)); }
QString text(const char* key, const QString& a) { return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(a)); }
QString text(const char* key, const QString& a, const QString& b)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(a), QVariant(b));
}

QString sizeText(qint64 bytes) { return UnitUtil::getFileSizeString(static_cast<double>(bytes)); }

cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

qint64 freeSpace(const QString& folder)
{
    // Copied under the lock but called outside it, so that a slow drive query does not block
    // setDiskFreeSpaceSource and a source may itself set another one.
    std::function<qint64(const QString&)> source;
    {
        QMutexLocker guard(&c_lockSource);
        source = c_freeSpace;
    }
    return source ? source(folder) : NativeFileIo::getInstance().getDiskFreeSpace(folder);
}

const XmlEnv& env()
{
    const XmlEnv* e = XmlEnv::getInstance();
    // The dereference below relies on abnormalReturn leaving by an exception; the other null
    // checks in this file count on the same.
    if (e == nullptr)
        ExceptionUtil::abnormalReturn(QStringLiteral("No environment document."));
    return *e;
}

QString parentOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a"; "/a" has its only slash at position 0 and gives "/"; a bare name has none
    // and gives the current folder.
    return cut > 0 ? path.left(cut) : (cut == 0 ? L("/") : L("."));
}

} // namespace

BackupProcessor& BackupProcessor::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new BackupProcessor());
    return *c_snglThis;
}

// References handed out by getInstance() dangle after this call, so no backup may be running when
// it is made.
void BackupProcessor::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void BackupProcessor::setDiskFreeSpaceSource(std::function<qint64(const QString& folder)> source)
{
    QMutexLocker guard(&c_lockSource);
    c_freeSpace = std::move(source);
}

bool BackupProcessor::backupJob(const QStringList& jobKeys, const QString& archivePath, const QString& tmpPath,
                                bool includeRipData, bool deleteAfterBackup)
{
    // Held for the whole run, the questions to the operator included. Being recursive, it makes
    // other threads wait but not a nested call on the same one.
    QMutexLocker guard(&i_lock);
    IfMainWindow& win = MainWindow::getIfMainWindow();
    // From here on nothing may leave the function early: both try blocks below swallow their
    // exceptions so that endWork() is reached after success, failure and error alike.
    win.setWindowEnabled(false);
    win.showQuietInfo(text(KEY_INSPECTING));
    QString archiveSize;
    QString restoreSize;
    bool ok = false;
    try {
        ok = _backupJob(jobKeys, archivePath, tmpPath, includeRipData, deleteAfterBackup, win, archiveSize,
                        restoreSize);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        ok = false;
    }
    // Reporting has a try block of its own, so an error while refreshing the disk status or
    // showing a message is handled without changing the result of the backup.
    try {
        DiskStatControler::getInstance()._refreshStatus();
        if (ok) {
            win.showInfo(text(KEY_SUCCESS, archiveSize));
            win.showInfo(text(KEY_RESTORE_SIZE, restoreSize));
        } else {
            win.showWarning(text(KEY_FAILED));
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    win.endWork();
    return ok;
}

bool BackupProcessor::_backupJob(const QStringList& jobKeys, const QString& archivePath, const QString& tmpPath,
                                 bool includeRipData, bool deleteAfterBackup, IfMainWindow& win, QString& archiveSize,
                                 QString& restoreSize)
{
    const XmlEnv& e = env();
    Collection c;
    c.method = win.getMethod();
    c.includeRipData = includeRipData;
    AbDirControler* store = ClassUtil::getDirControlerInstance(c.method);
    if (store == nullptr)
        ExceptionUtil::abnormalReturn(QStringLiteral("No job store of method %1.").arg(c.method));

    // Collect.
    if (MethodLiteral::isEditable(c.method)) {
        // Layouts can be asked for only through the editable interface, so a store of another type
        // is an error here and not an empty result.
        auto* editable = dynamic_cast<AbEditableDirControler*>(store);
        if (editable == nullptr)
            ExceptionUtil::abnormalReturn(QStringLiteral("The store of method %1 holds no layouts.").arg(c.method));
        if (!_listEditableJobs(jobKeys, *editable, c, win))
            return false;
    } else if (!_listVxlJobs(jobKeys, *store, c, win)) {
        return false;
    }
    win.startProgress();
    c.paths.insert(e.queryEnvDir());
    c.paths.insert(e.queryAppLogDir());

    // Write the archive in the Tmp folder; an archive left open is closed in every case.
    std::unique_ptr<ZipUtil::OutputArchive> archive = ZipUtil::openOutputStream(tmpPath, handler());
    if (!archive) {
        win.showWarning(text(KEY_CREATE, tmpPath));
        return false;
    }
    // Covers the early returns and exceptions below; after the regular close isClosed() is true
    // and it does nothing. It holds a reference to archive and must stay declared after it: locals
    // are destroyed in reverse order, so the archive still exists when this destructor runs.
    struct Closer
    {
        std::unique_ptr<ZipUtil::OutputArchive>& archive;
        ~Closer()
        {
            if (archive && !archive->isClosed())
                ZipUtil::closeOutputStream(*archive, SimpleExceptionHandler::getInstance());
        }
    } closer{archive};
    win.showQuietInfo(text(KEY_BACKKING, c.inputNames.join(L(NAME_SEPARATOR))));

    cmn::LONG added;
    {
        // Added ahead of the loop to make it the first entry. What it adds is not counted in
        // total, which starts at 0 afterwards.
        const PropBackupJob attributes(e.queryTmpDir());
        if (!ZipUtil::addOutputStream(*archive, attributes.getPath(), e.queryInstallDir(), added, handler()))
            return false;
    }
    win.stopProgress();
    win.clearProgress();
    qint64 total = 0;
    qint64 done = 0;
    // The set is sorted, so the entries follow path order and not the order in which the jobs were
    // selected.
    for (const QString& path : c.paths) {
        win.setProgressIfLarger(++done, qint64(c.paths.size()));
        // Asked again before every path, because the archive grows with each entry and space that
        // sufficed at the start may run out midway.
        if (!DiskStatControler::getInstance().checkWorkSpace()) {
            win.showWarning(text(KEY_BACKUP, path));
            return false;
        }
        bool added_ok = false;
        try {
            // The job root is tested first, so that job files get their own prefix even if that
            // root lies inside the installation folder. A path below neither raises an error,
            // which is caught right here and handled like any other failed entry.
            if (_isBelowJobRoot(e, path))
                added_ok = ZipUtil::addOutputStreamEntry(*archive, path, _entryName(e, path), added, handler());
            else if (path.startsWith(e.queryInstallDir_()))
                added_ok = ZipUtil::addOutputStream(*archive, path, e.queryInstallDir(), added, handler());
            else
                ExceptionUtil::abnormalReturn(QStringLiteral("[%1] lies outside the installation.").arg(path));
        } catch (...) {
            added_ok = SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        if (!added_ok) {
            win.showWarning(text(KEY_COMPRESS, path));
            win.showWarning(text(KEY_BACKUP, path));
            return false;
        }
        // Sums what each call reports as added; the restore size is worked out from it.
        total += added.longValue();
    }
    // Closed explicitly before the size is read and the file moved: a zip gets its central
    // directory at the end, so the file is incomplete until then. The closer above could not
    // report a failure to the operator either.
    if (!ZipUtil::closeOutputStream(*archive, handler())) {
        win.showWarning(text(KEY_SAVE, tmpPath));
        return false;
    }

    // Move it to its place.
    win.startProgress();
    win.showQuietInfo(text(KEY_MOVING));
    const qint64 size = QFileInfo(tmpPath).size();
    // QFileInfo gives 0 for a file that does not exist, so this catches a missing archive as well
    // as an empty one.
    if (size <= 0) {
        win.showWarning(text(KEY_READ, tmpPath));
        return false;
    }
    // Measures again after each question, so the operator can free space and go on; answer 1 gives
    // up. Equality still counts as too little: an archive of 100 bytes needs at least 101 free.
    while (freeSpace(parentOf(archivePath)) <= size) {
        if (MsgIssue::warningYesNo(MsgIssue::concat(text(KEY_CAPACITY, sizeText(size)), text(KEY_RETRY))) == 1)
            return false;
    }
    if (!FileOperation::moveFileRetry(tmpPath, archivePath)) {
        win.showWarning(text(KEY_MOVE, tmpPath, archivePath));
        return false;
    }
    archiveSize = sizeText(size);
    // Twice the sum from the loop, independent of the packed size: entries that add up to 50 MB
    // are reported as 100 MB.
    restoreSize = sizeText(total * 2);

    // Reached only once the archive is in place. A refusal by the operator, or a job that cannot
    // be removed, leaves the backup a success.
    if (deleteAfterBackup && !c.jobKeys.empty())
        _removeJobs(c.jobKeys, *store, win);
    return true;
}

// --- listings

bool BackupProcessor::_listEditableJobs(const QStringList& jobKeys, AbEditableDirControler& store, Collection& c,
                                        IfMainWindow& win)
{
    qint64 row = 0;
    for (const QString& key : jobKeys) {
        win.setProgressIfLarger(++row, qint64(jobKeys.size()));
        const std::shared_ptr<JobDir> selected = store.getJobDir(key);
        if (!selected)
            ExceptionUtil::abnormalReturn(QStringLiteral("No job %1.").arg(key));
        const QString layoutName = selected->getLayoutDir();
        // The first selected job of a layout brings in the whole layout, so later ones only
        // advance the progress. With A and B in layout X and C in layout Y, X is collected at A, B
        // is skipped, and Y is collected at C.
        if (c.layoutNames.count(layoutName) != 0)
            continue;
        c.layoutNames.insert(layoutName);
        const std::shared_ptr<LayoutDir> layout = store.getLayoutDir(layoutName);
        if (!layout)
            ExceptionUtil::abnormalReturn(QStringLiteral("No layout %1 of job %2.").arg(layoutName, key));
        const int printerNo = layout->_getPrinterNo();

        // The layout folder and what its print and area documents name.
        if (!_addFolderFiles(layout->getDir(), true, c, win))
            return false;
        const std::shared_ptr<XmlPrint> print = layout->getPrintParam();
        if (!print)
            ExceptionUtil::abnormalReturn(QStringLiteral("No print document in layout %1.").arg(layoutName));
        const QString deviceAdjust = print->getDeviceAdjustSet();
        // A set that is named but absent stops the backup here, before any archive is opened.
        if (!print->isExistDeviceAdjustFile()) {
            win.showAdvice(text(KEY_NO_ADJ_DEVICE, deviceAdjust, layoutName));
            return false;
        }
        // A printer without a controller adds no path and is not an error; the print area and
        // device profile below are treated the same way.
        if (const DeviceAdjustControler* s = DeviceAdjustControlers::getInstance().getControler(printerNo))
            c.paths.insert(s->getPropertyPath(deviceAdjust));
        // An area document of another type, or none at all, makes the cast empty, and the print
        // area step is passed over.
        if (const auto area = std::dynamic_pointer_cast<XmlAreaF>(layout->getAreaParam())) {
            const QString areaName = area->getPrintAreaName();
            if (!area->isExistPrintAreaFile()) {
                win.showAdvice(text(KEY_NO_ADJ_AREA, areaName, layoutName));
                return false;
            }
            if (const PrintAreaControler* s = PrintAreaControlers::getInstance().getControler(printerNo))
                c.paths.insert(s->getPropertyPath(areaName));
        }
        if (!print->isExistProfile(c.method)) {
            win.showAdvice(text(KEY_NO_DEV_PROFILE, layoutName));
            return false;
        }
        if (const AbDeviceProfileControler* p = ClassUtil::getDeviceProfileControlerInstance(printerNo, c.method))
            c.paths.insert(p->getProfilePath(print->getDeviceProfileName()));

        // Every job of the layout.
        const std::shared_ptr<XmlLayout> doc = layout->getLayoutParam();
        if (!doc)
            ExceptionUtil::abnormalReturn(QStringLiteral("No layout document in layout %1.").arg(layoutName));
        // Walks the layout document and not jobKeys, which is how jobs that were not selected come
        // in.
        QListIterator<PositionJob> it = doc->queryJobIterator();
        while (it.hasNext()) {
            const QString jobKey = it.next().getSubDir();
            const std::shared_ptr<JobDir> job = store.getJobDir(jobKey);
            if (!job)
                ExceptionUtil::abnormalReturn(QStringLiteral("No job %1 of layout %2.").arg(jobKey, layoutName));
            // The && keeps the edit files from being looked at once the job itself has stopped the
            // backup. The result is kept in ok, not returned at once, so that the job is disposed
            // of in the store on failure too.
            const bool ok = _collectJob(*job, c.includeRipData, c, win) && _addEditFiles(*job, printerNo, *print, c, win);
            store.disposeJobDir(jobKey);
            if (!ok)
                return false;
        }
        _addPrinterFiles(printerNo, c);
    }
    return true;
}

bool BackupProcessor::_listVxlJobs(const QStringList& jobKeys, AbDirControler& store, Collection& c, IfMainWindow& win)
{
    qint64 row = 0;
    for (const QString& key : jobKeys) {
        win.setProgressIfLarger(++row, qint64(jobKeys.size()));
        const std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (!job)
            ExceptionUtil::abnormalReturn(QStringLiteral("No job %1.").arg(key));
        // Read while the job is still loaded, because it is needed after disposeJobDir below.
        const int printerNo = job->_getPrinterNo();
        // Printer-data jobs always keep their data.
        const bool ok = _collectJob(*job, true, c, win);
        store.disposeJobDir(key);
        if (!ok)
            return false;
        // Repeated for each job, even on the same printer; the path set absorbs the duplicates.
        _addPrinterFiles(printerNo, c);
    }
    return true;
}

bool BackupProcessor::_collectJob(JobDir& job, bool ripData, Collection& c, IfMainWindow& win)
{
    const QString key = job.getSubDir();
    // insert().second is false for a key already recorded, so its name is listed only once. The
    // keys are sorted while the names keep collection order, so the two must not be matched by
    // position.
    if (c.jobKeys.insert(key).second) {
        const QString name = job.getInputFileName();
        c.inputNames << (name.isEmpty() ? key : name);
    }
    // Has to come before the folder is listed: the copied input is archived only because
    // _addFolderFiles then finds it there.
    if (!_bringInputFile(job))
        return false;
    return _addFolderFiles(job.getDir(), ripData, c, win);
}

bool BackupProcessor::_bringInputFile(JobDir& job)
{
    if (!job.isDirectReadedJob())
        return true;
    const QString source = job._getInputFilePath();
    cmn::BOOLEAN exists;
    // The return value tells whether the check could be made at all; the answer itself arrives in
    // exists. A folder at that path is refused below like a missing file.
    if (!FileOperation::isExist(source, exists, handler()))
        return false;
    if (!exists.booleanValue() || !QFileInfo(source).isFile()) {
        MainWindow::getIfMainWindow().showWarning(text(KEY_READ, source));
        return false;
    }
    const QString name = job.getFileName();
    // A name with folder parts could put the copy somewhere other than directly in the job folder,
    // where the listing would not find it.
    if (!FileOperation::isPlainName(name))
        ExceptionUtil::abnormalReturn(QStringLiteral("The input file name [%1] is not a plain name.").arg(name));
    const QString copy = FileOperation::child(job.getDir(), name);
    if (!FileOperation::copyFileRetry(source, copy))
        return false;
    // Changed only after the copy has succeeded, so a failed copy leaves the job reading its
    // original file. If saving the change fails, the backup stops as well.
    job.setInputFilePath(copy);
    return job.savePropDir();
}

bool BackupProcessor::_addFolderFiles(const QString& folder, bool ripData, Collection& c, IfMainWindow& win)
{
    // No value means that the listing failed; an empty list is a valid empty folder and adds
    // nothing.
    const std::optional<QStringList> names = FileOperation::getFileList(folder, handler());
    if (!names)
        ExceptionUtil::abnormalReturn(QStringLiteral("Cannot list [%1].").arg(folder));
    const QString cmyk = QLatin1Char('.') + XmlRip::getCmykExtension();
    const QString bin = QLatin1Char('.') + XmlRip::getBinExtension();
    for (const QString& name : *names) {
        const QString path = FileOperation::child(folder, name);
        if (ZipUtil::isExcludedName(path))
            continue;
        // Only the path is lowered here, so the extensions from XmlRip must be lower case for the
        // comparison to match.
        const QString lower = path.toLower();
        if (!ripData && (lower.endsWith(cmyk) || lower.endsWith(bin)))
            continue;
        // The limit is 2^31 - 1 bytes: a file of exactly 2147483647 bytes passes, one byte more
        // stops the whole backup. RIP data left out above never gets this far, so its size does
        // not matter.
        if (QFileInfo(path).size() > MAX_FILE_SIZE) {
            win.showAdvice(text(KEY_TOO_BIG_FILE, path));
            return false;
        }
        c.paths.insert(path);
    }
    return true;
}

bool BackupProcessor::_addEditFiles(JobDir& job, int printerNo, const XmlPrint& layoutPrint, Collection& c,
                                    IfMainWindow& win)
{
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    if (!edit)
        ExceptionUtil::abnormalReturn(QStringLiteral("No edit document in job %1.").arg(job.getSubDir()));
    const XmlPrint* print = &layoutPrint;
    const QString inputName = job.getInputFileName();
    // Profile and inkset come from the layout's print document, so all jobs of one layout look up
    // their sets under the same pair.
    const QString profile = print->getDeviceProfileName();
    const std::shared_ptr<SpecialInksetItem> inkset = print->getSpecialInksetItem();

    // Each named set: missing stops with its advice, present adds its path.
    const auto named = [&](const QString& name, bool exists, const char* key, const std::function<QString()>& path) {
        // An empty name means that the document names no set, which is fine and adds nothing.
        if (name.isEmpty())
            return true;
        if (!exists) {
            win.showAdvice(text(key, name, inputName));
            return false;
        }
        // The path comes as a function so that it is worked out only for a set that exists. It is
        // empty when the printer has no controller, and the backup then goes on without that file.
        const QString p = path();
        if (!p.isEmpty())
            c.paths.insert(p);
        return true;
    };
    if (!named(edit->getColorAdjustFile(), edit->isExistColorAdjustFile(*print), KEY_NO_ADJ_COLOR, [&] {
            const ClColorAdjustControler* s = ClColorAdjustControlers::getInstance().getControler(printerNo);
            return s ? s->getPropertyPath(profile, edit->getColorAdjustFile()) : QString();
        }))
        return false;
    // Shares its advice key with the colour adjustment above; the set's name in the message tells
    // them apart.
    if (!named(edit->getSeparationAdjustFile(), edit->isExistSeparationAdjustFile(*print), KEY_NO_ADJ_COLOR, [&] {
            const SpColorAdjustControler* s = SpColorAdjustControlers::getInstance().getControler(printerNo);
            return s ? s->getPropertyPath(profile, edit->getSeparationAdjustFile()) : QString();
        }))
        return false;
    // Located by the inkset as well as the profile, so the same name can lead to different files
    // under different inksets.
    if (!named(edit->getColorReplaceFile(), edit->isExistColorReplaceFile(*print), KEY_NO_ADJ_REPLACE, [&] {
            const ColorReplaceControler* s = ColorReplaceControlers::getInstance().getControler(printerNo);
            return s ? s->getPropertyPath(profile, inkset.get(), edit->getColorReplaceFile()) : QString();
        }))
        return false;
    // Without special colours the special colour set is neither archived nor checked.
    if (print->getSpecialColorset().value_or(0) != 0
        && !named(edit->getSpecialColorAdjustFile(), edit->isExistSpecialColorAdjustFile(*print),
                  KEY_NO_ADJ_SPECIAL_COLOR, [&] {
                      const SpecialColorAdjustControler* s =
                          SpecialColorAdjustControlers::getInstance().getControler(printerNo);
                      return s ? s->getPropertyPath(inkset.get(), edit->getSpecialColorAdjustFile()) : QString();
                  }))
        return false;
    // Needs neither profile nor inkset: the printer and the name are enough to find it.
    if (!named(edit->getCutFile(), edit->isExistCutFile(), KEY_NO_ADJ_CUT, [&] {
            const CutControler* s = CutControlers::getInstance().getControler(printerNo);
            return s ? s->getPropertyPath(edit->getCutFile()) : QString();
        }))
        return false;
    // The input profiles are always needed.
    if (!edit->isExistRgbProfile()) {
        win.showAdvice(text(KEY_NO_RGB_PROFILE, inputName));
        return false;
    }
    // Unlike the sets above, the input profiles are asked of one controller for all printers, so
    // no printer number is involved.
    c.paths.insert(RgbProfileControler::getInstance().getProfilePath(edit->getRgbProfileName()));
    if (!edit->isExistCmykProfile()) {
        win.showAdvice(text(KEY_NO_CMYK_PROFILE, inputName));
        return false;
    }
    c.paths.insert(CmykProfileControler::getInstance().getProfilePath(edit->getCmykProfileName()));
    return true;
}

void BackupProcessor::_addPrinterFiles(int printerNo, Collection& c)
{
    if (AppStat::getInstance().getPackage() != 1)
        return;
    // Without a model controller or a property document the printer's file is left out, but its
    // settings folder is still added.
    if (AbModelControler* models = Controlers::getModelControler()) {
        if (const std::shared_ptr<PropPrinter> printer = models->getPrinterProperty(printerNo))
            c.paths.insert(printer->getPath());
    }
    c.paths.insert(env().queryPrinterEnvDir(printerNo));
}

// --- names

bool BackupProcessor::_isBelowJobRoot(const XmlEnv& env, const QString& path)
{
    // Both sides are lowered, so "D:/JOBS/12" is found below a root written "D:/jobs/".
    return path.toLower().startsWith(env.getJobRootDirectory_().toLower());
}

QString BackupProcessor::_entryName(const XmlEnv& env, const QString& path)
{
    // Cuts by length and not by text, so a difference in case does no harm: with root "D:/jobs/"
    // and prefix "Jobs", "D:/JOBS/12/a.xml" becomes "Jobs/12/a.xml". The root must end with its
    // slash, or the name would get two.
    if (_isBelowJobRoot(env, path))
        return env.getJobRootPrefix() + QLatin1Char('/') + path.mid(env.getJobRootDirectory_().size());
    // The 1 skips the slash after the folder: with "D:/rip" installed, "D:/rip/env/x" becomes
    // "env/x".
    return path.mid(env.queryInstallDir().size() + 1);
}

// --- removal after the backup

void BackupProcessor::_removeJobs(const std::set<QString>& jobKeys, AbDirControler& store, IfMainWindow& win)
{
    // Filled in the order of the set, one name per key, so that names.at(i) belongs to the i-th
    // key in the loop below. The names are fetched now because a removed job can no longer be
    // asked for its own.
    QStringList names;
    for (const QString& key : jobKeys) {
        QString name;
        if (const std::shared_ptr<JobDir> job = store.getJobDir(key))
            name = job->getInputFileName();
        names << (name.isEmpty() ? key : name);
    }
    // Every job that goes is named, those of the layouts that were not selected too.
    if (MsgIssue::warningYesNo(text(KEY_REMOVE_JOBS, names.join(L(NAME_SEPARATOR)))) != 0)
        return;
    win.stopProgress();
    win.clearProgress();
    win.showQuietInfo(text(KEY_REMOVING));
    QStringList failed;
    qint64 done = 0;
    qsizetype i = 0;
    for (const QString& key : jobKeys) {
        win.setProgressIfLarger(++done, qint64(jobKeys.size()));
        bool removed = false;
        // Each job has its own try block, so one that fails does not keep the rest from being
        // removed. An exception leaves removed false and counts like a plain refusal.
        try {
            removed = store.removeJob(key);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        if (!removed)
            failed << names.at(i);
        // Advances for removed and failed jobs alike, which keeps the index in step with names.
        ++i;
    }
    if (!failed.isEmpty())
        win.showWarning(text(KEY_NOT_REMOVED, failed.join(L(NAME_SEPARATOR))));
}

} // namespace rip
