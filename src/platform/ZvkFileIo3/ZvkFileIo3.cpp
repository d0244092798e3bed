// File stand-in: copies and moves keep modification times, disk figures come from statvfs,
// folders are watched with inotify (with listing comparisons where the kernel cannot report
// changes), shares live in a small table file.

#include "OpenFileLook.h"

#include "platform/include/FileSystemKind.h"
#include "platform/include/PlatformData.h"
#include "platform/include/ZvkFileIo3.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using platform::IfNativeCallback;

constexpr int ERR_COPY = 0x301;
constexpr int ERR_MOVE = 0x302;
constexpr int ERR_DISK = 0x303;
constexpr int ERR_SHARE = 0x304;
constexpr int ERR_WATCH = 0x305;
constexpr int ERR_EXISTS = 0x306;
constexpr int ERR_SHARES_DAMAGED = 0x307;   // the share table cannot be read (text: the file)
constexpr int ERR_SHARES_KEPT = 0x308;      // a damaged share table was kept aside (text: where)

// How often a watch with nothing to report looks whether it is to stop.
constexpr int STOP_POLL_MS = 100;
// The changes of this long after the first one that no update has reported yet are reported
// together by one update.
constexpr qint64 COALESCE_MS = 200;
// A file was closed after writing or moved in: reported as soon as the kernel has been quiet
// this long, so a burst of such files gives one update.
constexpr qint64 QUIET_MS = 2;
constexpr int DEFAULT_RESCAN_MS = 2000;

void reportErrno(IfNativeCallback& cb, int number, int err, const QString& text, int line)
{
    cb.notifyError(platform::zvkErrnoId(number), err, text, QStringLiteral(__FILE__), line);
}

// The nearest existing folder at or above the path (statvfs needs one).
QByteArray existingAncestor(const QString& path)
{
    QFileInfo fi(path);
    QString p = fi.absoluteFilePath();
    while (!p.isEmpty() && !QFileInfo::exists(p)) {
        const QString up = QFileInfo(p).absolutePath();
        if (up == p)
            break;
        p = up;
    }
    return QFile::encodeName(p);
}

