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

private:
    DiskStatControler() = default;

    mutable QMutex i_lock;
    qint64 i_zFree = 0;
    qint64 i_zTotal = 0;
};

} // namespace rip
