#pragma once

#include "rip/stat/DiskStat.h"
#include "rip/stat/StatListeners.h"

#include <QElapsedTimer>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include <functional>

namespace rip {

class IfDiskStatListener;

// The disk monitor of the job drive: on this system the file system that holds the job root,
// named by its mount point. Its total size is taken when the monitor is made (and again when
// the job root moves to another file system); its free space is measured at most once every
// 3000 ms however often it is asked, and the listeners are told (last registered first) when
// it changed. The monitor also answers whether enough work space is left: free space not
// below the space to keep (XmlEnv::queryDiskKeepByte).
class DiskStatControler final
{
public:
    static constexpr qint64 MIN_REFRESH_INTVL_MSEC = 3000;
    static constexpr const char* MSG_NO_MORE_DISKSPACE = "EJ2_APP012_NO_MORE_DISKSPACE";
    static constexpr const char* MSG_EXPAND_DISKSPACE = "AJ0_APP013_EXPAND_DISPSPACE";

    // Where the figures come from: the mount point, free and total bytes of the file system
    // of a folder. The default asks the file binding; false when the folder cannot be
    // measured. Tests give their own; an empty function restores the default.
    struct Figures
    {
        QString mountPoint;
        qint64 free = 0;
        qint64 total = 0;
    };
    using FigureSource = std::function<bool(const QString& folder, Figures& figures)>;
    static void setFigureSource(FigureSource source);
    // The figures of the file system that holds folder (or its nearest existing parent), from
    // the same source; false when it cannot be measured.
    static bool measureFolder(const QString& folder, Figures& figures) { return _measure(folder, figures); }

    static DiskStatControler& getInstance();
    static void disposeInstance();
    // Whether the monitor was made, without making it.
    static bool isExistInstance();

    // A copy of the current measurement.
    DiskStat getStatus() const;
    // Measures the free space when the last measurement is at least 3000 ms old.
    void refreshStatus();
    // Measures now, whatever the age of the last measurement.
    void _refreshStatus();
    // Refreshes (3000 ms rule), then whether the free space is below the space to keep; false
    // while the job drive cannot be measured.
    bool isNoMoreWorkSpace();
    bool _isNoMoreWorkSpace() { return isNoMoreWorkSpace(); }
    // When no more work space is left, the warning "EJ2_APP012_NO_MORE_DISKSPACE" (drive and
    // gigabytes to keep) joined by a blank with "AJ0_APP013_EXPAND_DISPSPACE" on the main
    // window (IfMainWindow, so workers may ask), and false; otherwise true.
    bool checkWorkSpace();

    // The last measured free bytes (0 before the first) and the total bytes.
    qint64 getFreeBytes() const;
    qint64 getTotalBytes() const;
    qint64 getFreeSpace() const { return getFreeBytes(); }

    // The listener is not owned; it removes itself before it goes.
    void addDiskStatListener(IfDiskStatListener* listener);
    void removeDiskStatListener(IfDiskStatListener* listener);
    // Tells the listeners of the current measurement without measuring (the option dialog
    // does so after the space to keep changed).
    void fireCapacityStatusChanged();

    static constexpr const char* KEY_NO_MORE_DISKSPACE = MSG_NO_MORE_DISKSPACE;
    static constexpr const char* KEY_EXPAND_DISKSPACE = MSG_EXPAND_DISKSPACE;

private:
    DiskStatControler();
    static bool _measure(const QString& folder, Figures& figures);
    // The job root of the environment document (its installation folder while it names none),
    // or an empty text.
    static QString _jobRoot();
    void _takeDrive(const QString& root);
    void _measureNow();
    void _fire();

    mutable QRecursiveMutex i_lock;
    DiskStat i_statCur;
    DiskStat i_statPrev;
    StatListeners<IfDiskStatListener> i_lsnr_l;
    QString i_sRoot;
    QElapsedTimer i_dtLastRefresh;   // invalid until the first measurement
};

} // namespace rip
