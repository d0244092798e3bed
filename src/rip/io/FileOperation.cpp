#include "rip/io/FileOperation.h"

#include "cmn/util/NameCheck.h"

#include "cmn/dll/IfNativeObserver.h"
#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/IfFilenameFilter.h"
#include "cmn/io/RegularFile.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/time/TimeCalc.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlFiles.h"
#include "rip/stat/MemStatControler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <thread>

namespace rip {

namespace {

QMutex& deleteOnExitLock()
{
    static QMutex m;
    return m;
}

QStringList& deleteOnExitList()
{
    static QStringList l;
    return l;
}

void forceGc()
{
    try {
        MemStatControler::getInstance().forceGc();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void waitRetry()
{
    QThread::msleep(FileOperation::GC_RETRY_WAIT_MSEC);
}

} // namespace

QString FileOperation::child(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

bool FileOperation::isPlainName(const QString& name)
{
    return !name.isEmpty() && cmn::NameCheck::isStoredName(name);
}

bool FileOperation::isUsableFolderName(const QString& name, QString& invalid)
{
    invalid.clear();
    bool onlyDotsOrBlanks = true;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control) {
            if (!invalid.contains(c))
                invalid.append(c);
        }
        if (c != QLatin1Char('.') && !c.isSpace())
            onlyDotsOrBlanks = false;
    }
    if (!invalid.isEmpty())
        return false;
    if (name.isEmpty() || onlyDotsOrBlanks || !isPlainName(name)) {
        invalid = name;
        return false;
    }
    return true;
}

QString FileOperation::canonicalPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Resolve the longest beginning that exists, then append the rest as it stands.
    QString head = clean;
    QString tail;
    while (!head.isEmpty()) {
        const QFileInfo info(head);
        if (info.exists() || info.isSymLink()) {
            const QString real = info.canonicalFilePath();
            if (!real.isEmpty())
                return tail.isEmpty() ? real : QDir::cleanPath(real + QLatin1Char('/') + tail);
            break;
        }
        const qsizetype cut = head.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            break;
        tail = tail.isEmpty() ? head.mid(cut + 1) : head.mid(cut + 1) + QLatin1Char('/') + tail;
        head = head.left(cut);
    }
    return clean;
}

bool FileOperation::isInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = canonicalPath(path);
    QString f = canonicalPath(folder);
    if (p == f)
        return true;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return p.startsWith(f, Qt::CaseSensitive);
}

bool FileOperation::_untilDone(const std::function<bool()>& op, const char* key, const QString& a, const QString& b)
{
    while (!op()) {
        if (!_askRetry(key, a, b))
            return false;
    }
    return true;
}

bool FileOperation::_untilDoneGc(const std::function<bool()>& op, const std::function<bool()>& askRetry)
{
    while (true) {
        forceGc();
        for (int i = 0; i < GC_RETRY_COUNT; ++i) {
            if (op())
                return true;
            waitRetry();
            forceGc();
        }
        if (!askRetry())
            return false;
    }
}

bool FileOperation::_askRetry(const char* key, const QString& a, const QString& b)
{
    const MsgLocalizer& msg = MsgLocalizer::getInstance();
    QVariantList args{QVariant(a)};
    if (!b.isNull())
        args << QVariant(b);
    const QString text = MsgIssue::concat(msg.getFormatString(QString::fromLatin1(key), args),
                                          msg.getString(QString::fromLatin1(KEY_RETRY)));
    return MsgIssue::warningYesNo(text) != 1;
}

QStringList FileOperation::_names(const QString& folder)
{
    QDir d(folder);
    if (!d.exists())
        return {};
    return d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
}

bool FileOperation::_isRealDir(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isDir() && !fi.isSymLink();
}

bool FileOperation::_removeEntry(const QString& path)
{
    if (_isRealDir(path))
        return QDir().rmdir(path);
    return QFile::remove(path);
}

