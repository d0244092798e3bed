#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>

namespace rip {

// The disk monitor: the free space on the file system of the job folders, measured through
// the file binding at most every 3000 ms, and whether the work space has run out (free space
// below the environment's space to keep).
class DiskStatControler final
{
public:
    static constexpr qint64 MIN_REFRESH_INTVL_MSEC = 3000;

    static DiskStatControler& getInstance();
    static void disposeInstance();

    // Measures the free space again unless the last measurement is younger than 3000 ms.
    void refreshStatus();
    void _refreshStatus() { refreshStatus(); }

    // Refreshes (under the 3000 ms rule), then answers whether the free space is below the
    // space to keep (XmlEnv::queryDiskKeepByte).
    bool isNoMoreWorkSpace();
    bool _isNoMoreWorkSpace() { return isNoMoreWorkSpace(); }

    // The free bytes of the last measurement; -1 before the first.
    qint64 getFreeSpace() const;

private:
    DiskStatControler() = default;

    mutable QMutex i_lock;
    qint64 i_vlFree = -1;
    QDateTime i_dtLastRefresh;
};

} // namespace rip
