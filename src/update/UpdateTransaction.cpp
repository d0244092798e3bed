/*
 * Replaces a set of files by renames and keeps an append-only JSON journal on disk, from which a
 * later process can undo or finish the work. run() goes through begin, createFolders, stage,
 * createBackupDirs and swap in that order, and the first failure after begin skips the rest and
 * leads to rollback. The live run and recover() share rollback and cleanup, which work from a
 * Journal or plan that was either filled in memory or read back by readJournal. A backup folder
 * left behind makes begin() fail, so recover() or setAsideBackupDir() has to deal with it first.
 */
#include "update/UpdateTransaction.h"

#include "update/IfUpdateReporter.h"
#include "update/SafePath.h"
#include "update/SzddDecoder.h"
#include "update/UpdateMessages.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace update {

namespace {

QString msg(const char* text) { return QString::fromUtf8(text); }
// Reads errno, so it must be called before another system call can overwrite it.
QString lastError() { return QString::fromLocal8Bit(std::strerror(errno)); }
QByteArray native(const QString& path) { return QFile::encodeName(path); }

// True for a dangling link as well, since the link itself takes up the name.
bool lexists(const QString& path) { return FileSnapshot::take(path).exists; }

// Makes a rename or removal in a folder durable.
void syncFolder(const QString& path)
{
    // A folder's entries reach the disk by an fsync of the folder, not of the file that was
    // renamed. A folder that can't be opened is passed over.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Adds a problem line unless the call succeeded.
void check(bool ok, const QString& path, QStringList& problems)
{
    // The callers pass the system call itself as ok, so errno still belongs to it here.
    if (!ok)
        problems.append(msg(UpdateMessages::ROLLBACK_ITEM).arg(path, lastError()));
}

bool removeFile(const QString& path) { return ::unlink(native(path).constData()) == 0; }
// rmdir removes only an empty folder, so a file that nobody planned for is kept and shows up as a
// problem.
bool removeFolder(const QString& path) { return ::rmdir(native(path).constData()) == 0; }
// Atomic, and replaces an existing file at the target without asking; it works only within one
// file system.
bool renameFile(const QString& from, const QString& to) { return ::rename(native(from).constData(), native(to).constData()) == 0; }

// SIGKILL can't be caught, so no destructor, buffer flush or rollback runs and the disk stays as
// an interruption would leave it.
[[noreturn]] void crash()
{
    ::kill(::getpid(), SIGKILL);
    ::_exit(137);
}

} // namespace

bool UpdateTransaction::isWorkingName(const QString& name)
{
    // Case is ignored, so a name that differs only in case counts as a working name too.
    return name.startsWith(QLatin1String(BACKUP_FOLDER), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(STAGED_SUFFIX), Qt::CaseInsensitive);
}

QString UpdateTransaction::setAsideBackupDir(const QString& root)
{
    const QString dir = backupDir(root);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The first try has no number, the next ones end in -1, -2 and so on up to -99, for folders
    // set aside within the same second.
    for (int n = 0; n < 100; ++n) {
        const QString target = dir + QStringLiteral(".left-") + stamp + (n > 0 ? QLatin1Char('-') + QString::number(n) : QString());
        // Checked first because rename would silently take the place of an empty folder of that
        // name.
        if (lexists(target))
            continue;
        if (!renameFile(dir, target))
            return QString();
        syncFolder(root);
        return target;
    }
    return QString();
}

QString UpdateTransaction::backupDir(const QString& root)
{
    return platform::UpdateJournal::backupDir(root);
}

QString UpdateTransaction::journalPath(const QString& installDir)
{
    return platform::UpdateJournal::journalPath(installDir);
}

QString UpdateTransaction::stagedPath(const QString& newPath)
{
    const QFileInfo info(newPath);
    // The same folder means the same file system, so swap() can move the file into place with one
    // rename. For /opt/app/a.bin the result is /opt/app/.a.bin followed by STAGED_SUFFIX.
    return QDir(info.absolutePath()).filePath(QLatin1Char('.') + info.fileName() + QLatin1String(STAGED_SUFFIX));
}

UpdateTransaction::UpdateTransaction(UpdatePlan plan, IfUpdateReporter& reporter) : i_reporter(reporter)
{
    i_journal.plan = std::move(plan);
}

UpdateTransaction::~UpdateTransaction() = default;

UpdateTransaction::Outcome UpdateTransaction::run()
{
    QString error;
    if (!begin(&error)) {
        i_reporter.showError(error);
        i_journalFile.close();
        const QString dir = i_journal.plan.backupDirs.value(0);
        removeFile(journalPath(i_journal.plan.installDir));
        removeFolder(dir);
        return lexists(dir) ? Outcome::Incomplete : Outcome::RolledBack;
    }

    // From here on error holds the reason of the first step that failed, and each later step is
    // skipped once ok is false.
    bool ok = createFolders(&error);
    int staged = 0;
    for (qsizetype i = 0; ok && i < i_journal.plan.files.size(); ++i) {
        const PlannedFile& f = i_journal.plan.files.at(i);
        ok = stage(f, &error);
        if (ok && f.isModule)
            i_reporter.setProgress(++staged);
    }
    // Everything slow, such as copying and expanding, is over by now and no existing file has been
    // touched; the remaining steps are mostly renames.
    if (ok)
        pause();
    ok = ok && createBackupDirs(&error);
    for (qsizetype i = 0; ok && i < i_journal.plan.files.size(); ++i)
        ok = swap(static_cast<int>(i), &error);
    // Runs after the last swap, so the new version is never recorded while a file is still the old
    // one. Without a commit function the swaps alone decide.
    if (ok && i_commit && !i_commit(&error))
        ok = false;

    if (!ok) {
        i_reporter.showError(error);
        i_journalFile.close();
        // Works from the sets in memory, which createFolders() and swap() filled along with the
        // journal.
        const QStringList problems = rollback(i_journal);
        if (!problems.isEmpty()) {
            i_reporter.showError(msg(UpdateMessages::ROLLBACK_INCOMPLETE).arg(problems.join(QLatin1Char('\n'))));
            // The journal is still on disk in most such cases, as removeBackupDirs() keeps it once
            // a problem is known, so recover() can try again.
            return Outcome::Incomplete;
        }
        i_reporter.showError(msg(UpdateMessages::ROLLED_BACK));
        return Outcome::RolledBack;
    }

    // Done: the version is the new one. Noting it only spares the next start a guess.
    note(QJsonObject{{QStringLiteral("op"), QStringLiteral("commit")}}, &error);
    if (i_bCrashAfterCommit)
        crash();
    i_journalFile.close();
    const QStringList problems = cleanup(i_journal.plan);
    // Leftover backups don't turn a committed update into a failure; they are only mentioned.
    if (!problems.isEmpty())
        i_reporter.showInfo(msg(UpdateMessages::CLEANUP_INCOMPLETE).arg(problems.join(QLatin1Char('\n'))));
    return Outcome::Committed;
}

QJsonObject UpdateTransaction::planRecord(const UpdatePlan& plan)
{
    // Holds just the paths and versions that recovery needs. Sources, contents, sizes, owners and
    // snapshots are left out, so a plan read back can be undone or cleaned up but not carried out
    // again. The keys must match those in readJournal().
    QJsonArray folders, files;
    for (const PlannedFolder& d : plan.folders)
        folders.append(d.path);
    for (const PlannedFile& f : plan.files) {
        files.append(QJsonObject{{QStringLiteral("old"), f.oldPath},
                                 {QStringLiteral("new"), f.newPath},
                                 {QStringLiteral("staged"), f.stagedPath},
                                 {QStringLiteral("backup"), f.backupPath}});
    }
    return QJsonObject{{QStringLiteral("op"), QStringLiteral("plan")},
                       {QStringLiteral("installDir"), plan.installDir},
                       {QStringLiteral("old"), plan.oldVersion},
                       {QStringLiteral("new"), plan.newVersion},
                       {QStringLiteral("folders"), folders},
                       {QStringLiteral("files"), files},
                       {QStringLiteral("backupDirs"), QJsonArray::fromStringList(plan.backupDirs)}};
}

bool UpdateTransaction::begin(QString* error)
{
    const QString dir = i_journal.plan.backupDirs.value(0);
    // mkdir fails when the folder exists, which keeps a second update, or one after an unrecovered
    // interruption, from starting on top of the first.
    if (::mkdir(native(dir).constData(), 0700) != 0) {
        *error = msg(UpdateMessages::CREATE_FOLDER_FAILED).arg(dir);
        return false;
    }
    const QString path = journalPath(i_journal.plan.installDir);
    // O_EXCL refuses an existing journal, and O_APPEND puts each record after the previous one.
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0 || !i_journalFile.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        *error = msg(UpdateMessages::JOURNAL_FAILED).arg(path, lastError());
        // The file object takes over the descriptor only when its open succeeds, so it is closed
        // by hand here.
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (!note(planRecord(i_journal.plan), error))
        return false;
    // First the journal's entry in the backup folder, then the backup folder's own entry in the
    // installation: without both, a power loss could hide the journal although its contents were
    // synced.
    syncFolder(dir);
    syncFolder(i_journal.plan.installDir);
    return true;
}

bool UpdateTransaction::note(const QJsonObject& record, QString* error)
{
    // Compact JSON has no line breaks of its own, so one line is one record and a torn write can
    // spoil only the last one.
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    // flush() hands Qt's buffer to the system and fsync brings it to the disk. The step that the
    // record announces may only be taken after both, or a power loss could leave a change that the
    // journal doesn't know of.
    if (i_journalFile.write(line) != line.size() || !i_journalFile.flush() || ::fsync(i_journalFile.handle()) != 0) {
        *error = msg(UpdateMessages::JOURNAL_FAILED).arg(i_journalFile.fileName(), i_journalFile.errorString());
        return false;
    }
    return true;
}

bool UpdateTransaction::createFolders(QString* error)
{
    for (qsizetype i = 0; i < i_journal.plan.folders.size(); ++i) {
        const PlannedFolder& d = i_journal.plan.folders.at(i);
        if (!note(QJsonObject{{QStringLiteral("op"), QStringLiteral("mkdir")}, {QStringLiteral("i"), static_cast<int>(i)}}, error))
            return false;
        // Marked before mkdir, in step with the journal; rollback() therefore also asks whether
        // the folder exists.
        i_journal.made.insert(static_cast<int>(i));
        if (::mkdir(native(d.path).constData(), 0755) != 0) {
            *error = msg(UpdateMessages::CREATE_FOLDER_FAILED).arg(d.path);
            return false;
        }
        // Only root may give a folder to another owner; for others it stays with the user who runs
        // the update.
        if (::geteuid() == 0)
            ::chown(native(d.path).constData(), d.uid, d.gid);
        syncFolder(folderOf(d.path));
    }
    return true;
}

bool UpdateTransaction::stage(const PlannedFile& f, QString* error)
{
    const QString label = f.source.isEmpty() ? f.newPath : f.source;
    // Starts at 0600, so nobody else can read the new content until its final owner and mode are
    // set below.
    const int fd = ::open(native(f.stagedPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = msg(UpdateMessages::STAGE_FAILED).arg(label, lastError());
        return false;
    }
    QFile out;
    out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    auto fail = [&](const QString& why) {
        *error = msg(UpdateMessages::STAGE_FAILED).arg(label, why);
        return false;
    };

    if (f.source.isEmpty()) {
        if (out.write(f.content) != f.content.size())
            return fail(out.errorString());
    } else {
        // Never through a link, and only a plain file, whatever took its place since the check.
        const int inFd = ::open(native(f.source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat inStat;
        if (inFd < 0)
            return fail(lastError());
        QFile in;
        if (::fstat(inFd, &inStat) != 0 || !S_ISREG(inStat.st_mode)) {
            ::close(inFd);
            return fail(msg(UpdateMessages::SOURCE_NOT_A_FILE).arg(f.source));
        }
        if (!in.open(inFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(inFd);
            return fail(in.errorString());
        }
        if (f.compressed) {
            QString why;
            // Reading the header moves the position, so expand() goes on with the data right
            // behind it.
            const std::optional<quint32> length = SzddDecoder::parseHeader(in.read(SzddDecoder::HEADER_SIZE), &why);
            if (!length || !SzddDecoder::expand(in, out, *length, &why)) {
                *error = msg(UpdateMessages::EXPAND_FAILED).arg(label) + QStringLiteral("\n ") + why;
                return false;
            }
        } else {
            QByteArray chunk;
            while (!(chunk = in.read(1 << 16)).isEmpty()) {
                if (out.write(chunk) != chunk.size())
                    return fail(out.errorString());
            }
            // read() returns an empty array both at the end and on an error; only this check tells
            // a complete copy from a broken one.
            if (in.error() != QFileDevice::NoError)
                return fail(in.errorString());
        }
    }
    // Must come before fstat, which would otherwise miss bytes still in Qt's buffer and report too
    // small a size.
    if (!out.flush() || ::fsync(fd) != 0)
        return fail(lastError());

    struct stat st;
    if (::fstat(fd, &st) != 0)
        return fail(lastError());
    // The owner first: changing it clears the set-user and set-group bits of the mode.
    if ((st.st_uid != f.uid || st.st_gid != f.gid) && ::fchown(fd, f.uid, f.gid) != 0)
        return fail(lastError());
    // The mask drops the file type and keeps the permission and special bits: 0100755 becomes
    // 0755.
    if (::fchmod(fd, f.mode & 07777) != 0)
        return fail(lastError());
    // A staged file of the wrong size stays where it is; rollback() removes it.
    if (st.st_size != f.size) {
        *error = msg(UpdateMessages::SIZE_MISMATCH).arg(label).arg(f.size).arg(static_cast<qint64>(st.st_size));
        return false;
    }
    return true;
}

void UpdateTransaction::pause()
{
    if (i_sPauseFile.isEmpty())
        return;
    QFile marker(i_sPauseFile);
    if (!marker.open(QIODevice::WriteOnly))
        return;
    marker.write("staged\n");
    marker.close();
    QElapsedTimer timer;
    timer.start();
    // Goes on when the marker is removed, or after 60 seconds at the latest.
    while (QFile::exists(i_sPauseFile) && timer.elapsed() < 60000)
        QThread::msleep(10);
}

bool UpdateTransaction::createBackupDirs(QString* error)
{
    // Starts at 1 because begin() has already created folder 0, the one with the journal.
    for (qsizetype i = 1; i < i_journal.plan.backupDirs.size(); ++i) {
        const QString& dir = i_journal.plan.backupDirs.at(i);
        if (::mkdir(native(dir).constData(), 0700) != 0) {
            *error = msg(UpdateMessages::CREATE_FOLDER_FAILED).arg(dir);
            return false;
        }
    }
    return true;
}

bool UpdateTransaction::swap(int index, QString* error)
{
    const PlannedFile& f = i_journal.plan.files.at(index);
    // The last look before the file is moved: a change since the plan was checked would otherwise
    // be overwritten unnoticed.
    if (!f.oldPath.isEmpty() && FileSnapshot::take(f.oldPath) != f.snapshot) {
        *error = msg(UpdateMessages::CHANGED_MEANWHILE).arg(f.oldPath);
        return false;
    }
    // A new or renamed file must find its name free, since the rename below would replace whatever
    // is there. With equal paths the old file is moved away first, so the test doesn't apply.
    if (f.newPath != f.oldPath && lexists(f.newPath)) {
        *error = msg(UpdateMessages::CHANGED_MEANWHILE).arg(f.newPath);
        return false;
    }
    if (!note(QJsonObject{{QStringLiteral("op"), QStringLiteral("swap")}, {QStringLiteral("i"), index}}, error))
        return false;
    // Set before the renames, so swapped means "may have begun". rollback() looks at the disk to
    // see how far it got.
    i_journal.swapped.insert(index);
    if (!f.oldPath.isEmpty()) {
        // Between this rename and the next one the old name is missing; an interruption here is
        // mended from backupPath.
        if (!renameFile(f.oldPath, f.backupPath)) {
            *error = msg(UpdateMessages::SWAP_FAILED).arg(f.oldPath, lastError());
            return false;
        }
        syncFolder(folderOf(f.backupPath));
    }
    if (!renameFile(f.stagedPath, f.newPath)) {
        *error = msg(UpdateMessages::SWAP_FAILED).arg(f.newPath, lastError());
        return false;
    }
    syncFolder(folderOf(f.newPath));
    // The old file's folder has lost an entry and needs its own sync only when it isn't the one
    // just synced.
    if (!f.oldPath.isEmpty() && folderOf(f.oldPath) != folderOf(f.newPath))
        syncFolder(folderOf(f.oldPath));
    // The count starts at 1 with the first swap, so the default of -1 never matches.
    if (++i_nSwaps == i_nCrashAfterSwaps)
        crash();
    return true;
}

QStringList UpdateTransaction::rollback(const Journal& journal)
{
    const UpdatePlan& plan = journal.plan;
    QStringList problems;
    // Handles each file by what is found on disk, so it can be repeated after being interrupted
    // itself. Replaced file: the backup is renamed over the new one. Renamed file: the new name is
    // removed, then the backup goes back to oldPath. New file: newPath is removed. If a swap was
    // noted but no rename happened, there is no backup and only the staged file goes.
    for (qsizetype i = plan.files.size() - 1; i >= 0; --i) {
        const PlannedFile& f = plan.files.at(i);
        const bool swapped = journal.swapped.contains(static_cast<int>(i));
        if (!f.backupPath.isEmpty() && lexists(f.backupPath)) {
            // The old file was moved aside: drop a new file of another name, then put it back.
            if (swapped && f.newPath != f.oldPath && lexists(f.newPath))
                check(removeFile(f.newPath), f.newPath, problems);
            check(renameFile(f.backupPath, f.oldPath), f.oldPath, problems);
            syncFolder(folderOf(f.oldPath));
        } else if (swapped && f.oldPath.isEmpty() && lexists(f.newPath)) {
            check(removeFile(f.newPath), f.newPath, problems);
            syncFolder(folderOf(f.newPath));
        }
        if (lexists(f.stagedPath))
            check(removeFile(f.stagedPath), f.stagedPath, problems);
    }
    // Children before parents, as plan.folders lists parents first and rmdir needs an empty
    // folder.
    for (qsizetype i = plan.folders.size() - 1; i >= 0; --i) {
        const QString& path = plan.folders.at(i).path;
        if (journal.made.contains(static_cast<int>(i)) && lexists(path))
            check(removeFolder(path), path, problems);
    }
    removeBackupDirs(plan, problems);
    return problems;
}

QStringList UpdateTransaction::cleanup(const UpdatePlan& plan)
{
    QStringList problems;
    // Leaves newPath alone and only drops what the update no longer needs. Files already gone are
    // skipped, so a second pass after an interruption works too.
    for (const PlannedFile& f : plan.files) {
        if (!f.backupPath.isEmpty() && lexists(f.backupPath))
            check(removeFile(f.backupPath), f.backupPath, problems);
        if (lexists(f.stagedPath))
            check(removeFile(f.stagedPath), f.stagedPath, problems);
    }
    removeBackupDirs(plan, problems);
    return problems;
}

void UpdateTransaction::removeBackupDirs(const UpdatePlan& plan, QStringList& problems)
{
    for (qsizetype i = plan.backupDirs.size() - 1; i >= 1; --i) {
        if (lexists(plan.backupDirs.at(i)))
            check(removeFolder(plan.backupDirs.at(i)), plan.backupDirs.at(i), problems);
    }
    // With a problem noted, the journal must stay, as it is the only record of what is left to do.
    if (!problems.isEmpty())
        return;
    // The journal goes last: until then the next start can finish the work.
    const QString journalFile = journalPath(plan.installDir);
    check(removeFile(journalFile), journalFile, problems);
    // If the process stops just before this, an empty folder remains, which recover() removes and
    // reports as None.
    check(removeFolder(plan.backupDirs.value(0)), plan.backupDirs.value(0), problems);
    syncFolder(plan.installDir);
}

std::optional<UpdateTransaction::Journal> UpdateTransaction::readJournal(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The text behind the final line break gives one empty entry, which the loop skips as it isn't
    // an object.
    const QList<QByteArray> lines = f.readAll().split('\n');
    Journal j;
    bool hasPlan = false;
    for (const QByteArray& line : lines) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (!doc.isObject())
            continue;   // a line cut short by the interruption
        const QJsonObject rec = doc.object();
        const QString op = rec.value(QStringLiteral("op")).toString();
        // The first readable record has to be the plan, because the indexes in later records mean
        // nothing without it.
        if (!hasPlan) {
            if (op != QLatin1String("plan"))
                return std::nullopt;
            hasPlan = true;
            UpdatePlan& p = j.plan;
            p.installDir = rec.value(QStringLiteral("installDir")).toString();
            p.oldVersion = rec.value(QStringLiteral("old")).toString();
            p.newVersion = rec.value(QStringLiteral("new")).toString();
            for (const QJsonValue v : rec.value(QStringLiteral("folders")).toArray())
                p.folders.append(PlannedFolder{v.toString()});
            for (const QJsonValue v : rec.value(QStringLiteral("files")).toArray()) {
                const QJsonObject o = v.toObject();
                PlannedFile pf;
                pf.oldPath = o.value(QStringLiteral("old")).toString();
                pf.newPath = o.value(QStringLiteral("new")).toString();
                pf.stagedPath = o.value(QStringLiteral("staged")).toString();
                pf.backupPath = o.value(QStringLiteral("backup")).toString();
                p.files.append(pf);
            }
            for (const QJsonValue v : rec.value(QStringLiteral("backupDirs")).toArray())
                p.backupDirs.append(v.toString());
            // recover() writes to backupDirs[0], so a plan without any is refused.
            if (p.backupDirs.isEmpty())
                return std::nullopt;
        } else if (op == QLatin1String("mkdir")) {
            j.made.insert(rec.value(QStringLiteral("i")).toInt());
        } else if (op == QLatin1String("swap")) {
            j.swapped.insert(rec.value(QStringLiteral("i")).toInt());
        } else if (op == QLatin1String("commit")) {
            j.committed = true;
        }
    }
    if (!hasPlan)
        return std::nullopt;
    return j;
}

UpdateTransaction::Recovery UpdateTransaction::recover(const QString& installDir, const QStringList& roots,
                                                       const QString& currentVersion, QStringList* problems)
{
    const QString dir = backupDir(installDir);
    const QString journalFile = journalPath(installDir);
    if (!lexists(dir))
        return Recovery::None;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::optional<Journal> journal;
    if (lexists(journalFile))
        journal = readJournal(journalFile);
    if (!journal) {
        // Interrupted before its plan was complete on disk: nothing else had been touched yet.
        if (entries.isEmpty() || entries == QStringList{QLatin1String(JOURNAL_FILE)}) {
            removeFile(journalFile);
            if (removeFolder(dir))
                return entries.isEmpty() ? Recovery::None : Recovery::RolledBack;
        }
        // Without any journal the folder is no update's: the caller sets it aside.
        if (!lexists(journalFile))
            return Recovery::None;
        problems->append(msg(UpdateMessages::JOURNAL_DAMAGED).arg(journalFile));
        return Recovery::Incomplete;
    }
    // The caller's folder wins over the recorded one, so the backup folder and journal handled
    // below are the ones found here.
    journal->plan.installDir = installDir;
    journal->plan.backupDirs[0] = dir;
    const UpdatePlan& plan = journal->plan;
    QStringList named = plan.backupDirs;
    for (const PlannedFolder& d : plan.folders)
        named.append(d.path);
    // An empty old or backup path is normal for a new file, so newPath stands in for it; any other
    // empty path fails the test below.
    for (const PlannedFile& f : plan.files)
        named << f.newPath << f.stagedPath << (f.oldPath.isEmpty() ? f.newPath : f.oldPath)
              << (f.backupPath.isEmpty() ? f.newPath : f.backupPath);
    // All paths are tested before the first change, so a journal with one bad path changes
    // nothing.
    for (const QString& path : named) {
        const bool allowed = std::any_of(roots.begin(), roots.end(), [&](const QString& root) {
            return !path.isEmpty() && SafePath::isUnder(root, path);
        });
        if (!allowed) {
            problems->append(msg(UpdateMessages::JOURNAL_DAMAGED).arg(journalFile));
            return Recovery::Incomplete;
        }
    }
    // The commit may have been written without its journal record, so the version decides as well.
    // Going from 1 to 2, a current version of 2 means done. Reinstalling 2 over 2 it proves
    // nothing, and only the record counts; without it the update is undone.
    const bool committed = journal->committed
                           || (currentVersion == plan.newVersion && plan.newVersion != plan.oldVersion);
    const QStringList p = committed ? cleanup(plan) : rollback(*journal);
    if (!p.isEmpty()) {
        problems->append(msg(UpdateMessages::ROLLBACK_INCOMPLETE).arg(p.join(QLatin1Char('\n'))));
        return Recovery::Incomplete;
    }
    return committed ? Recovery::CleanedUp : Recovery::RolledBack;
}

} // namespace update