// --- existence, sizes and times

bool FileOperation::isExist(const QString& path, cmn::BOOLEAN& exists, Handler& h)
{
    // The one existence test: the documents' plain operation.
    return IfXmlFiles().isExist(path, exists, h);
}

bool FileOperation::isExistRetry(const QString& path, cmn::BOOLEAN& exists, Handler& h)
{
    return _untilDone([&] { return isExist(path, exists, h); }, KEY_ACCESS, path);
}

qint64 FileOperation::getFileSize(const QString& path, Handler& h)
{
    try {
        const QFileInfo fi(path);
        return fi.exists() ? fi.size() : 0;
    } catch (...) {
        h.handleCurrentException();
        return 0;
    }
}

qint64 FileOperation::lastModified(const QString& path)
{
    try {
        const QFileInfo fi(path);
        return fi.exists() ? fi.lastModified().toMSecsSinceEpoch() : 0;
    } catch (...) {
        return 0;
    }
}

bool FileOperation::isModified(const QString& a, const QString& b)
{
    return lastModified(a) > lastModified(b);
}

bool FileOperation::shouldUpdate(const QString& src, const QString& dst)
{
    const qint64 d = lastModified(dst);
    if (d == 0)
        return true;
    const qint64 s = lastModified(src);
    if (s == 0)
        return false;
    return s > d;
}

bool FileOperation::isMovable(const QString& path)
{
    return !NativeFileIo::getInstance().isUsing(path);
}

std::optional<QSet<QString>> FileOperation::getUnmovableNames(const QString& folder)
{
    QStringList names;
    if (NativeFileIo::getInstance().listUsing(folder, names) != NativeFileIo::NATIVE_SUCCESS)
        return std::nullopt;
    return QSet<QString>(names.cbegin(), names.cend());
}

bool FileOperation::isNetworkFolder(const QString& folder)
{
    return NativeFileIo::getInstance().isNetworkFolder(folder);
}

bool FileOperation::compareFile(const QString& a, const QString& b, cmn::BOOLEAN& same, Handler& h)
{
    QFile fa;
    QFile fb;
    bool result;
    try {
        // Regular files only: opening a named pipe would wait for a writer.
        if (!cmn::RegularFile::openForRead(fa, a) || !cmn::RegularFile::openForRead(fb, b))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Cannot open [%1] or [%2].").arg(a, b));
        bool equal = fa.size() == fb.size();
        if (equal) {
            QByteArray ba(static_cast<qsizetype>(COMPARE_BUFFER), Qt::Uninitialized);
            QByteArray bb(static_cast<qsizetype>(COMPARE_BUFFER), Qt::Uninitialized);
            while (true) {
                const qint64 na = fa.read(ba.data(), COMPARE_BUFFER);
                const qint64 nb = fb.read(bb.data(), COMPARE_BUFFER);
                if (na < 0 || nb < 0)
                    cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Cannot read [%1] or [%2].").arg(a, b));
                if (na != nb || std::memcmp(ba.constData(), bb.constData(), static_cast<size_t>(na)) != 0) {
                    equal = false;
                    break;
                }
                if (na == 0)
                    break;
            }
        }
        same.setboolean(equal);
        result = true;
    } catch (...) {
        result = h.handleCurrentException();
    }
    // Both files are closed here, and their buffers are gone with the call: there is nothing
    // for a memory collection to give back. None is asked for: a comparison runs for every job
    // at start-up and after every document load, and a collection walks the whole heap, which
    // made the start-up check grow with the square of the jobs.
    fa.close();
    fb.close();
    return result;
}

// --- folders and listings

bool FileOperation::makeDirs(const QString& path, Handler& h)
{
    try {
        // Mostly the folder is there already (the work folders at every start-up check): one
        // look at it then, and no failing mkdir for each of its parents.
        if (QFileInfo(path).isDir())
            return true;
        QDir().mkpath(path);
        // A folder another thread made at the same moment counts as made.
        return QFileInfo(path).isDir();
    } catch (...) {
        return h.handleCurrentException();
    }
}

