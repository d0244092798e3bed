#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <QStringList>

#include <memory>

namespace cmn {
class BOOLEAN;
class INTEGER;
class IfNativeObserver;
}

namespace platform {
class ZvkFileIo3;
}

namespace rip {

class XmlEnv;

// Binding of the file library: copy and move (keeping modification times), disk space,
// shares, file versions, the system folder and folder watching. Logs to the file I/O log.
// The operations marked "sync" run one at a time in the whole program. The environment
// argument is the application's environment document; the library needs nothing of it here,
// so it may be null.
class NativeFileIo final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkFileIo3";

    static NativeFileIo& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // Settings of the stand-in: the share table and the system folder.
    static void setShareFile(const QString& path);
    static void setWindowsDir(const QString& path);
    // The period of the folder watch's listing comparison, where the kernel cannot report
    // changes (0 or less: the library's default); everyFolder: every folder by listings alone.
    static void setWatchRescan(int intervalMs, bool everyFolder);

    int addShareFolder(const XmlEnv* env, const QString& folder, const QString& shareName, const QString& comment); // sync
    int copyFile(const QString& src, const QString& dst, bool overwrite);                                         // sync
    // Blocks for the life of the watch; returns after the observer's notifyStop.
    int folderWatching(const QString& folder, cmn::IfNativeObserver& observer);
    qint64 getDiskFreeSpace(const QString& path); // sync
    qint64 getDiskSpace(const QString& path);     // sync
    // The four numbers of the file's version, most significant first.
    int getVersionInfo(const QString& path, cmn::INTEGER& v1, cmn::INTEGER& v2, cmn::INTEGER& v3, cmn::INTEGER& v4);
    QString getWindowsDir();
    int isSharing(const XmlEnv* env, const QString& shareName, cmn::BOOLEAN& shared); // sync
    bool isUsing(const XmlEnv* env, const QString& path);                               // sync
    // The names of the files directly in the folder that a process holds open.
    int listUsing(const XmlEnv* env, const QString& folder, QStringList& names);        // sync
    // The same two with the process's environment document (XmlEnv::getInstance()).
    bool isUsing(const QString& path);
    int listUsing(const QString& folder, QStringList& names);
    int moveFile(const QString& src, const QString& dst, bool overwrite);               // sync
    bool isNetworkFolder(const QString& folder);
    int removeShareFolder(const XmlEnv* env, const QString& shareName);                 // sync

private:
    NativeFileIo();
    static platform::ZvkFileIo3* _api();

    static std::unique_ptr<NativeFileIo> c_procFileIo;
};

} // namespace rip