// Copies the bytes of src to dst through a file of its own beside dst (several copies onto one
// destination, from any process, never share one), gives it the modification time and
// permissions of src and renames it over dst: readers see the old or the new file, never a
// part. A source that is no regular file (a folder, a named pipe) is not copied. errno-like
// code in err on failure.
bool copyKeepingTime(const QString& src, const QString& dst, bool overwrite, int& err)
{
    const int in = ::open(QFile::encodeName(src).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        err = errno == ENOENT ? ENOENT : EACCES;
        return false;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        err = ENOENT;
        return false;
    }
    if (!overwrite && QFileInfo::exists(dst)) {
        ::close(in);
        err = EEXIST;
        return false;
    }
    QByteArray tmp;
    const int out = platform::createBeside(dst, tmp);
    if (out < 0) {
        ::close(in);
        err = EACCES;
        return false;
    }
    QByteArray buf(static_cast<qsizetype>(qBound(qint64(4096), qint64(st.st_size) + 1, qint64(1) << 20)),
                   Qt::Uninitialized);
    bool written = true;
    while (written) {
        const ssize_t n = ::read(in, buf.data(), static_cast<size_t>(buf.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            break;
        written = n > 0 && platform::writeAll(out, buf.constData(), n);
    }
    ::close(in);
    if (written) {
        ::fchmod(out, st.st_mode & 07777);
        const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        ::futimens(out, times);
    }
    if (!platform::finishBeside(out, tmp, dst, written)) {
        err = written ? errno : ENOSPC;
        return false;
    }
    return true;
}

class FileIo final : public platform::ZvkFileIo3
{
public:
    FileIo()
        : i_shares(platform::platformFile("TOVRA_SHARE_FILE", QStringLiteral("shares.json")))
        , i_sWindowsDir(platform::platformFile("TOVRA_WINDOWS_DIR", QStringLiteral("Windows")))
    {
    }

    void initialize() override {}
    void cleaning() override {}

    void setShareFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_shares.setPath(path);
    }

    void setWindowsDir(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_sWindowsDir = path;
    }

    int addShareFolder(IfNativeCallback& cb, const QString& folder, const QString& shareName, const QString& comment) override
    {
        if (shareName.isEmpty() || !QFileInfo(folder).isDir()) {
            reportErrno(cb, ERR_SHARE, ENOENT, folder, __LINE__);
            return platform::ZVK_FAILED;
        }
        QMutexLocker lock(&i_lock);
        QString kept;
        const bool ok = i_shares.modify([&](QJsonObject& root) {
            QJsonObject s;
            s.insert(QStringLiteral("name"), shareName);
            s.insert(QStringLiteral("path"), QFileInfo(folder).absoluteFilePath());
            s.insert(QStringLiteral("comment"), comment);
            root.insert(shareName.toLower(), s);
            return true;
        }, &kept);
        lock.unlock();
        reportKept(cb, kept);
        if (!ok) {
            reportErrno(cb, ERR_SHARE, EACCES, shareName, __LINE__);
            return platform::ZVK_FAILED;
        }
        return platform::ZVK_SUCCESS;
    }

    int isSharing(IfNativeCallback& cb, const QString& shareName, bool& shared) override
    {
        QMutexLocker lock(&i_lock);
        platform::StoreState state = platform::StoreState::Ok;
        const QJsonObject root = i_shares.read(&state);
        if (platform::isReadFailure(state)) {
            const QString file = i_shares.path();
            lock.unlock();
            reportErrno(cb, ERR_SHARES_DAMAGED, EIO, file, __LINE__);
            return platform::ZVK_FAILED;
        }
        shared = root.contains(shareName.toLower());
        return platform::ZVK_SUCCESS;
    }

    int removeShareFolder(IfNativeCallback& cb, const QString& shareName) override
    {
        QMutexLocker lock(&i_lock);
        bool found = false;
        QString kept;
        const bool ok = i_shares.modify([&](QJsonObject& root) {
            found = root.contains(shareName.toLower());
            root.remove(shareName.toLower());
            return found;
        }, &kept);
        lock.unlock();
        reportKept(cb, kept);
        if (!ok || !found) {
            reportErrno(cb, ERR_SHARE, ok ? ENOENT : EACCES, shareName, __LINE__);
            return platform::ZVK_FAILED;
        }
        return platform::ZVK_SUCCESS;
    }

    int copyFile(IfNativeCallback& cb, const QString& src, const QString& dst, bool overwrite) override
    {
        int err = 0;
        if (QFileInfo(src).absoluteFilePath() == QFileInfo(dst).absoluteFilePath()) {
            reportErrno(cb, ERR_COPY, EINVAL, src, __LINE__);
            return platform::ZVK_FAILED;
        }
        if (!copyKeepingTime(src, dst, overwrite, err)) {
            reportErrno(cb, err == EEXIST ? ERR_EXISTS : ERR_COPY, err, src, __LINE__);
            return platform::ZVK_FAILED;
        }
        return platform::ZVK_SUCCESS;
    }

    int moveFile(IfNativeCallback& cb, const QString& src, const QString& dst, bool overwrite) override
    {
        const QFileInfo si(src);
        // A link is moved as the link itself, also when what it points to is gone.
        if (!si.exists() && !si.isSymLink()) {
            reportErrno(cb, ERR_MOVE, ENOENT, src, __LINE__);
            return platform::ZVK_FAILED;
        }
        if (QFileInfo::exists(dst)) {
            if (!overwrite) {
                reportErrno(cb, ERR_EXISTS, EEXIST, dst, __LINE__);
                return platform::ZVK_FAILED;
            }
            if (si.absoluteFilePath() == QFileInfo(dst).absoluteFilePath())
                return platform::ZVK_SUCCESS;
        }
        if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0)
            return platform::ZVK_SUCCESS;
        int err = errno;
        if (err == EXDEV && si.isFile() && !si.isSymLink()) {
            // Another file system: copy (keeping the time), then remove the source.
            if (copyKeepingTime(src, dst, true, err)) {
                if (QFile::remove(src))
                    return platform::ZVK_SUCCESS;
                err = EACCES;
                QFile::remove(dst);
            }
        }
        reportErrno(cb, ERR_MOVE, err, src, __LINE__);
        return platform::ZVK_FAILED;
    }

    int folderWatching(IfNativeCallback& cb, const QString& folder, platform::IfZvkWatchObserver& observer) override
    {
        const QByteArray path = QFile::encodeName(folder);
        struct stat st {};
        if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            reportErrno(cb, ERR_WATCH, errno ? errno : ENOTDIR, folder, __LINE__);
            observer.notifyStop(false);
            return platform::ZVK_FAILED;
        }
        int rescanMs = 0;
        bool rescanAlways = false;
        {
            QMutexLocker lock(&i_lock);
            rescanMs = i_nRescanMs;
            rescanAlways = i_bRescanAlways;
        }
        // Listings only: no kernel watch to be had, or asked for on every folder.
        int fd = rescanAlways ? -1 : inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const int wd = fd < 0 ? -1
            : inotify_add_watch(fd, path.constData(),
                                IN_CREATE | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MOVED_TO | IN_MOVED_FROM
                                    | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
        if (wd < 0 && fd >= 0) {
            // No kernel watch to be had (watch limit, file system without one): listings only.
            ::close(fd);
            fd = -1;
        }
        const bool rescan = fd < 0 || rescanAlways || isNetworkFileSystem(path);
        // The looks for files held open tell a kernel watch which closes are their own.
        platform::fileio::OpenFileLook& look = platform::fileio::OpenFileLook::instance();
        const platform::fileio::FolderKey key{st.st_dev, st.st_ino};
        if (fd >= 0)
            look.watchBegins(key);
        Listing listing = rescan ? list(path) : Listing();
        QElapsedTimer sinceScan;
        sinceScan.start();
        // The first change not yet reported starts the window; a file completed in it (closed
        // after writing, moved in) cuts it short once the kernel goes quiet.
        QElapsedTimer sinceFirst;
        QElapsedTimer sinceLast;
        bool pending = false;
        bool complete = false;
        auto changed = [&](bool completes) {
            if (!pending) {
                pending = true;
                sinceFirst.start();
            }
            complete = complete || completes;
            sinceLast.start();
        };
        observer.notifyStart();
        bool gone = false;
        alignas(struct inotify_event) char buf[8192];
        while (!gone && !observer.queryStop()) {
            qint64 timeout = STOP_POLL_MS;
            if (pending)
                timeout = std::min(timeout, complete ? QUIET_MS - sinceLast.elapsed() : COALESCE_MS - sinceFirst.elapsed());
            if (rescan)
                timeout = std::min(timeout, rescanMs - sinceScan.elapsed());
            timeout = std::max<qint64>(timeout, 0);
            if (fd >= 0) {
                struct pollfd p { fd, POLLIN, 0 };
                if (::poll(&p, 1, static_cast<int>(timeout)) > 0) {
                    const quint64 reading = look.readingBegins(key);
                    while (true) {
                        const ssize_t n = ::read(fd, buf, sizeof buf);
                        if (n <= 0)
                            break;
                        for (ssize_t off = 0; off < n;) {
                            const auto* ev = reinterpret_cast<const struct inotify_event*>(buf + off);
                            if (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                                gone = true;
                            else if (ev->len == 0 && (ev->mask & IN_CLOSE_NOWRITE))
                                // The folder itself was listed (by a pass, by this watch's own
                                // rescan): nothing in it changed, and counting it would make
                                // every pass ask for the next one.
                                ;
                            else if ((ev->mask & IN_CLOSE_NOWRITE) && look.isOwnClose(key, ev->name))
                                // A look of ours for files held open: nothing changed either.
                                ;
                            else {
                                if (ev->len != 0 && (ev->mask & (IN_DELETE | IN_MOVED_FROM)))
                                    look.nameGone(key, ev->name);
                                changed((ev->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) != 0);
                            }
                            off += static_cast<ssize_t>(sizeof(struct inotify_event) + ev->len);
                        }
                    }
                    look.readingEnds(key, reading);
                }
            } else if (timeout > 0) {
                ::usleep(static_cast<useconds_t>(timeout * 1000));
            }
            if (rescan && sinceScan.elapsed() >= rescanMs) {
                sinceScan.restart();
                if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                    gone = true;
                } else {
                    Listing now = list(path);
                    if (now != listing) {
                        listing = std::move(now);
                        changed(false);
                    }
                }
            }
            if (pending && !gone
                && (sinceFirst.elapsed() >= COALESCE_MS || (complete && sinceLast.elapsed() >= QUIET_MS))) {
                pending = false;
                complete = false;
                observer.update();
            }
        }
        if (fd >= 0) {
            ::close(fd);
            look.watchEnds(key);
        }
        observer.notifyStop(!gone);
        return gone ? platform::ZVK_FAILED : platform::ZVK_SUCCESS;
    }

    qint64 getDiskFreeSpace(IfNativeCallback& cb, const QString& path) override
    {
        struct statvfs st {};
        if (::statvfs(existingAncestor(path).constData(), &st) != 0) {
            reportErrno(cb, ERR_DISK, errno, path, __LINE__);
            return 0;
        }
        return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
    }

    qint64 getDiskSpace(IfNativeCallback& cb, const QString& path) override
    {
        struct statvfs st {};
        if (::statvfs(existingAncestor(path).constData(), &st) != 0) {
            reportErrno(cb, ERR_DISK, errno, path, __LINE__);
            return 0;
        }
        return static_cast<qint64>(st.f_blocks) * static_cast<qint64>(st.f_frsize);
    }

    // Files carry no version resource here: the version is read from a text file beside the
    // file (its name and ".version", holding "a.b.c.d"), else from a numbered ending of the
    // name ("libX.so.1.2.3"); a file without either has no version.
    int getVersionInfo(IfNativeCallback&, const QString& path, int version[4]) override
    {
        if (!QFileInfo(path).isFile())
            return platform::ZVK_FAILED;
        QString text;
        QFile side(path + QStringLiteral(".version"));
        if (side.open(QIODevice::ReadOnly))
            text = QString::fromLatin1(side.readLine(64)).trimmed();
        if (text.isEmpty()) {
            static const QRegularExpression tail(QStringLiteral("\\.so((?:\\.\\d+){1,4})$"));
            const auto m = tail.match(QFileInfo(path).fileName());
            if (m.hasMatch())
                text = m.captured(1).mid(1);
        }
        static const QRegularExpression form(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:\\.(\\d+))?$"));
        const auto m = form.match(text);
        if (!m.hasMatch())
            return platform::ZVK_FAILED;
        for (int i = 0; i < 4; ++i)
            version[i] = m.captured(i + 1).toInt();
        return platform::ZVK_SUCCESS;
    }

    QString getWindowsDir(IfNativeCallback&) override
    {
        QMutexLocker lock(&i_lock);
        return QDir::toNativeSeparators(QDir::cleanPath(i_sWindowsDir));
    }

    bool isUsing(IfNativeCallback&, const QString& path) override
    {
        return platform::fileio::OpenFileLook::instance().isUsing(path);
    }

    int listUsing(IfNativeCallback& cb, const QString& folder, QStringList& names) override
    {
        if (!platform::fileio::OpenFileLook::instance().listUsing(folder, names)) {
            reportErrno(cb, ERR_WATCH, ENOENT, folder, __LINE__);
            return platform::ZVK_FAILED;
        }
        return platform::ZVK_SUCCESS;
    }

    bool isNetworkFolder(const QString& folder) override
    {
        return isNetworkFileSystem(QFile::encodeName(folder));
    }

    void setWatchRescan(int intervalMs, bool everyFolder) override
    {
        QMutexLocker lock(&i_lock);
        i_nRescanMs = intervalMs > 0 ? intervalMs : DEFAULT_RESCAN_MS;
        i_bRescanAlways = everyFolder;
    }

private:
    // Name, size and modification time of every entry.
    using Listing = std::map<QByteArray, std::pair<qint64, qint64>>;

    static Listing list(const QByteArray& folder)
    {
        Listing out;
        DIR* d = ::opendir(folder.constData());
        if (d == nullptr)
            return out;
        while (const struct dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            struct stat st {};
            if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            out.emplace(QByteArray(e->d_name),
                        std::make_pair(static_cast<qint64>(st.st_size),
                                       static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec));
        }
        ::closedir(d);
        return out;
    }

    // File systems whose changes made by other machines the kernel does not report.
    static bool isNetworkFileSystem(const QByteArray& folder)
    {
        struct statfs fs {};
        if (::statfs(folder.constData(), &fs) != 0)
            return false;
        return platform::isRemoteFileSystem(static_cast<unsigned long>(fs.f_type));
    }

    static void reportKept(IfNativeCallback& cb, const QString& kept)
    {
        if (!kept.isNull())
            reportErrno(cb, ERR_SHARES_KEPT, EIO, kept, __LINE__);
    }

    QMutex i_lock;
    platform::JsonStore i_shares;
    QString i_sWindowsDir;
    int i_nRescanMs = DEFAULT_RESCAN_MS;
    bool i_bRescanAlways = false;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkFileIo3* ZvkFileIo3_create()
{
    static FileIo instance;
    return &instance;
}

// ZVKFILEIO3_LOOK_BY_PROCESSES
extern "C" Q_DECL_EXPORT void ZvkFileIo3_lookByProcessesOnly(int only)
{
    platform::fileio::OpenFileLook::instance().setProcessesOnly(only != 0);
}
