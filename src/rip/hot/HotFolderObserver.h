#pragma once

#include <sys/stat.h>

#include "cmn/dll/IfNativeObserver.h"

#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

struct stat;

namespace rip {

class PropHotFolder;

// The watcher of one hot folder. The folder watch of the file library calls it back on the
// watch's own thread; on every change it runs an inspection pass, which hands every new,
// complete file of the folder to the job controller (JobControler::startSpool) with the
// printer, method and print condition bound to the folder.
//
// Held back in a pass: everything while a Mac client is still copying into the folder (an
// empty file younger than a minute; the pass is tried again when that file is a minute old),
// files matching the ignore patterns of the environment document, empty files, files some
// process holds open, files whose size or modification time changed within the settle
// interval (a writer that closes the file between its writes, as network clients do; on
// network file systems, whose writers no process look can see, always), and every file while
// the work drive is short of space. Refused for
// good (warned once and left in place): symbolic links, devices and other entries that are
// not plain files, ignored files and files the job controller did not take.
//
// The first pass runs on the watch's thread as soon as the watch has begun, so files already
// in the folder are taken and none that arrives meanwhile is missed. The first file of a pass
// waits 4000 ms before it is handed on; that wait counts toward the settle interval of the
// files seen unchanged before it. Whether files are held open is looked up for the whole folder
// before that wait (a held file is passed over without it) and once more after it. A file found
// held is looked at again within the settle interval by a pass of its own, whatever the watch
// reports: a writer that reaches the file through a link from another folder writes and closes
// it unseen by the watch of this one.
//
// When the watch ends, the files that were handed on but are still in the folder are deleted
// (unless held open); everything that was never taken stays.
//
// Locks: a pass holds the observer's lock, also through the 4000 ms wait and the job
// controller's call, so passes never overlap and a stop waits for a running pass. Messages go
// to the main window through HotMessageQueue and never wait for the GUI thread.
class HotFolderObserver final : public cmn::IfNativeObserver,
                                public std::enable_shared_from_this<HotFolderObserver>
{
public:
    // Poll interval of waitStop (ms).
    static constexpr qint32 HOT_CHECK_INTVL = 100;
    // An empty file younger than this (ms) means a Mac client is still copying.
    static constexpr qint64 TMOUT_OSX_COPY_WAIT = 60000;
    // Wait before the first file of a pass is handed on (ms).
    static constexpr qint32 TM_FIRST_MOVE_DELAY = 4000;
    // How long (ms) a file's size and modification time must have stayed as they are before it
    // is taken, unless the folder's settings say otherwise ("SettleTime"; 0 turns it off on
    // local file systems; network file systems always keep at least this default).
    static constexpr qint64 TM_SETTLE_DEFAULT = 2000;
    // A file found held open is looked at again after half the settle interval, and not sooner
    // than this (ms).
    static constexpr qint64 TM_HELD_RECHECK_MIN = 250;

    static constexpr const char* MSG_START = "IJ1_HOT015_START";
    static constexpr const char* MSG_STOP = "IJ1_HOT016_STOP";
    static constexpr const char* MSG_IGNORE = "EJ1_HOT014_IGNORE";
    static constexpr const char* MSG_NO_SPACE = "EJ2_APP012_NO_MORE_DISKSPACE";
    static constexpr const char* MSG_EXPAND_SPACE = "AJ0_APP013_EXPAND_DISPSPACE";
    static constexpr const char* MSG_BAD_PATTERN = "EJ1_HOT024_PATTERN";
    static constexpr const char* MSG_NOT_FILE = "EJ1_HOT025_NOT_FILE";
    static constexpr const char* PTN_IGNORED = "{0} <-- [{1}]";
    static constexpr const char* PTN_CONNECT = "{0} {1}";
    static constexpr const char* LOG_DETECTED = "Hot Folder [{0}]-[{1}] : Detected";
    static constexpr const char* LOG_DELETED = "Hot Folder [{0}]-[{1}] : Deleted";

    // The step that takes a file (printer number, path, method, condition name, force copy);
    // true when the file was taken.
    using SpoolStep = std::function<bool(qint32 printerNo, const QString& path, qint32 method,
                                         const QString& condition, bool forceCopy)>;
    // The job road's step (JobControler::startSpool), installed at start-up (LayerServices);
    // without it no file is taken.
    static void setJobSpool(SpoolStep step);
    // Tests put a recording step in place of the job road's; an empty function restores it.
    static void setSpoolStep(SpoolStep step);
    // Tests shorten the wait before the first file; 0 or less restores 4000 ms.
    static void setFirstMoveDelay(qint32 msec);
    static qint32 getFirstMoveDelay();
    // The settle interval of folders whose settings name none; below 0 restores 2000 ms.
    static void setSettleInterval(qint64 msec);
    static qint64 getSettleInterval();

    HotFolderObserver(qint32 printerNo, qint32 hotNo);
    ~HotFolderObserver() override;

    qint32 getPrinterNo() const { return i_nmPrn; }
    qint32 getHotNo() const { return i_nmPort; }

    // One pass now, on the calling thread.
    void inspectFolder();

    // --- the folder watch's callbacks
    // The watch has begun: shows "IJ1_HOT015_START" and runs the first pass.
    void notifyStart() override;
    // The watch has ended: shows "IJ1_HOT016_STOP" and cleans the folder.
    void notifyStop(bool normal) override;
    bool queryStop() override;
    // A change in the folder: one pass.
    void update() override;

    // Asks the watch to end and forgets the refused files.
    void setStop();
    // Returns once the watch has ended (at once when it never began).
    void waitStop();
    // The watch has ended (or could not begin).
    bool isEnded() const;

    // The refused files (full paths) in the order they were refused.
    QStringList getErrorPaths() const;

private:
    // What makes a file the one that was handed on: a new file of the same name is another.
    struct FileId
    {
        quint64 dev = 0;
        quint64 ino = 0;
        qint64 size = -1;
        qint64 mtime = 0;
        bool operator==(const FileId&) const = default;
    };
    static FileId _idOf(const struct ::stat& st);

    void _inspectFolder();
    // The pass itself, under the lock.
    void _pass();
    bool _isWatching() const;
    // A stop was asked for, or the program is ending.
    bool _isStopping() const;
    // The wait before the first file of a pass; false when it was cut short by a stop.
    bool _waitFirstMove() const;
    // An entry of the folder as a pass listed it, looked at once.
    struct Listed
    {
        QString name;
        QString path;
        // A regular file itself, not one a link points to.
        bool file = false;
        struct ::stat st {};
    };
    // Whether a Mac client is copying into the folder; wait: how long until the youngest empty
    // file no longer counts.
    static bool _isOsxCoping(const QList<Listed>& listed, qint64& wait);
    void _cleanup();
    void _addError(const QString& path);
    // Runs one pass after msec on a thread of its own (one at a time; an earlier time asked
    // for while one waits moves it forward).
    void _scheduleRecheck(qint64 msec);
    // Whether the file has kept the state id since it was first seen so for settle ms; when
    // not, a pass is scheduled for when it would have.
    bool _isSettled(const QString& path, const FileId& id, qint64 settle);
    // The settle interval of the folder.
    static qint64 _settleOf(const PropHotFolder& prop, const QString& hotDir);
    // When a file found held open is looked at again, for the settle interval.
    static qint64 _heldRecheckOf(qint64 settle);

    const qint32 i_nmPrn;
    const qint32 i_nmPort;

    // The observer's monitor: passes, the flags, the lists.
    mutable QRecursiveMutex i_lock;
    QStringList i_errPath_l;
    // Files handed on and taken, by path.
    QMap<QString, FileId> i_takenPath_m;
    // Files held back, by path: the state they were last seen in and since when (ms of the
    // steady clock).
    struct Sighting
    {
        FileId id;
        qint64 since = 0;
    };
    QMap<QString, Sighting> i_seenPath_m;
    // When the scheduled pass is to run (ms of the steady clock).
    std::atomic<qint64> i_nRecheckAt{0};
    std::atomic<bool> i_bStop{false};
    bool i_bWatching = true;
    bool i_bEnded = false;
    bool i_bRecheck = false;
};

} // namespace rip
