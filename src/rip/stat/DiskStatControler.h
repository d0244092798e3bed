#pragma once

#include <QMutex>
#include <QtGlobal>

namespace rip {

// The disk statistics of the job drive (the drive of the job root): refreshed on request,
// read by the status bar and by the checks before work that writes job data.
class DiskStatControler final {
public:
    static DiskStatControler& getInstance();
    static void disposeInstance();

    // Reads the free and total bytes of the job drive again (0 when it cannot be read).
    void _refreshStatus();
    qint64 getFreeBytes() const;
    qint64 getTotalBytes() const;

    // Refreshes, then answers whether the free space is below the space to keep
    // (XmlEnv::queryDiskKeepByte); false when the drive cannot be read.
    bool isNoMoreWorkSpace();
    bool _isNoMoreWorkSpace() { return isNoMoreWorkSpace(); }

    // True while the job drive has the space to keep; otherwise the main window warns
    // "EJ2_APP012_NO_MORE_DISKSPACE" (job drive, gigabytes to keep) and
    // "AJ0_APP013_EXPAND_DISPSPACE", joined by a blank, and the answer is false.
    bool checkWorkSpace();

    static constexpr const char* KEY_NO_MORE_DISKSPACE = "EJ2_APP012_NO_MORE_DISKSPACE";
    static constexpr const char* KEY_EXPAND_DISKSPACE = "AJ0_APP013_EXPAND_DISPSPACE";

private:
    DiskStatControler() = default;

    mutable QMutex i_lock;
    qint64 i_zFree = 0;
    qint64 i_zTotal = 0;
};

} // namespace rip
