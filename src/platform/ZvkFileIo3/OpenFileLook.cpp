#include "OpenFileLook.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::fileio {

namespace {

// Threads that look through the open files of the processes together.
constexpr size_t SCAN_THREADS = 4;

// The signal the kernel sends the holder of a lease when another process opens the file
// meanwhile. Its default, SIGIO, would end the process; this one is ignored unless handled.
constexpr int LEASE_SIGNAL = SIGURG;

bool hasLeaseCapability()
{
    static const bool has = [] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        return (data[CAP_LEASE / 32].effective & (1u << (CAP_LEASE % 32))) != 0;
    }();
    return has;
}

// Calls visit with the target of every open file descriptor of every process that can be
// read, until visit answers false. Listing the descriptors of a process costs the kernel far
// more than the comparison: on a busy machine a look through a few hundred processes takes
// milliseconds. So the processes are shared out among a few threads; visit is called under a
// lock, one call at a time.
template <typename Visit>
void forEachOpenFile(Visit&& visit)
{
    std::vector<int> pids;
    if (DIR* procs = ::opendir("/proc")) {
        while (const struct dirent* p = ::readdir(procs)) {
            if (p->d_name[0] >= '0' && p->d_name[0] <= '9')
                pids.push_back(std::atoi(p->d_name));
        }
        ::closedir(procs);
    }
    std::mutex visitLock;
    std::atomic<bool> go{true};
    std::atomic<size_t> next{0};
    const auto scan = [&] {
        char fdPath[64];
        char link[PATH_MAX + 1];
        // Processes are taken a few at a time, so a thread that meets large ones does not
        // hold up the end.
        constexpr size_t CHUNK = 8;
        while (go.load(std::memory_order_relaxed)) {
            const size_t first = next.fetch_add(CHUNK);
            if (first >= pids.size())
                return;
            const size_t last = std::min(pids.size(), first + CHUNK);
            for (size_t i = first; i < last && go.load(std::memory_order_relaxed); ++i) {
                // Most entries are the kernel's own threads, which hold no files and have
                // no program: one look at the program spares the listing of their
                // descriptors. Only its absence counts (a refused look is no answer).
                std::snprintf(fdPath, sizeof fdPath, "/proc/%d/exe", pids[i]);
                if (::readlink(fdPath, link, PATH_MAX) < 0 && errno == ENOENT)
                    continue;
                std::snprintf(fdPath, sizeof fdPath, "/proc/%d/fd", pids[i]);
                DIR* fds = ::opendir(fdPath);
                if (fds == nullptr)
                    continue;
                while (const struct dirent* f = ::readdir(fds)) {
                    if (f->d_name[0] == '.')
                        continue;
                    const ssize_t n = ::readlinkat(::dirfd(fds), f->d_name, link, PATH_MAX);
                    if (n <= 0)
                        continue;
                    std::lock_guard<std::mutex> l(visitLock);
                    if (!go.load(std::memory_order_relaxed))
                        break;
                    if (!visit(static_cast<const char*>(link), static_cast<size_t>(n)))
                        go = false;
                }
                ::closedir(fds);
            }
        }
    };
    const size_t helpers = std::min<size_t>(SCAN_THREADS - 1, pids.size() / 64);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(scan);
        } catch (const std::system_error&) {
            break; // no thread to be had: the calling thread does the rest
        }
    }
    scan();
    for (std::thread& t : threads)
        t.join();
}

// Whether a process holds the file of the canonical path open, from its descriptors.
bool isOpenByProcesses(const QByteArray& target)
{
    bool found = false;
    forEachOpenFile([&](const char* link, size_t n) {
        found = n == static_cast<size_t>(target.size()) && std::memcmp(link, target.constData(), n) == 0;
        return !found;
    });
    return found;
}

// The names directly in the canonical folder, of those asked for, that a process holds open,
// from their descriptors.
void addOpenByProcesses(const QByteArray& folder, const std::set<QByteArray>& asked, QStringList& names)
{
    const QByteArray prefix = folder + '/';
    const auto size = static_cast<size_t>(prefix.size());
    std::set<QByteArray> found;
    forEachOpenFile([&](const char* link, size_t n) {
        if (n > size && std::memcmp(link, prefix.constData(), size) == 0
            && std::memchr(link + size, '/', n - size) == nullptr) {
            const QByteArray name(link + size, static_cast<qsizetype>(n - size));
            if (asked.count(name) != 0 && found.insert(name).second)
                names.append(QFile::decodeName(name));
        }
        return found.size() < asked.size();
    });
}

} // namespace