bool FileOperation::makeDirsRetry(const QString& path, Handler& h)
{
    return _untilDone([&] { return makeDirs(path, h); }, KEY_DIR_CREATE, path);
}

std::optional<QStringList> FileOperation::_namesWhere(const QString& folder, Handler& h,
                                                     const std::function<bool(const QString& name)>& keep)
{
    try {
        QStringList out;
        for (const QString& n : _names(folder)) {
            if (keep(n))
                out << n;
        }
        return out;
    } catch (...) {
        if (h.handleCurrentException())
            return QStringList();
        return std::nullopt;
    }
}

std::optional<QStringList> FileOperation::getDirList(const QString& folder, Handler& h)
{
    return _namesWhere(folder, h, [&folder](const QString& n) { return !QFileInfo(child(folder, n)).isFile(); });
}

std::optional<QStringList> FileOperation::getFileList(const QString& folder, Handler& h)
{
    return _namesWhere(folder, h, [&folder](const QString& n) { return !QFileInfo(child(folder, n)).isDir(); });
}

std::optional<QStringList> FileOperation::getDateDirList(const QString& folder, Handler& h)
{
    const qint32 len = cmn::TimeCalc::getFolderDateLength();
    return _namesWhere(folder, h, [&folder, len](const QString& n) {
        return n.size() == len && QFileInfo(child(folder, n)).isDir();
    });
}

std::optional<QStringList> FileOperation::getFilteredList(const QString& folder, const cmn::IfFilenameFilter& filter,
                                                          Handler& h)
{
    try {
        if (!QFileInfo(folder).isDir())
            return std::nullopt;
        QStringList out;
        for (const QString& n : _names(folder)) {
            if (filter.accept(folder, n))
                out << n;
        }
        return out;
    } catch (...) {
        h.handleCurrentException();
        return std::nullopt;
    }
}

bool FileOperation::getRecursiveFileList(const QString& folder, QStringList& list, Handler& h)
{
    try {
        for (const QString& n : _names(folder)) {
            const QString p = child(folder, n);
            if (_isRealDir(p) && !getRecursiveFileList(p, list, h))
                cmn::ExceptionUtil::abnormalReturn(p);
            list << p;
        }
        return true;
    } catch (...) {
        return h.handleCurrentException();
    }
}

// --- copy and move

void FileOperation::_makeParentOf(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
        cmn::ExceptionUtil::abnormalReturn(parent);
}

