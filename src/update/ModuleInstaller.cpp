/*
 * Turns an update's module list into a plan of folders and files, then lets an UpdateTransaction
 * carry that plan out. Everything runs from run() through work(), in a fixed order: find and lock
 * the installation, clear up an interrupted update, match version and edition, plan the steps,
 * check the plan, and run the transaction. The planning methods share i_plan: later steps look up
 * what earlier ones planned, so a shortcut can be renamed and then edited although the disk is
 * still unchanged. Problems are reported where they are found, and a false result travels up to
 * work(), which turns it into a Result.
 */
#include "update/ModuleInstaller.h"

#include "platform/include/InstanceLock.h"
#include "update/DesktopEntry.h"
#include "update/IfUpdateReporter.h"
#include "update/ModuleDirReader.h"
#include "update/ModuleListReader.h"
#include "update/SafePath.h"
#include "update/SettingsError.h"
#include "update/ShortcutReader.h"
#include "update/SystemLanguage.h"
#include "update/SzddDecoder.h"
#include "update/UpdateMessages.h"
#include "update/UpdateTransaction.h"
#include "update/UpdaterConfig.h"
#include "update/UpdaterRegistry.h"
#include "update/VersionNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace update {

namespace {

QString msg(const char* text) { return QString::fromUtf8(text); }
// Each byte becomes one character here, so a constant with non-ASCII UTF-8 text needs fromUtf8
// instead, as planShortcuts uses for the names that depend on the language.
QString latin(const char* text) { return QString::fromLatin1(text); }
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The path itself when it is there, else its nearest existing parent.
QString nearestExisting(QString path)
{
    // QFileInfo::exists follows links, so a link to nothing counts as missing. With /a present and
    // /a/b missing, /a/b/c steps up to /a/b and then to /a, which is returned.
    while (!QFileInfo::exists(path)) {
        const QString parent = folderOf(path);
        // The parent of the root folder is the root itself; without this test the loop could not
        // end there.
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

// Follows links, so the result describes the folder a link leads to. st holds usable data after a
// true result and must not be read after a false one.
bool statFollowing(const QString& path, struct stat& st)
{
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

// Whether this process may give a file it creates that owner and group.
bool mayOwn(quint32 uid, quint32 gid)
{
    // The superuser may hand a file to any owner. Other processes keep their own user and can
    // choose just among the groups they belong to, which the tests below check one after the
    // other.
    if (::geteuid() == 0)
        return true;
    if (uid != ::geteuid())
        return false;
    if (gid == ::getegid())
        return true;
    // The first call asks for the number of supplementary groups and the second fetches them. An
    // error gives -1, which becomes an empty vector and the answer false, as does a number that
    // changed between the two calls.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(n, 0)));
    if (n > 0 && ::getgroups(n, groups.data()) == n)
        return std::find(groups.begin(), groups.end(), gid) != groups.end();
    return false;
}

} // namespace

ModuleInstaller::ModuleInstaller(UpdaterOptions options, IfUpdateReporter& reporter)
    : i_options(std::move(options)), i_reporter(reporter)
{
    // Has to come before run(), which opens the settings and registry files under the paths in
    // these options.
    i_options.fillDefaults();
}

// Defined here and not in the header because the unique_ptr members point to classes that are
// merely declared there; deleting them needs the full types.
ModuleInstaller::~ModuleInstaller() = default;

int ModuleInstaller::exitCode(Result result)
{
    switch (result) {
    case Result::Success: return 0;
    case Result::Refused: return 1;
    case Result::RolledBack: return 2;
    case Result::RollbackIncomplete: return 3;
    }
    // Reached for a value outside the enum, which then counts as the worst outcome.
    return 3;
}

// Creates new readers and an empty plan for each call, so nothing planned in an earlier call is
// carried over.
bool ModuleInstaller::run()
{
    i_list = std::make_unique<ModuleListReader>(i_options.settingsFile);
    i_registry = std::make_unique<UpdaterRegistry>(i_options.registryFile);
    i_plan = UpdatePlan();
    i_reporter.beginProgress(*i_list);
    // A SettingsError can leave work() from any depth. Releasing the lock and ending the progress
    // display therefore stand after the handler, where both ways out pass them.
    try {
        i_result = work();
    } catch (const SettingsError& e) {
        i_reporter.showError(e.text());
        i_result = Result::Refused;
    }
    // The transaction is a local of work() and is gone by now, so the lock outlasts it. When
    // work() stopped before locking, i_lock is null and the reset does nothing.
    i_lock.reset();
    i_reporter.endProgress();
    return i_result == Result::Success;
}

// Returns false so that a check can report and fail in one statement. Callers that return a Result
// ignore the value and return Refused themselves.
bool ModuleInstaller::refuse(const QString& text)
{
    i_reporter.showError(text);
    return false;
}

// The order matters: each check fills members that later ones read, such as i_sInstallDir for the
// lock, i_sVersion for planSteps and i_sProductKey for planCopy.
ModuleInstaller::Result ModuleInstaller::work()
{
    i_sLang = SystemLanguage::systemCode();
    // Recovery on request comes before the list's file error is looked at, so it also works when
    // the module list cannot be read.
    if (i_options.recover) {
        if (!checkInstallDir() || !lockInstallation())
            return Result::Refused;
        // Has to be looked up before recoverInterrupted(), which may remove the backup folder or
        // move it aside; afterwards there would be no telling whether there had been anything to
        // recover.
        const bool interrupted = FileSnapshot::take(UpdateTransaction::backupDir(i_sInstallDir)).exists;
        if (!recoverInterrupted())
            return Result::RollbackIncomplete;
        if (!interrupted)
            i_reporter.showInfo(msg(UpdateMessages::NOTHING_TO_RECOVER));
        return Result::Success;
    }
    const QString fileError = i_list->getFileError();
    if (!fileError.isEmpty()) {
        refuse(msg(UpdateMessages::SETTINGS_UNREADABLE).arg(i_list->getFilePath(), fileError));
        return Result::Refused;
    }
    i_list->iniFile().checkValueLengths();
    if (!checkInstallDir() || !lockInstallation())
        return Result::Refused;
    // Must precede the version check and the planning: both look at the installation as it is, and
    // half-exchanged files or a leftover backup folder would give a wrong picture.
    if (!recoverInterrupted())
        return Result::RollbackIncomplete;
    if (!checkVersion() || !checkEdition())
        return Result::Refused;

    if (!i_list->readVersion(i_sNewVersion)) {
        refuse(msg(UpdateMessages::NO_NEW_VERSION));
        return Result::Refused;
    }
    // The new version is validated before planning because commitVersion later writes this very
    // string to the registry.
    if (!VersionNumber::isValid(i_sNewVersion)) {
        refuse(msg(UpdateMessages::BAD_VERSION_LIMIT).arg(QStringLiteral("Version"), i_sNewVersion));
        return Result::Refused;
    }
    i_plan.installDir = i_sInstallDir;
    i_plan.oldVersion = i_sVersion;
    i_plan.newVersion = i_sNewVersion;
    // checkPlan comes second because it works on the finished list of files: it numbers the
    // backups by position and adds up the space for all of them.
    if (!planSteps() || !checkPlan())
        return Result::Refused;

    UpdateTransaction transaction(i_plan, i_reporter);
    // The callback captures this, which is sound because the transaction ends with this method. It
    // ties the recorded version to the file changes: a failed write is reported to the transaction
    // as a failed commit.
    transaction.setCommit([this](QString* error) { return commitVersion(error); });
    transaction.setCrashAfterSwaps(i_options.crashAfterSwaps);
    transaction.setCrashAfterCommit(i_options.crashAfterCommit);
    transaction.setPauseFile(i_options.pauseFile);
    switch (transaction.run()) {
    case UpdateTransaction::Outcome::Committed: return Result::Success;
    case UpdateTransaction::Outcome::RolledBack: return Result::RolledBack;
    case UpdateTransaction::Outcome::Incomplete: return Result::RollbackIncomplete;
    }
    // Reached for a value outside the enum; the state is then unknown and is reported as
    // incomplete, not as a success.
    return Result::RollbackIncomplete;
}

// Sets i_sInstallDir, on which the lock, the recovery and all destination paths build, so it has
// to succeed first.
bool ModuleInstaller::checkInstallDir()
{
    QString dir;
    if (!i_registry->readString(UpdaterConfig::HKEY_LOCAL_MACHINE, latin(UpdaterConfig::INSTALL_KEY),
                                latin(UpdaterConfig::INSTALL_DIR_VALUE), dir)
        || dir.isEmpty())
        return refuse(msg(UpdateMessages::NOT_INSTALLED).arg(latin(UpdaterConfig::PRODUCT_NAME)));
    if (!QDir::isAbsolutePath(dir) || !QFileInfo(dir).isDir())
        return refuse(msg(UpdateMessages::NO_INSTALL_FOLDER));
    // Cleaning drops a trailing separator, so /opt/x/ becomes /opt/x. Later code appends '/' and a
    // name to this path and compares the results as text, which needs one spelling per path.
    i_sInstallDir = QDir::cleanPath(dir);
    return true;
}

// Needs i_sInstallDir. The lock is kept in a member so that it stays held after this method
// returns, until run() releases it; the object is also kept after a failure, since the message
// takes its path and error text from it.
bool ModuleInstaller::lockInstallation()
{
    i_lock = std::make_unique<platform::InstanceLock>(i_sInstallDir);
    switch (i_lock->tryLock()) {
    case platform::InstanceLock::Result::Locked: return true;
    case platform::InstanceLock::Result::Busy: return refuse(msg(UpdateMessages::WORKSTATION_RUNNING));
    case platform::InstanceLock::Result::Failed: break;
    }
    return refuse(msg(UpdateMessages::LOCK_FAILED).arg(i_lock->path(), i_lock->errorString()));
}

// False means that the installation could not be brought into a known state, and work() answers it
// with RollbackIncomplete, not with Refused. The caller must hold the lock, or this could disturb
// an update still under way.
bool ModuleInstaller::recoverInterrupted()
{
    QString version;
    i_registry->readString(UpdaterConfig::HKEY_LOCAL_MACHINE, latin(UpdaterConfig::INSTALL_KEY),
                           latin(UpdaterConfig::VERSION_VALUE), version);
    // These are the folders that planned files use as their root, each of which can have a backup
    // folder of its own.
    const QStringList roots{i_sInstallDir, i_options.menuDir, i_options.desktopDir, i_options.packageCacheDir};
    QStringList problems;
    switch (UpdateTransaction::recover(i_sInstallDir, roots, version, &problems)) {
    // Even with nothing to recover, the loop below still has to look for backup folders left
    // without a journal.
    case UpdateTransaction::Recovery::None:
        break;
    case UpdateTransaction::Recovery::RolledBack:
        i_reporter.showInfo(msg(UpdateMessages::RECOVERED_ROLLBACK));
        break;
    case UpdateTransaction::Recovery::CleanedUp:
        i_reporter.showInfo(msg(UpdateMessages::RECOVERED_CLEANUP));
        break;
    case UpdateTransaction::Recovery::Incomplete:
        for (const QString& p : problems)
            i_reporter.showError(p);
        return false;
    }
    // What a journal named is gone now; a backup folder still there belongs to no update the
    // updater can follow. It may hold the only copy of a file, so it is kept, out of the way.
    for (const QString& root : roots) {
        // The menu, desktop and cache folders come from the options and may be empty; an empty
        // root has no backup folder to look for.
        if (root.isEmpty() || !FileSnapshot::take(UpdateTransaction::backupDir(root)).exists)
            continue;
        // The folder cannot stay under its name, because checkPlan refuses an update whose backup
        // folders already exist.
        const QString aside = UpdateTransaction::setAsideBackupDir(root);
        if (aside.isEmpty()) {
            i_reporter.showError(msg(UpdateMessages::IN_THE_WAY).arg(UpdateTransaction::backupDir(root)));
            return false;
        }
        i_reporter.showInfo(msg(UpdateMessages::LEFTOVER_SET_ASIDE).arg(aside));
    }
    return true;
}

// Stops at the first gap. With a count of 3, the sections numbered 0, 1 and 2 must exist; a count
// of zero or less passes without a look at the list.
bool ModuleInstaller::hasSections(const char* prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString section = ModuleListReader::indexed(prefix, i);
        if (!i_list->iniFile().hasSection(section))
            return refuse(msg(UpdateMessages::MISSING_SECTION).arg(section));
    }
    return true;
}

// Leaves the installed version in i_sVersion, which work() copies into the plan and planSteps uses
// to decide about the package.
bool ModuleInstaller::checkVersion()
{
    if (!i_registry->readString(UpdaterConfig::HKEY_LOCAL_MACHINE, latin(UpdaterConfig::INSTALL_KEY),
                                latin(UpdaterConfig::VERSION_VALUE), i_sVersion)
        || i_sVersion.isEmpty())
        return refuse(msg(UpdateMessages::WRONG_PRODUCT));
    QString min, max;
    if (!i_list->readOldVersion(min, max))
        return refuse(msg(UpdateMessages::NO_VERSION_LIMITS));
    // Both limits are validated before the comparison, so a mistyped limit is reported as such and
    // not as a wrong installed version.
    if (!VersionNumber::isValid(min))
        return refuse(msg(UpdateMessages::BAD_VERSION_LIMIT).arg(QStringLiteral("OldVersion.min"), min));
    if (!VersionNumber::isValid(max))
        return refuse(msg(UpdateMessages::BAD_VERSION_LIMIT).arg(QStringLiteral("OldVersion.max"), max));
    if (!VersionNumber::isWithin(i_sVersion, min, max))
        return refuse(msg(UpdateMessages::WRONG_VERSION));
    return true;
}

// Finds the installed edition by its upgrade code and then looks for its key among the products
// the list names. The key stays in i_sProductKey, by which planCopy picks its sections.
bool ModuleInstaller::checkEdition()
{
    const Edition* installed = nullptr;
    for (const Edition& e : UpdaterConfig::EDITIONS) {
        if (i_registry->existsKey(UpdaterConfig::HKEY_LOCAL_MACHINE,
                                  latin(UpdaterConfig::UPGRADE_CODES_KEY) + latin(e.upgradeCode))) {
            // The first match wins, so the order of EDITIONS decides if the registry holds the
            // keys of several editions.
            installed = &e;
            break;
        }
    }
    if (!installed)
        return refuse(msg(UpdateMessages::WRONG_PRODUCT));
    i_sProductKey = latin(installed->key);
    // Stays zero when the list gives no count; the loop then finds nothing and the update is
    // refused as meant for another edition.
    int count = 0;
    i_list->readProductCount(count);
    for (int i = 0; i < count; ++i) {
        QString product;
        if (i_list->readProduct(i, product) && product.compare(i_sProductKey, Qt::CaseInsensitive) == 0)
            return true;
    }
    return refuse(msg(UpdateMessages::WRONG_EDITION).arg(QString::fromUtf8(installed->displayName)));
}

// Needs i_sLang and i_sStartMenuDir, which work() and planSteps set before the first call. The
// folder name depends on the language, so a wrong language code would make the shortcuts look
// missing.
QString ModuleInstaller::groupFolder() const
{
    QString name = latin(UpdaterConfig::PRODUCT_NAME);
    if (i_sLang == QLatin1String(UpdaterConfig::LANG_JP))
        name = latin(UpdaterConfig::MAKER_NAME) + QLatin1Char(' ') + name;
    return SafePath::join(i_sStartMenuDir, {name});
}

bool ModuleInstaller::planSteps()
{
    // Set before planPrinterRename and planShortcuts, which build their paths from these members.
    i_sStartMenuDir = i_options.menuDir;
    i_sDesktopDir = i_options.desktopDir;
    int count = 0;
    // A count of zero is accepted: no step is planned, but the package may still be replaced
    // below.
    if (!i_list->readCount(count) || count < 0)
        return refuse(msg(UpdateMessages::NO_STEPS));
    const bool replacePackage = i_sVersion == QLatin1String(UpdaterConfig::PACKAGE_RELEASE_VERSION)
                                && i_sLang != QLatin1String(UpdaterConfig::LANG_JP);
    // The printer shortcut gets its new name before the steps, which may edit it under that name.
    if (replacePackage && !planPrinterRename())
        return false;
    if (!hasSections("Exe.", count))
        return false;
    for (int step = 0; step < count; ++step) {
        QString param;
        i_list->readExeParam(step, param);
        if (param == QLatin1String("cp")) {
            if (!planCopy(step))
                return false;
        } else if (param == QLatin1String("sk")) {
            if (!planShortcuts(step))
                return false;
        } else {
            // A step without a parameter ends here too, with an empty text. The whole update is
            // refused instead of skipping the step, since nothing has been changed yet.
            return refuse(msg(UpdateMessages::UNKNOWN_STEP).arg(step).arg(param));
        }
    }
    return !replacePackage || planPackage();
}

// Walks the Dir sections and plans a file for each module of those that fit this language and
// edition. Problems with single files are collected so that one run can show them together, while
// a bad path or folder refuses at once.
bool ModuleInstaller::planCopy(int step)
{
    const ModuleDirReader dirs(*i_list);
    int dirCount = 0;
    dirs.readDirCount(step, dirCount);
    const QString moduleRoot = SafePath::join(i_list->getRootDir(), {latin(ModuleListReader::MODULE_FOLDER)});
    if (!hasSections("Dir.", dirCount))
        return false;
    QStringList errors;
    for (int m = 0; m < dirCount; ++m) {
        QString lang, product, dirName, instName;
        // A section that names no language fits all of them; one that names another language is
        // passed over. The product test below works the same way.
        if (dirs.readLang(m, lang) && lang != i_sLang)
            continue;
        if (dirs.readProductName(m, product) && product != i_sProductKey)
            continue;
        if (!dirs.readDirName(m, dirName))
            continue;
        const QStringList srcParts = SafePath::folderParts(QStringLiteral("DirName"), dirName);
        // Without an InstName, the modules go to the folder of the same name in the installation
        // as in the source.
        const QStringList dstParts = dirs.readInstName(m, instName)
                                         ? SafePath::folderParts(QStringLiteral("InstName"), instName)
                                         : srcParts;
        const QString srcDir = SafePath::join(moduleRoot, srcParts);
        const QString dstDir = SafePath::join(i_sInstallDir, dstParts);
        if (!SafePath::isUnder(moduleRoot, srcDir))
            return refuse(msg(UpdateMessages::OUTSIDE_ROOT).arg(srcDir));
        if (!SafePath::isUnder(i_sInstallDir, dstDir))
            return refuse(msg(UpdateMessages::OUTSIDE_ROOT).arg(dstDir));

        // The destination's folders, one level at a time.
        QString path = i_sInstallDir;
        // For the parts a and b under /opt/x, this looks at /opt/x/a and then at /opt/x/a/b.
        // Parents are therefore appended to the plan before their children, which is the order in
        // which they can be created.
        for (const QString& part : dstParts) {
            const QString parent = path;
            path += QLatin1Char('/') + part;
            if (FileSnapshot::take(path).exists) {
                if (!QFileInfo(path).isDir())
                    return refuse(msg(UpdateMessages::NOT_A_FOLDER).arg(path));
                continue;
            }
            // An earlier section may already have planned this folder; it must not be listed
            // twice.
            const bool planned = std::any_of(i_plan.folders.begin(), i_plan.folders.end(),
                                             [&](const PlannedFolder& d) { return d.path == path; });
            if (planned)
                continue;
            // The path is free on disk, but a file planned for it would collide with the folder.
            if (plannedAt(path))
                return refuse(msg(UpdateMessages::NOT_A_FOLDER).arg(path));
            PlannedFolder folder{path};
            // The parent may itself be a planned folder that is not on disk yet; ownerOf then
            // takes the owner from the plan.
            ownerOf(parent, folder.uid, folder.gid);
            i_plan.folders.append(folder);
        }

        QString compress;
        const bool compressed = dirs.readMCompress(m, compress) && ModuleDirReader::isCompressed(compress);
        int moduleCount = 0;
        dirs.readMCount(m, moduleCount);
        for (int k = 0; k < moduleCount; ++k) {
            QString name;
            if (!dirs.readModule(m, k, name)) {
                errors.append(msg(UpdateMessages::NO_FILE_NAME).arg(m).arg(k));
                continue;
            }
            // The error is caught here and not in run(), so a bad name costs one entry in the
            // error list and the remaining modules are still checked.
            try {
                SafePath::checkFileName(ModuleListReader::indexed("Module.", k), name);
            } catch (const SettingsError& e) {
                errors.append(e.text());
                continue;
            }
            PlannedFile f;
            f.source = srcDir + QLatin1Char('/') + name;
            f.isModule = true;
            const FileSnapshot source = FileSnapshot::take(f.source);
            if (!source.exists) {
                errors.append(msg(UpdateMessages::SOURCE_MISSING).arg(f.source));
                continue;
            }
            // A link could bring in any file this process may read.
            if (!source.isRegularFile()) {
                errors.append(msg(UpdateMessages::SOURCE_NOT_A_FILE).arg(f.source));
                continue;
            }
            f.size = source.size;
            if (compressed) {
                QFile in(f.source);
                if (!in.open(QIODevice::ReadOnly)) {
                    errors.append(msg(UpdateMessages::SOURCE_MISSING).arg(f.source));
                    continue;
                }
                const QByteArray head = in.read(SzddDecoder::HEADER_SIZE);
                // The section's setting alone does not decide: a file without the magic bytes is
                // planned as an ordinary copy even in a compressed section.
                if (SzddDecoder::hasMagic(head)) {
                    // The whole file is expanded once here, so that damaged data refuses the
                    // update before anything is changed.
                    QString why;
                    const std::optional<quint32> length = SzddDecoder::parseHeader(head, &why);
                    QFile discard(QStringLiteral("/dev/null"));
                    // expand() goes on reading where the header ended, since in has already been
                    // read up to there. The output is thrown away; what counts is whether it
                    // succeeds.
                    if (!length || !discard.open(QIODevice::WriteOnly) || !SzddDecoder::expand(in, discard, *length, &why)) {
                        errors.append(msg(UpdateMessages::BAD_COMPRESSED).arg(f.source, why));
                        continue;
                    }
                    f.compressed = true;
                    // The expanded length replaces the size on disk, because checkPlan reserves
                    // space for the installed file and addFile compares sizes of final contents.
                    f.size = *length;
                }
            }
            f.newPath = dstDir + QLatin1Char('/') + name;
            f.root = i_sInstallDir;
            const FileSnapshot dest = FileSnapshot::take(f.newPath);
            if (dest.exists && !dest.isRegularFile()) {
                errors.append(msg(UpdateMessages::NOT_A_FILE).arg(f.newPath));
                continue;
            }
            // A replaced file keeps its owner and full mode, including the special bits: 02755 &
            // 07777 stays 02755. A set oldPath is also what makes checkPlan assign a backup.
            if (dest.exists) {
                f.oldPath = f.newPath;
                f.snapshot = dest;
                f.mode = dest.mode & 07777;
                f.uid = dest.uid;
                f.gid = dest.gid;
            } else {
                // A new file takes just the permission bits from its source, so a source mode of
                // 04755 gives 0755 and the set-user-ID bit is not brought in.
                f.mode = source.mode & 0777;
                ownerOf(dstDir, f.uid, f.gid);
            }
            if (!addFile(f))
                return false;
        }
    }
    if (!errors.isEmpty()) {
        for (const QString& e : errors)
            i_reporter.showError(e);
        return refuse(msg(UpdateMessages::COPY_ERRORS).arg(errors.size()));
    }
    return true;
}

// Maps each symbolic name in the list to a file in the program group or on the desktop and plans
// its change. An entry without a name is skipped, an unknown name refuses the update.
bool ModuleInstaller::planShortcuts(int step)
{
    const ShortcutReader reader(*i_list);
    int count = 0;
    reader.readSKCount(step, count);
    if (!hasSections("SK.", count))
        return false;
    const bool jp = i_sLang == QLatin1String(UpdaterConfig::LANG_JP);
    for (int m = 0; m < count; ++m) {
        QString name;
        if (!reader.readSKName(m, name))
            continue;
        QString folder = groupFolder();
        QString root = i_sStartMenuDir;
        QString file;
        if (name == QLatin1String(UpdaterConfig::SKNAME_PRINTER)) {
            file = QString::fromUtf8(jp ? UpdaterConfig::SHORTCUT_PRINTER_JP : UpdaterConfig::SHORTCUT_PRINTER);
        } else if (name == QLatin1String(UpdaterConfig::SKNAME_WORK)) {
            file = QString::fromUtf8(jp ? UpdaterConfig::SHORTCUT_WORK_JP : UpdaterConfig::SHORTCUT_WORK);
        } else if (name == QLatin1String(UpdaterConfig::SKNAME_PROFILE)) {
            file = latin(UpdaterConfig::SHORTCUT_PROFILE);
        } else if (name == QLatin1String(UpdaterConfig::SKNAME_PROGRAM)) {
            file = latin(UpdaterConfig::SHORTCUT_PRODUCT);
        } else if (name == QLatin1String(UpdaterConfig::SKNAME_DESKTOP)) {
            file = latin(UpdaterConfig::SHORTCUT_PRODUCT);
            // The desktop shortcut has the same file name as the one in the program group; folder
            // and root both switch, so that the path check and the backup use the desktop folder.
            folder = i_sDesktopDir;
            root = i_sDesktopDir;
        } else {
            return refuse(msg(UpdateMessages::UNKNOWN_SHORTCUT).arg(m).arg(name));
        }
        ShortcutParam param;
        reader.readSKParam(m, i_sInstallDir, param);
        // A shortcut may point just into the installation, so a list entry cannot make it start a
        // program elsewhere. A target that the entry does not give is left unchecked.
        if (param.hasTarget && !SafePath::isUnder(i_sInstallDir, param.target))
            return refuse(msg(UpdateMessages::OUTSIDE_ROOT).arg(param.target));
        if (param.hasWorkDir && !SafePath::isUnder(i_sInstallDir, param.workDir))
            return refuse(msg(UpdateMessages::OUTSIDE_ROOT).arg(param.workDir));
        const QString path = SafePath::join(folder, {file + latin(UpdaterConfig::SHORTCUT_EXTENSION)});
        if (!planShortcutChange(path, root, param))
            return false;
    }
    return true;
}

// Works on the shortcut as the plan leaves it so far, and on the file on disk when the plan does
// not write it yet. Several changes to one shortcut thus add up in one PlannedFile.
bool ModuleInstaller::planShortcutChange(const QString& path, const QString& root, const ShortcutParam& param)
{
    if (!SafePath::isUnder(root, path))
        return refuse(msg(UpdateMessages::OUTSIDE_ROOT).arg(path));
    PlannedFile* earlier = plannedAt(path);
    QByteArray bytes;
    FileSnapshot snapshot;
    if (earlier) {
        bytes = earlier->content;
    } else {
        snapshot = FileSnapshot::take(path);
        // Both tests are needed: a shortcut that the plan renames away is still on disk under its
        // old name, but must no longer be edited under it.
        if (!existsPlanned(path) || !snapshot.exists)
            return refuse(msg(UpdateMessages::SHORTCUT_MISSING).arg(path));
        if (!snapshot.isRegularFile())
            return refuse(msg(UpdateMessages::NOT_A_FILE).arg(path));
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return refuse(msg(UpdateMessages::SHORTCUT_UNREADABLE).arg(path, in.errorString()));
        bytes = in.readAll();
    }
    DesktopEntry entry;
    QString why;
    if (!entry.parse(bytes, &why) || !entry.apply(param, &why))
        return refuse(msg(UpdateMessages::SHORTCUT_UNREADABLE).arg(path, why));
    const QString newPath = param.hasNewName ? SafePath::join(folderOf(path), {param.newFileName}) : path;
    // A rename must not overwrite another file, whether it is on disk or planned. Keeping the same
    // name is no conflict.
    if (newPath != path && existsPlanned(newPath))
        return refuse(msg(UpdateMessages::TARGET_EXISTS).arg(newPath));
    // oldPath and the snapshot stay those of the file on disk. If A was planned to become B and is
    // now renamed to C, the plan holds one change from A to C, and B is not written.
    if (earlier) {
        earlier->content = entry.toBytes();
        earlier->size = earlier->content.size();
        earlier->newPath = newPath;
        return true;
    }
    // source is left empty, which tells newContent that the bytes are in content.
    PlannedFile f;
    f.content = entry.toBytes();
    f.size = f.content.size();
    f.oldPath = path;
    f.newPath = newPath;
    f.root = root;
    f.snapshot = snapshot;
    f.mode = snapshot.mode & 07777;
    f.uid = snapshot.uid;
    f.gid = snapshot.gid;
    return addFile(f);
}

bool ModuleInstaller::planPrinterRename()
{
    const QString ext = latin(UpdaterConfig::SHORTCUT_EXTENSION);
    const QString oldPath = SafePath::join(groupFolder(), {latin(UpdaterConfig::SHORTCUT_PRINTER_OLD) + ext});
    // Asks the plan as well as the disk. A missing old name is no error, since there is then
    // nothing to rename.
    if (!existsPlanned(oldPath))
        return true;   // renamed already, or never made
    ShortcutParam param;
    param.hasNewName = true;
    param.newName = latin(UpdaterConfig::SHORTCUT_PRINTER);
    param.newFileName = param.newName + ext;
    return planShortcutChange(oldPath, i_sStartMenuDir, param);
}

// Replaces the cached package at the path the registry gives. Old and new path are the same, so
// the registry value that names the package remains correct and needs no change.
bool ModuleInstaller::planPackage()
{
    const QString key = latin(UpdaterConfig::PACKAGE_KEY_PREFIX) + latin(UpdaterConfig::OLD_RELEASE_PRODUCT_CODE)
                        + latin(UpdaterConfig::PACKAGE_KEY_SUFFIX);
    QString local;
    if (!i_registry->readString(UpdaterConfig::HKEY_LOCAL_MACHINE, key, latin(UpdaterConfig::LOCAL_PACKAGE_VALUE), local)
        || local.isEmpty())
        return refuse(msg(UpdateMessages::NO_LOCAL_PACKAGE));
    // The path comes from the registry and the file there will be overwritten, so it has to lie in
    // the package cache folder.
    if (!QDir::isAbsolutePath(local) || !SafePath::isUnder(i_options.packageCacheDir, local))
        return refuse(msg(UpdateMessages::OUTSIDE_ROOT).arg(local));
    local = QDir::cleanPath(local);
    const FileSnapshot cached = FileSnapshot::take(local);
    if (!cached.isRegularFile())
        return refuse(msg(UpdateMessages::REMOVE_PACKAGE_FAILED));
    PlannedFile f;
    f.source = SafePath::join(i_list->getRootDir(), {latin(ModuleListReader::MODULE_FOLDER), latin(UpdaterConfig::NEW_PACKAGE_FILE)});
    const FileSnapshot source = FileSnapshot::take(f.source);
    if (!source.exists)
        return refuse(msg(UpdateMessages::SOURCE_MISSING).arg(f.source));
    if (!source.isRegularFile())
        return refuse(msg(UpdateMessages::SOURCE_NOT_A_FILE).arg(f.source));
    f.size = source.size;
    f.oldPath = local;
    f.newPath = local;
    f.root = i_options.packageCacheDir;
    f.snapshot = cached;
    f.mode = cached.mode & 07777;
    f.uid = cached.uid;
    f.gid = cached.gid;
    return addFile(f);
}

void ModuleInstaller::ownerOf(const QString& folder, quint32& uid, quint32& gid) const
{
    // Planned folders come first: they are not on disk yet, so stat could not tell their owner.
    for (const PlannedFolder& d : i_plan.folders) {
        if (d.path == folder) {
            uid = d.uid;
            gid = d.gid;
            return;
        }
    }
    struct stat st;
    if (statFollowing(folder, st)) {
        uid = st.st_uid;
        gid = st.st_gid;
    }
    // Without the right to give files away, new ones are this process's own.
    if (!mayOwn(uid, gid)) {
        if (!mayOwn(static_cast<quint32>(::geteuid()), gid))
            gid = ::getegid();
        uid = ::geteuid();
    }
}

// Keeps the rule that no two planned files share a destination. True means that the destination is
// provided for, not that an entry was added.
bool ModuleInstaller::addFile(PlannedFile file)
{
    const bool folder = std::any_of(i_plan.folders.begin(), i_plan.folders.end(),
                                    [&](const PlannedFolder& d) { return d.path == file.newPath; });
    if (folder)
        return refuse(msg(UpdateMessages::NOT_A_FILE).arg(file.newPath));
    if (const PlannedFile* earlier = plannedAt(file.newPath)) {
        // Two sections may well ship one module twice; which of two different ones would win
        // is nothing the list says.
        const std::optional<QByteArray> a = newContent(*earlier);
        // Different sizes settle the question without reading the second file. An unreadable file
        // also counts as a conflict, because equality cannot be shown.
        const std::optional<QByteArray> b = earlier->size == file.size ? newContent(file) : std::nullopt;
        if (!a || !b || *a != *b)
            return refuse(msg(UpdateMessages::CONFLICTING_DESTINATION).arg(file.newPath));
        return true;
    }
    i_plan.files.append(std::move(file));
    return true;
}

// Reads the whole file into memory; an empty source marks content made by the plan itself, such as
// an edited shortcut.
std::optional<QByteArray> ModuleInstaller::newContent(const PlannedFile& file)
{
    if (file.source.isEmpty())
        return file.content;
    QFile in(file.source);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    if (file.compressed)
        return SzddDecoder::expandFile(bytes);
    return bytes;
}

// Compares destinations, not old paths. The pointer leads into i_plan.files, so it must not be
// used after another file has been appended.
PlannedFile* ModuleInstaller::plannedAt(const QString& path)
{
    for (PlannedFile& f : i_plan.files) {
        if (f.newPath == path)
            return &f;
    }
    return nullptr;
}

// The order of the two searches matters. A file replaced in place has the same old and new path
// and is found by the first, so the second catches just those that are moved to another name.
bool ModuleInstaller::existsPlanned(const QString& path)
{
    if (plannedAt(path))
        return true;
    for (const PlannedFile& f : i_plan.files) {
        if (f.oldPath == path)
            return false;   // renamed away
    }
    return FileSnapshot::take(path).exists;
}

// Completes the plan with staged and backup paths and checks what could stop the transaction
// halfway: occupied names, permissions, owners, file systems and space. It changes nothing on
// disk.
bool ModuleInstaller::checkPlan()
{
    i_plan.backupDirs = QStringList{UpdateTransaction::backupDir(i_sInstallDir)};
    QSet<QString> writable{i_sInstallDir};
    QHash<QString, qint64> needed;   // by mount point
    QHash<QString, QString> neededAt;
    for (qsizetype i = 0; i < i_plan.files.size(); ++i) {
        PlannedFile& f = i_plan.files[i];
        f.stagedPath = UpdateTransaction::stagedPath(f.newPath);
        if (FileSnapshot::take(f.stagedPath).exists)
            return refuse(msg(UpdateMessages::IN_THE_WAY).arg(f.stagedPath));
        if (!f.oldPath.isEmpty()) {
            const QString backups = UpdateTransaction::backupDir(f.root);
            if (!i_plan.backupDirs.contains(backups))
                i_plan.backupDirs.append(backups);
            // The position in the plan serves as the name, so two files called a.dll from
            // different folders do not collide in one backup folder. The order of i_plan.files
            // must not change after this.
            f.backupPath = QDir(backups).filePath(QString::number(i));
            struct stat folder, root;
            // A rename does not work across file systems, so the old file's folder has to be on
            // the same device as the root its backup folder belongs to.
            if (!statFollowing(folderOf(f.oldPath), folder) || !statFollowing(f.root, root) || folder.st_dev != root.st_dev)
                return refuse(msg(UpdateMessages::OTHER_FILE_SYSTEM).arg(f.oldPath));
            writable.insert(folderOf(f.oldPath));
            writable.insert(f.root);
            // Asked for replaced files, whose owner is to be preserved; for new files ownerOf has
            // already chosen an owner this process may set.
            if (!mayOwn(f.uid, f.gid))
                return refuse(msg(UpdateMessages::OWNER_NOT_KEPT).arg(f.oldPath));
        }
        // The destination folder may still have to be created; permission and free space are then
        // those of the nearest folder that is there.
        const QString existing = nearestExisting(folderOf(f.newPath));
        writable.insert(existing);
        const QString mount = QStorageInfo(existing).rootPath();
        // Sums up per mount point, as several folders can share one file system. Files of 10000
        // and 500 bytes need 14096 + 4596 = 18692 bytes. The space of the old files is not
        // subtracted.
        needed[mount] += f.size + 4096;
        neededAt.insert(mount, existing);
    }
    for (const QString& dir : std::as_const(i_plan.backupDirs)) {
        if (FileSnapshot::take(dir).exists)
            return refuse(msg(UpdateMessages::IN_THE_WAY).arg(dir));
    }
    for (const PlannedFolder& d : std::as_const(i_plan.folders))
        writable.insert(nearestExisting(d.path));
    for (const QString& dir : std::as_const(writable)) {
        // Creating, renaming or removing an entry needs both write and search permission on the
        // folder; permission on the file itself is not enough.
        if (::access(QFile::encodeName(dir).constData(), W_OK | X_OK) != 0)
            return refuse(msg(UpdateMessages::NOT_WRITABLE).arg(dir));
    }
    for (auto it = needed.constBegin(); it != needed.constEnd(); ++it) {
        // A value of zero or more in the options replaces the measured space. QStorageInfo gives
        // -1 when it cannot tell, and the test below then lets the update go on.
        const qint64 free = i_options.freeSpace >= 0 ? i_options.freeSpace : QStorageInfo(neededAt.value(it.key())).bytesAvailable();
        if (free >= 0 && free < it.value())
            return refuse(msg(UpdateMessages::NO_SPACE).arg(neededAt.value(it.key())).arg(it.value()).arg(free));
    }
    // Recording the version is the commit of the transaction, so a registry that cannot be written
    // is found here, before any file is touched.
    if (!i_registry->isWritable())
        return refuse(msg(UpdateMessages::REGISTRY_NOT_WRITABLE).arg(i_registry->getFile()));
    return true;
}

// Called by the transaction as its commit step. The value is read back and compared, so a write
// that reports success without storing the version still counts as a failure; error must not be
// null.
bool ModuleInstaller::commitVersion(QString* error)
{
    const int root = UpdaterConfig::HKEY_LOCAL_MACHINE;
    const QString key = latin(UpdaterConfig::INSTALL_KEY);
    const QString name = latin(UpdaterConfig::VERSION_VALUE);
    QString back;
    if (!i_registry->writeString(root, key, name, i_sNewVersion) || !i_registry->readString(root, key, name, back)
        || back != i_sNewVersion) {
        *error = msg(UpdateMessages::VERSION_WRITE_FAILED).arg(i_registry->getFile());
        return false;
    }
    return true;
}

} // namespace update
