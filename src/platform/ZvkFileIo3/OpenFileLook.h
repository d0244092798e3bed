#pragma once

// Whether some process holds a file open.
//
// A file is asked for by itself: a descriptor of our own, read-only, and a write lease on it,
// which the kernel grants only when no other descriptor of the file is open anywhere on the
// machine (writers, readers, mappings; this process's own other descriptors as well), and
// which is given back at once. That answers in microseconds, for every process, also those
// whose /proc this process may not read. Where the kernel grants no lease (the file belongs
// to another user and the process lacks CAP_LEASE, a file system without leases, leases
// turned off), the answer comes from a look through the open descriptors of every process
// (/proc/<pid>/fd), as it always did. Both count any descriptor of the file, this process's
// as well; the lease also counts a mapping whose descriptor was closed, and not a descriptor
// that only names the file (O_PATH), which opens nothing. A process that holds a lease of its
// own on the file (a file server) is asked to give it up by the look's open, as by any reader;
// the look does not wait for it (the file counts as held).
//
// The look opens the file, and its close is a change a folder watch would report. So the
// watches of the library tell this class about themselves: the closes of our own looks in a
// watched folder are marked, and the watch passes over them; and a descriptor that found its
// file held is kept (for files of watched folders) and used again by the next look, so that
// the holder's own close, the change the watch waits for, never meets one of ours (the kernel
// merges identical events that follow each other unread, which would hide it).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <atomic>
#include <map>
#include <mutex>

struct stat;

namespace platform::fileio {

// A folder as the kernel knows it.
struct FolderKey
{
    dev_t dev = 0;
    ino_t ino = 0;
    auto operator<=>(const FolderKey&) const = default;
};

class OpenFileLook final
{
public:
    // Descriptors kept per watched folder for files found held; beyond, a look closes its own.
    static constexpr size_t MAX_KEPT = 64;

    static OpenFileLook& instance();

    // True when some process holds the file open; false also for a path that does not exist.
    bool isUsing(const QString& path);
    // The names of the plain files directly in the folder that some process holds open (sub
    // folders and links are not looked at); false when the folder does not exist.
    bool listUsing(const QString& folder, QStringList& names);

    // --- the folder watches of the library (inotify)
    void watchBegins(const FolderKey& folder);
    // Closes the descriptors kept for the folder when its last watch ends.
    void watchEnds(const FolderKey& folder);
    // The watch starts reading what the kernel has queued; readingEnds with the number this
    // gave once the queue is empty. A mark of our own close that was made before the reading
    // began and not met in it is forgotten then (its close came too late, or went elsewhere:
    // such a change is reported, which costs a pass, never a file).
    quint64 readingBegins(const FolderKey& folder);
    void readingEnds(const FolderKey& folder, quint64 begun);
    // The close of the name is one of our own looks: not to be reported (the mark is used up).
    bool isOwnClose(const FolderKey& folder, const char* name);
    // The name left the folder (deleted, moved away): a descriptor kept for it is closed.
    void nameGone(const FolderKey& folder, const char* name);

    // Only the look through the processes' descriptors (tests of that path); false restores
    // the leases.
    void setProcessesOnly(bool only) { i_bProcessesOnly = only; }

private:
    enum class Use { Free, Held, Unknown, NotFile };

    struct Kept
    {
        int fd = -1;
        dev_t dev = 0;
        ino_t ino = 0;
    };
    struct Watched
    {
        int watches = 0;
        quint64 readings = 0;
        std::map<QByteArray, Kept> kept;
        // Name -> the reading during which our close was marked.
        std::map<QByteArray, quint64> ownCloses;
    };

    OpenFileLook() = default;

    // The look at one entry of the open folder dirfd; watched: the folder is watched. st gets
    // what the entry is.
    Use _look(int dirfd, const FolderKey* watched, const QByteArray& name, struct ::stat& st);
    // Whether a watch has the open folder dirfd, which key names.
    bool _isWatched(int dirfd, FolderKey& key);
    // Whether a lease can be asked for on the file (owner or CAP_LEASE; the lease's signal is
    // harmless to the process).
    bool _leasePossible(const struct ::stat& st) const;
    // Closes a descriptor of our own look, marking the close first where a watch would see it.
    void _closeOwn(const FolderKey* watched, const QByteArray& name, int fd);
    // Under i_lock.
    void _markOwnClose(Watched& w, const QByteArray& name);

    std::mutex i_lock;
    std::map<FolderKey, Watched> i_watched;
    std::atomic<bool> i_bProcessesOnly{false};
};

} // namespace platform::fileio