bool FileOperation::copyFile(const QString& src, const QString& dst)
{
    try {
        _makeParentOf(dst);
        if (NativeFileIo::getInstance().copyFile(src, dst, true) != 0)
            cmn::ExceptionUtil::abnormalReturn(src);
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool FileOperation::copyFileRetry(const QString& src, const QString& dst)
{
    return _untilDone([&] { return copyFile(src, dst); }, KEY_FILE_COPY, src, dst);
}

bool FileOperation::copyFileGcRetry(const QString& src, const QString& dst)
{
    return _untilDoneGc([&] { return copyFile(src, dst); }, [&] { return _askRetry(KEY_FILE_COPY, src, dst); });
}

bool FileOperation::_copyLink(const QString& src, const QString& dst)
{
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(src.toStdString(), ec);
    if (ec)
        return false;
    const std::filesystem::path to = dst.toStdString();
    const auto st = std::filesystem::symlink_status(to, ec);
    if (std::filesystem::exists(st) || std::filesystem::is_symlink(st)) {
        if (std::filesystem::is_directory(st))
            return false;
        std::filesystem::remove(to, ec);
        if (ec)
            return false;
    }
    std::filesystem::create_symlink(target, to, ec);
    return !ec;
}

bool FileOperation::copyDirs(const QString& src, const QString& dst, const QSet<QString>* exclusions, Handler& h)
{
    try {
        cmn::BOOLEAN exists;
        if (!isExist(dst, exists, h))
            return false;
        if (!exists.booleanValue() && !makeDirs(dst, h))
            return false;
        for (const QString& n : _names(src)) {
            const QString s = child(src, n);
            const QString d = child(dst, n);
            if (_isRealDir(s)) {
                if (!copyDirs(s, d, nullptr, h))
                    return false;
                continue;
            }
            const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
            if (exclusions && dot >= 0 && exclusions->contains(n.mid(dot + 1)))
                continue;
            if (QFileInfo(s).isSymLink()) {
                // A link is copied as a link: what it points to may lie outside the tree.
                if (!_copyLink(s, d))
                    cmn::ExceptionUtil::abnormalReturn(s);
                continue;
            }
            if (!copyFile(s, d))
                return false;
        }
        return true;
    } catch (...) {
        return h.handleCurrentException();
    }
}

bool FileOperation::copyDirs(const QString& src, const QString& dst, Handler& h)
{
    return copyDirs(src, dst, nullptr, h);
}

bool FileOperation::copyDirsRetry(const QString& src, const QString& dst, const QSet<QString>* exclusions, Handler& h)
{
    return _untilDone([&] { return copyDirs(src, dst, exclusions, h); }, KEY_DIR_COPY, src, dst);
}

bool FileOperation::copyDirsRetry(const QString& src, const QString& dst, Handler& h)
{
    return copyDirsRetry(src, dst, nullptr, h);
}

bool FileOperation::moveFile(const QString& src, const QString& dst)
{
    try {
        _makeParentOf(dst);
        return NativeFileIo::getInstance().moveFile(src, dst, true) == 0;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool FileOperation::moveFileRetry(const QString& src, const QString& dst)
{
    return _untilDone([&] { return moveFile(src, dst); }, KEY_FILE_MOVE, src, dst);
}

bool FileOperation::moveDirs(const QString& src, const QString& dst, Handler& h)
{
    bool result = true;
    try {
        cmn::BOOLEAN exists;
        if (!isExist(dst, exists, h))
            return false;
        if (!exists.booleanValue() && !makeDirs(dst, h))
            return false;
        for (const QString& n : _names(src)) {
            const QString s = child(src, n);
            const QString d = child(dst, n);
            const bool ok = _isRealDir(s) ? moveDirs(s, d, h) : moveFile(s, d);
            if (!ok) {
                result = false;
                break;
            }
        }
        if (!QDir().rmdir(src))
            result = false;
        return result;
    } catch (...) {
        if (h.handleCurrentException())
            return result;
        return false;
    }
}

bool FileOperation::moveDirsRetry(const QString& src, const QString& dst, Handler& h)
{
    return _untilDone([&] { return moveDirs(src, dst, h); }, KEY_DIR_MOVE, src, dst);
}

bool FileOperation::rename(const QString& folder, const QString& oldName, const QString& newName, Handler& h)
{
    try {
        // A name that would leave the folder is refused whatever the handler thinks of it.
        if (!isPlainName(oldName) || !isPlainName(newName))
            return false;
        const QString from = child(folder, oldName);
        const QString to = child(folder, newName);
        const QFileInfo target(to);
        if (target.exists() || target.isSymLink())
            return false;
        return QDir().rename(from, to);
    } catch (...) {
        return h.handleCurrentException();
    }
}

bool FileOperation::renameRetry(const QString& folder, const QString& oldName, const QString& newName, Handler& h)
{
    return _untilDone([&] { return rename(folder, oldName, newName, h); }, KEY_RENAME, child(folder, oldName), newName);
}

// --- removal

bool FileOperation::removeFiles(const QString& folder, Handler& h)
{
    bool result = true;
    try {
        if (!_isRealDir(folder))
            return true;
        _removeChildren(folder, h, result);
        return result;
    } catch (...) {
        if (h.handleCurrentException())
            return result;
        return false;
    }
}

bool FileOperation::removePaths(const QString& path, Handler& h)
{
    bool result = true;
    try {
        if (_isRealDir(path))
            _removeChildren(path, h, result);
        if (!_removeEntry(path))
            result = false;
        return result;
    } catch (...) {
        if (h.handleCurrentException())
            return result;
        return false;
    }
}

void FileOperation::_removeChildren(const QString& folder, Handler& h, bool& result)
{
    for (const QString& n : _names(folder)) {
        const QString p = child(folder, n);
        const bool ok = _isRealDir(p) ? removePaths(p, h) : QFile::remove(p);
        if (!ok)
            result = false;
    }
}

bool FileOperation::removePathsRetry(const QString& path, Handler& h)
{
    while (!removePaths(path, h)) {
        if (!_askRetry(_isRealDir(path) ? KEY_DIR_REMOVE : KEY_FILE_REMOVE, path))
            return false;
    }
    return true;
}

bool FileOperation::removePathsGcRetry(const QString& path, Handler& h)
{
    return _untilDoneGc([&] { return removePaths(path, h); },
                        [&] { return _askRetry(_isRealDir(path) ? KEY_DIR_REMOVE : KEY_FILE_REMOVE, path); });
}

void FileOperation::_removeLaterPass(const QString& path, Handler& h, bool& result, bool& deferred)
{
    if (_isRealDir(path)) {
        for (const QString& n : _names(path)) {
            const QString p = child(path, n);
            if (_isRealDir(p)) {
                if (!removePathsLater(p, h))
                    result = false;
            } else if (!QFile::remove(p)) {
                _deleteOnExit(p);
                deferred = true;
            }
        }
    }
    if (!_removeEntry(path)) {
        _deleteOnExit(path);
        deferred = true;
    }
}

bool FileOperation::removePathsLater(const QString& path, Handler& h)
{
    forceGc();
    bool result = true;
    try {
        bool deferred = false;
        _removeLaterPass(path, h, result, deferred);
        if (deferred) {
            deferred = false;
            _removeLaterPass(path, h, result, deferred);
        }
        return result;
    } catch (...) {
        if (h.handleCurrentException())
            return result;
        return false;
    }
}

void FileOperation::_deleteOnExit(const QString& path)
{
    static const bool registered = [] {
        // The list and its lock exist before the handler is registered, so they outlive it.
        deleteOnExitLock();
        deleteOnExitList();
        std::atexit([] { FileOperation::runDeleteOnExit(); });
        return true;
    }();
    (void)registered;
    QMutexLocker lock(&deleteOnExitLock());
    if (!deleteOnExitList().contains(path))
        deleteOnExitList() << path;
}

QStringList FileOperation::getDeleteOnExitPaths()
{
    QMutexLocker lock(&deleteOnExitLock());
    return deleteOnExitList();
}

void FileOperation::runDeleteOnExit()
{
    QStringList paths;
    {
        QMutexLocker lock(&deleteOnExitLock());
        paths.swap(deleteOnExitList());
    }
    // Marked in the order files, then the folders holding them.
    for (const QString& p : paths) {
        if (!_removeEntry(p) && (QFileInfo(p).exists() || QFileInfo(p).isSymLink())) {
            QMutexLocker lock(&deleteOnExitLock());
            deleteOnExitList() << p;
        }
    }
}

// --- folder watching

void FileOperation::startFolderWatching(const QString& path, std::shared_ptr<cmn::IfNativeObserver> observer)
{
    if (!observer)
        return;
    std::thread([path, observer] {
        try {
            NativeFileIo::getInstance().folderWatching(path, *observer);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
            // The observer learns that the watch is over, so that nobody waits for it.
            try {
                observer->notifyStop(false);
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentException();
            }
        }
    }).detach();
}

} // namespace rip
