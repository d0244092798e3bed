#pragma once

// File library: copy and move that keep modification times, disk space, shares, file versions,
// the system folder and folder watching.

#include "platform/include/ZvkNative.h"

#include <QStringList>

namespace platform {

// Called by folderWatching on the watching thread.
class IfZvkWatchObserver
{
public:
    virtual void notifyStart() = 0;
    virtual void update() = 0;
    virtual bool queryStop() = 0;
    virtual void notifyStop(bool normal) = 0;

protected:
    ~IfZvkWatchObserver() = default;
};

class ZvkFileIo3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The share table (TOVRA_SHARE_FILE, else "shares.json" in the platform data folder). A
    // table that cannot be read is reported (error 0x307); a change keeps it aside as the
    // registry store does (error 0x308).
    virtual void setShareFile(const QString& path) = 0;
    // The system folder (TOVRA_WINDOWS_DIR, else "Windows" in the platform data folder).
    virtual void setWindowsDir(const QString& path) = 0;

    virtual int addShareFolder(IfNativeCallback& cb, const QString& folder, const QString& shareName, const QString& comment) = 0;
    // Copies a regular file through a file of its own beside dst renamed over it: several
    // copies onto one destination, from any process, each arrive whole.
    virtual int copyFile(IfNativeCallback& cb, const QString& src, const QString& dst, bool overwrite) = 0;
    // Returns when the watch ends (the observer answered true to queryStop, or the folder
    // went away), after notifyStop. Changes are reported by the kernel (inotify) and, where
    // the kernel cannot report them (network file systems, or no kernel watch to be had), by
    // comparing listings of the folder. The first change not yet reported opens a window of
    // 200 ms whose changes one update() reports at its end; a file closed after writing or
    // moved into the folder is reported at once (when the kernel has been quiet for 2 ms, so
    // a burst of files gives one update). The closes of the library's own looks for files
    // held open (isUsing, listUsing) are no change.
    virtual int folderWatching(IfNativeCallback& cb, const QString& folder, IfZvkWatchObserver& observer) = 0;
    virtual qint64 getDiskFreeSpace(IfNativeCallback& cb, const QString& path) = 0;
    virtual qint64 getDiskSpace(IfNativeCallback& cb, const QString& path) = 0;
    // Four numbers, most significant first; not 0 when the file has no version.
    virtual int getVersionInfo(IfNativeCallback& cb, const QString& path, int version[4]) = 0;
    virtual QString getWindowsDir(IfNativeCallback& cb) = 0;
    virtual int isSharing(IfNativeCallback& cb, const QString& shareName, bool& shared) = 0;
    // True when a process holds the file open (this one included): asked of the kernel for the
    // file itself (a lease), else from a look through every process's open files.
    virtual bool isUsing(IfNativeCallback& cb, const QString& path) = 0;
    // The names of the plain files directly in the folder that some process of this machine
    // holds open, each asked for as isUsing does (one look through the processes' open files
    // serves those that need it).
    virtual int listUsing(IfNativeCallback& cb, const QString& folder, QStringList& names) = 0;
    // The folder lies on a file system whose changes made by other machines the kernel does
    // not report (NFS, SMB/CIFS, FUSE and the like): writers there are not seen as processes.
    virtual bool isNetworkFolder(const QString& folder) = 0;
    virtual int moveFile(IfNativeCallback& cb, const QString& src, const QString& dst, bool overwrite) = 0;
    virtual int removeShareFolder(IfNativeCallback& cb, const QString& shareName) = 0;

    // The period of the listing comparison of the folder watch (default 2000 ms; 0 or less
    // restores it); everyFolder: watch every folder by listings alone, as where the kernel
    // cannot report changes (tests of that path). Applies to watches started afterwards.
    virtual void setWatchRescan(int intervalMs, bool everyFolder) = 0;

protected:
    ~ZvkFileIo3() = default;
};

inline constexpr const char* ZVKFILEIO3_FACTORY = "ZvkFileIo3_create";
using ZvkFileIo3Factory = ZvkFileIo3* (*)();
// Tests of the look through every process's open files, where the kernel grants no lease:
// not 0 makes every look for files held open take that path, 0 restores the leases.
inline constexpr const char* ZVKFILEIO3_LOOK_BY_PROCESSES = "ZvkFileIo3_lookByProcessesOnly";
using ZvkFileIo3LookByProcesses = void (*)(int only);

} // namespace platform
