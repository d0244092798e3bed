#pragma once

// The single-instance lock of an installation.
//
// The workstation holds it for as long as it runs on an installation, and the updater for as
// long as it checks and changes one; whoever cannot take it leaves the installation alone. The
// lock is an advisory lock (flock, exclusive) on the empty file "tovra.lock" in the
// installation folder. The kernel releases it when its holder ends, however it ends, so a
// crashed holder never leaves a stale lock behind, and two installations lock independently.
// The file is created when missing and never written, deleted or truncated: deleting it while
// another process waits on it would let two holders in.

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

class InstanceLock
{
public:
    static constexpr const char* LOCK_FILE_NAME = "tovra.lock";

    enum class Result {
        Locked,   // this object holds the lock
        Busy,     // another process holds it
        Failed    // the lock file cannot be opened
    };

    static QString lockPath(const QString& installDir)
    {
        return QDir(installDir).filePath(QLatin1String(LOCK_FILE_NAME));
    }

    explicit InstanceLock(QString installDir) : i_sPath(lockPath(installDir)) {}
    ~InstanceLock() { unlock(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    QString path() const { return i_sPath; }
    bool isLocked() const { return i_nFd >= 0; }
    // Why the last tryLock failed (empty after success or Busy).
    QString errorString() const { return i_sError; }

    // Never waits.
    Result tryLock()
    {
        if (i_nFd >= 0)
            return Result::Locked;
        i_sError.clear();
        const QByteArray native = QFile::encodeName(i_sPath);
        const int fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            i_sError = QString::fromLocal8Bit(std::strerror(errno));
            return Result::Failed;
        }
        if (const int err = _lockNow(fd); err != 0) {
            ::close(fd);
            if (err == EWOULDBLOCK)
                return Result::Busy;
            i_sError = QString::fromLocal8Bit(std::strerror(err));
            return Result::Failed;
        }
        i_nFd = fd;
        return Result::Locked;
    }

    // Whether another holder has the lock on the file at path now (tried and dropped in passing).
    // A missing file is held by nobody and is not created; a lock that cannot be tried counts as
    // held.
    static bool isHeldElsewhere(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool held = _lockNow(fd) != 0;
        ::close(fd);
        return held;
    }

    void unlock()
    {
        if (i_nFd < 0)
            return;
        ::flock(i_nFd, LOCK_UN);
        ::close(i_nFd);
        i_nFd = -1;
    }

private:
    // Takes the exclusive lock without waiting: 0, or the errno of the refusal.
    static int _lockNow(int fd)
    {
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        return rc == 0 ? 0 : errno;
    }

    QString i_sPath;
    QString i_sError;
    int i_nFd = -1;
};

} // namespace platform