OpenFileLook& OpenFileLook::instance()
{
    static OpenFileLook* look = new OpenFileLook();
    return *look;
}

bool OpenFileLook::_leasePossible(const struct ::stat& st) const
{
    if (i_bProcessesOnly)
        return false;
    if (st.st_uid != ::geteuid() && !hasLeaseCapability())
        return false;
    struct sigaction sa {};
    if (::sigaction(LEASE_SIGNAL, nullptr, &sa) != 0)
        return false;
    // A handler of the program's own would be called by a lease break.
    return (sa.sa_flags & SA_SIGINFO) == 0 && (sa.sa_handler == SIG_DFL || sa.sa_handler == SIG_IGN);
}

void OpenFileLook::_markOwnClose(Watched& w, const QByteArray& name)
{
    w.ownCloses[name] = w.readings;
}

void OpenFileLook::_closeOwn(const FolderKey* watched, const QByteArray& name, int fd)
{
    if (watched) {
        // Marked before the close, so that the watch never reads the change before the mark.
        std::lock_guard<std::mutex> l(i_lock);
        const auto w = i_watched.find(*watched);
        if (w != i_watched.end())
            _markOwnClose(w->second, name);
    }
    ::close(fd);
}

OpenFileLook::Use OpenFileLook::_look(int dirfd, const FolderKey* watched, const QByteArray& name, struct ::stat& st)
{
    if (::fstatat(dirfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Use::Free; // gone: nobody holds it under this name
    if (!S_ISREG(st.st_mode))
        return Use::NotFile;
    const auto leaseLook = [](int fd) {
        if (::fcntl(fd, F_SETSIG, LEASE_SIGNAL) != 0)
            return Use::Unknown;
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            return Use::Free;
        }
        return errno == EAGAIN || errno == EBUSY ? Use::Held : Use::Unknown;
    };
    // A descriptor kept from an earlier look at this very file is used again: no open, no close.
    if (watched) {
        std::unique_lock<std::mutex> l(i_lock);
        const auto w = i_watched.find(*watched);
        if (w != i_watched.end()) {
            const auto k = w->second.kept.find(name);
            if (k != w->second.kept.end()) {
                const Kept kept = k->second;
                Use use = Use::Unknown;
                if (kept.dev == st.st_dev && kept.ino == st.st_ino && _leasePossible(st))
                    use = leaseLook(kept.fd);
                if (use == Use::Held)
                    return use;
                // Free now, another file under the name, or no lease to be had any more.
                w->second.kept.erase(k);
                _markOwnClose(w->second, name);
                l.unlock();
                ::close(kept.fd);
                if (use == Use::Free)
                    return use;
            }
        }
    }
    if (!_leasePossible(st))
        return Use::Unknown;
    // Never blocks: not on a lease of another process (that process has the file open: held),
    // not on a device (only plain files are opened).
    const int fd = ::openat(dirfd, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == EAGAIN ? Use::Held : Use::Unknown;
    struct ::stat now {};
    Use use = Use::Unknown;
    if (::fstat(fd, &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
        use = leaseLook(fd);
    if (use == Use::Held && watched) {
        std::lock_guard<std::mutex> l(i_lock);
        const auto w = i_watched.find(*watched);
        if (w != i_watched.end() && w->second.kept.size() < MAX_KEPT) {
            w->second.kept[name] = Kept{fd, st.st_dev, st.st_ino};
            return use;
        }
    }
    // Where the lease gave no answer, the descriptors of the processes do; ours must be gone
    // by then.
    _closeOwn(watched, name, fd);
    return use;
}

bool OpenFileLook::_isWatched(int dirfd, FolderKey& key)
{
    struct ::stat st {};
    if (::fstat(dirfd, &st) != 0)
        return false;
    key = FolderKey{st.st_dev, st.st_ino};
    std::lock_guard<std::mutex> l(i_lock);
    return i_watched.count(key) != 0;
}

bool OpenFileLook::isUsing(const QString& path)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    if (target.isEmpty())
        return false;
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    if (slash < 0 || name.isEmpty())
        return isOpenByProcesses(target);
    const QByteArray folder = slash == 0 ? QByteArray("/") : target.left(slash);
    const int dirfd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0)
        return isOpenByProcesses(target);
    FolderKey key;
    const bool watched = _isWatched(dirfd, key);
    struct ::stat st {};
    const Use use = _look(dirfd, watched ? &key : nullptr, name, st);
    ::close(dirfd);
    if (use == Use::Free || use == Use::Held)
        return use == Use::Held;
    return isOpenByProcesses(target);
}

bool OpenFileLook::listUsing(const QString& folder, QStringList& names)
{
    names.clear();
    const QByteArray canonical = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    if (canonical.isEmpty())
        return false;
    DIR* d = ::opendir(canonical.constData());
    if (d == nullptr) {
        // Not to be listed: every name the processes hold open in it.
        std::set<QByteArray> every;
        const QByteArray prefix = canonical + '/';
        forEachOpenFile([&](const char* link, size_t n) {
            const auto size = static_cast<size_t>(prefix.size());
            if (n > size && std::memcmp(link, prefix.constData(), size) == 0
                && std::memchr(link + size, '/', n - size) == nullptr) {
                const QByteArray name(link + size, static_cast<qsizetype>(n - size));
                if (every.insert(name).second)
                    names.append(QFile::decodeName(name));
            }
            return true;
        });
        return true;
    }
    const int dirfd = ::dirfd(d);
    FolderKey key;
    const bool watched = _isWatched(dirfd, key);
    struct ::stat st {};
    std::set<QByteArray> listed;
    std::set<QByteArray> unknown;
    while (const struct dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        const QByteArray name(e->d_name);
        listed.insert(name);
        switch (_look(dirfd, watched ? &key : nullptr, name, st)) {
        case Use::Held:
            names.append(QFile::decodeName(name));
            break;
        case Use::Unknown:
            unknown.insert(name);
            break;
        case Use::NotFile:
            // Pipes, sockets and devices are not opened here; their descriptors tell.
            if (!S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))
                unknown.insert(name);
            break;
        case Use::Free:
            break;
        }
    }
    ::closedir(d);
    if (!unknown.empty())
        addOpenByProcesses(canonical, unknown, names);
    if (watched) {
        // Descriptors kept for names no longer in the folder.
        std::vector<int> stale;
        {
            std::lock_guard<std::mutex> l(i_lock);
            const auto w = i_watched.find(key);
            if (w != i_watched.end()) {
                for (auto k = w->second.kept.begin(); k != w->second.kept.end();) {
                    if (listed.count(k->first) != 0) {
                        ++k;
                        continue;
                    }
                    _markOwnClose(w->second, k->first);
                    stale.push_back(k->second.fd);
                    k = w->second.kept.erase(k);
                }
            }
        }
        for (int fd : stale)
            ::close(fd);
    }
    return true;
}

void OpenFileLook::watchBegins(const FolderKey& folder)
{
    std::lock_guard<std::mutex> l(i_lock);
    ++i_watched[folder].watches;
}

void OpenFileLook::watchEnds(const FolderKey& folder)
{
    std::vector<int> kept;
    {
        std::lock_guard<std::mutex> l(i_lock);
        const auto w = i_watched.find(folder);
        if (w == i_watched.end() || --w->second.watches > 0)
            return;
        for (const auto& k : w->second.kept)
            kept.push_back(k.second.fd);
        i_watched.erase(w);
    }
    for (int fd : kept)
        ::close(fd);
}

quint64 OpenFileLook::readingBegins(const FolderKey& folder)
{
    std::lock_guard<std::mutex> l(i_lock);
    const auto w = i_watched.find(folder);
    return w == i_watched.end() ? 0 : ++w->second.readings;
}

void OpenFileLook::readingEnds(const FolderKey& folder, quint64 begun)
{
    std::lock_guard<std::mutex> l(i_lock);
    const auto w = i_watched.find(folder);
    if (w == i_watched.end())
        return;
    std::erase_if(w->second.ownCloses, [begun](const auto& c) { return c.second < begun; });
}

bool OpenFileLook::isOwnClose(const FolderKey& folder, const char* name)
{
    std::lock_guard<std::mutex> l(i_lock);
    const auto w = i_watched.find(folder);
    if (w == i_watched.end())
        return false;
    const auto c = w->second.ownCloses.find(QByteArray(name));
    if (c == w->second.ownCloses.end())
        return false;
    w->second.ownCloses.erase(c);
    return true;
}

void OpenFileLook::nameGone(const FolderKey& folder, const char* name)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> l(i_lock);
        const auto w = i_watched.find(folder);
        if (w == i_watched.end())
            return;
        const auto k = w->second.kept.find(QByteArray(name));
        if (k == w->second.kept.end())
            return;
        fd = k->second.fd;
        w->second.kept.erase(k);
        _markOwnClose(w->second, QByteArray(name));
    }
    ::close(fd);
}

} // namespace platform::fileio
