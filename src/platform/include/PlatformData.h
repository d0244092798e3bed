#pragma once

// Where the stand-in libraries keep their small stores, how they replace a file, and the one
// JSON store they share.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// TOVRA_PLATFORM_DIR, else "tovra-platform" in the user's data folder.
inline QString platformDataDir()
{
    const QString env = qEnvironmentVariable("TOVRA_PLATFORM_DIR");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tovra-platform");
}

// The environment variable when set, else the file name in the platform data folder.
inline QString platformFile(const char* envName, const QString& fileName)
{
    const QString env = qEnvironmentVariable(envName);
    if (!env.isEmpty())
        return env;
    return platformDataDir() + QLatin1Char('/') + fileName;
}

// Creates a new file of a name of its own beside path (".<name>.<random>~") and opens it for
// writing, for content that is then renamed over path; every writer, in any process, gets a
// file of its own. The descriptor, or -1 (errno set); the name goes to tmpName.
inline int createBeside(const QString& path, QByteArray& tmpName)
{
    const QFileInfo target(path);
    const QByteArray stem = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) + '.';
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmpName = stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '~';
        const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes every byte to the descriptor; false on a write error.
inline bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Ends a file made by createBeside: closes it and renames it over path, or removes it when
// anything failed. The old file stays whole until the rename.
inline bool finishBeside(int fd, const QByteArray& tmpName, const QString& path, bool written)
{
    bool ok = ::close(fd) == 0 && written;
    if (ok)
        ok = ::rename(tmpName.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        ::unlink(tmpName.constData());
    return ok;
}

// Replaces the file at path by one holding bytes, written beside it and renamed over it; the
// new file keeps the permissions of the old one.
inline bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QByteArray tmp;
    const int fd = createBeside(path, tmp);
    if (fd < 0)
        return false;
    struct stat old {};
    bool ok = true;
    if (::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    return finishBeside(fd, tmp, path, ok && writeAll(fd, bytes.constData(), bytes.size()));
}

// Holds the lock every process takes before it changes the file at path: an exclusive lock
// (flock) on the file "<path>.lock" beside it, waited for at most waitMs. The system releases
// the lock of a process that ends or crashes, so a lock is never left behind.
class FileLock
{
public:
    explicit FileLock(const QString& path, int waitMs = 5000)
    {
        const QString lockPath = path + QStringLiteral(".lock");
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        i_fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (i_fd < 0)
            return;
        for (int waited = 0;; ++waited) {
            if (::flock(i_fd, LOCK_EX | LOCK_NB) == 0) {
                i_bLocked = true;
                return;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs)
                return;
            ::usleep(1000);
        }
    }
    ~FileLock()
    {
        if (i_fd >= 0)
            ::close(i_fd);   // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return i_bLocked; }

private:
    int i_fd = -1;
    bool i_bLocked = false;
};

// How a store file read.
enum class StoreState {
    Ok,          // a JSON object
    Missing,     // no file: an empty store
    Damaged,     // a file that was read whole but is empty, is no JSON or holds no object
    Unreadable   // a file that cannot be opened or read, or is no regular file: nothing is known
};

// Whether the state leaves the content unknown or wrong (a reader reports it).
inline bool isReadFailure(StoreState state)
{
    return state == StoreState::Damaged || state == StoreState::Unreadable;
}

// Reads the whole regular file at path into bytes. Missing when there is none, Unreadable when
// it cannot be opened or read or is no regular file (a folder, a pipe, a device: opened without
// waiting, so a pipe never blocks), with the system's error number in error; else Ok.
inline StoreState readRegularFile(const QString& path, QByteArray& bytes, int* error = nullptr)
{
    bytes.clear();
    int err = 0;
    StoreState s = StoreState::Unreadable;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) {
        err = errno;
        if (err == ENOENT)
            s = StoreState::Missing;
    } else if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else {
        s = StoreState::Ok;
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                err = errno;
                s = StoreState::Unreadable;
                bytes.clear();
                break;
            }
            if (n == 0)
                break;
            bytes.append(buf, n);
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (error)
        *error = err;
    return s;
}

// A JSON object kept in one file. Every access reads the file; a change is written to a file
// of its own and renamed into place under the lock file, so several processes may share it and
// a crash never leaves half a file. A store that cannot be read is never written over.
class JsonStore
{
public:
    static constexpr const char* DAMAGED_EXTENSION = "damaged";

    explicit JsonStore(QString path = QString()) : i_sPath(std::move(path)) {}

    void setPath(const QString& path) { i_sPath = path; }
    QString path() const { return i_sPath; }

    // How long a change waits for another process's lock before it fails.
    void setLockTimeout(int ms) { i_nLockTimeout = ms; }
    // Whether a change may keep a damaged store aside and begin a new one (the default), or
    // must fail and leave the damaged file as it is.
    void setReplaceDamaged(bool replace) { i_bReplaceDamaged = replace; }

    // The content; a missing, damaged or unreadable store reads as empty, state tells which
    // (and error the system's error number of an unreadable one).
    QJsonObject read(StoreState* state = nullptr, int* error = nullptr) const
    {
        QByteArray bytes;
        StoreState s = readRegularFile(i_sPath, bytes, error);
        QJsonObject obj;
        if (s == StoreState::Ok) {
            QJsonParseError parse{};
            const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
            if (parse.error == QJsonParseError::NoError && doc.isObject())
                obj = doc.object();
            else
                s = StoreState::Damaged;
        }
        if (state)
            *state = s;
        return obj;
    }

    // Runs change on the current content under the lock; writes when it returns true. A
    // damaged store is first moved aside as "<file>.damaged" (or "<file>.damaged_<time>" when
    // that name is taken), whose name goes to keptAside, and the change then starts a new
    // store. An unreadable store is no damage: the change fails and nothing is touched. False
    // when the store could not be read or written, or the damaged one not moved aside (then
    // nothing is written).
    bool modify(const std::function<bool(QJsonObject&)>& change, QString* keptAside = nullptr)
    {
        if (i_sPath.isEmpty())
            return false;
        FileLock lock(i_sPath, i_nLockTimeout);
        if (!lock.isLocked())
            return false;
        StoreState state = StoreState::Ok;
        QJsonObject obj = read(&state);
        if (state == StoreState::Unreadable)
            return false;
        if (state == StoreState::Damaged) {
            if (!i_bReplaceDamaged)
                return false;
            const QString kept = _keepAside();
            if (kept.isNull())
                return false;
            if (keptAside)
                *keptAside = kept;
        }
        if (!change(obj))
            return true;
        return replaceFile(i_sPath, QJsonDocument(obj).toJson(QJsonDocument::Indented));
    }

private:
    QString _keepAside() const
    {
        const QString base = i_sPath + QLatin1Char('.') + QLatin1String(DAMAGED_EXTENSION);
        QString target = base;
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
        for (int n = 0; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
            target = base + QLatin1Char('_') + stamp + (n > 0 ? QLatin1Char('_') + QString::number(n) : QString());
        if (::rename(QFile::encodeName(i_sPath).constData(), QFile::encodeName(target).constData()) != 0)
            return QString();
        return target;
    }

    QString i_sPath;
    int i_nLockTimeout = 5000;
    bool i_bReplaceDamaged = true;
};

} // namespace platform
