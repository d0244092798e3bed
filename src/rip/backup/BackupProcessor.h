#pragma once

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>

namespace rip {

class AbDirControler;
class AbEditableDirControler;
class IfMainWindow;
class JobDir;
class XmlEnv;
class XmlPrint;

// The job backup: the selected jobs of the job list written into one archive with everything
// needed to bring them back on another workstation.
//
// Editable methods take every layout holding a selected job with all of that layout's jobs
// (selected or not), the layout and job folder files (RIP data "*.cmyk"/"*.bin" of the jobs
// only when asked for), and the adjustment sets and profiles their documents name; printer-data
// jobs take their folder files with their data. With several printers (package index 1) the
// printers' files and settings folders go in too, and always the Env and log folders. The
// first entry is the archive's attribute file (Tmp/BakupJob.properties). Job and layout files
// are named below "Jobs/", everything else relative to the installation.
//
// The archive is written in the Tmp folder and then moved to its place, after asking while its
// target drive has no more free bytes than its size. A job that reads its input where the
// operator left it gets a copy of the input in its folder first (and keeps pointing at it).
// With delete-after-backup the jobs archived are removed afterwards, once the operator agreed
// to a list naming every one of them (the unselected jobs of the layouts too); jobs that cannot
// be removed are named in a warning.
//
// One backup at a time (backupJob locks the processor). Messages and progress go to the main
// window (MainWindow::getIfMainWindow), questions through MsgIssue.
class BackupProcessor final
{
public:
    static constexpr qint64 MAX_FILE_SIZE = 2147483647LL;

    static constexpr const char* KEY_INSPECTING = "IJ0_BAK012_INSPECTING";
    static constexpr const char* KEY_CREATE = "EJ1_BAK001_CREATE";
    static constexpr const char* KEY_SAVE = "EJ1_BAK002_SAVE";
    static constexpr const char* KEY_BACKKING = "IJ1_BAK003_BACKKING";
    static constexpr const char* KEY_BACKUP = "EJ1_BAK004_BACKUP";
    static constexpr const char* KEY_CAPACITY = "EJ1_BAK005_CAPACITY";
    static constexpr const char* KEY_MOVING = "IJ0_BAK006_MOVE";
    static constexpr const char* KEY_MOVE = "EJ2_BAK007_MOVE";
    static constexpr const char* KEY_REMOVING = "IJ0_BAK008_REMOVE";
    static constexpr const char* KEY_SUCCESS = "IJ1_BAK009_SUCCESS";
    static constexpr const char* KEY_FAILED = "EJ0_BAK010_FAILED";
    static constexpr const char* KEY_COMPRESS = "EJ1_BAK011_COMPRESS";
    static constexpr const char* KEY_RESTORE_SIZE = "IJ1_BAK013_RESTORE_SIZE";
    static constexpr const char* KEY_TOO_BIG_FILE = "EJ1_BAK014_TOO_BIG_FILE";
    static constexpr const char* KEY_REMOVE_JOBS = "CJ1_BAK015_REMOVE_JOBS";
    static constexpr const char* KEY_NOT_REMOVED = "EJ1_BAK016_NOT_REMOVED";
    static constexpr const char* KEY_READ = "EJ1_FLE000_READ";
    static constexpr const char* KEY_RETRY = "CJ0_MSC001_RETRY";
    static constexpr const char* KEY_NO_ADJ_COLOR = "EJ2_JOB410_NO_ADJ_COLOR";
    static constexpr const char* KEY_NO_ADJ_DEVICE = "EJ2_JOB411_NO_ADJ_DEVICE";
    static constexpr const char* KEY_NO_ADJ_AREA = "EJ2_JOB412_NO_ADJ_AREA";
    static constexpr const char* KEY_NO_ADJ_REPLACE = "EJ2_JOB413_NO_ADJ_REPLACE";
    static constexpr const char* KEY_NO_ADJ_SPECIAL_COLOR = "EJ2_JOB414_NO_ADJ_SPECIAL_COLOR";
    static constexpr const char* KEY_NO_ADJ_CUT = "EJ2_JOB415_NO_ADJ_CUT";
    static constexpr const char* KEY_NO_RGB_PROFILE = "EJ1_JOB420_NO_RGB_PROFILE";
    static constexpr const char* KEY_NO_CMYK_PROFILE = "EJ1_JOB421_NO_CMYK_PROFILE";
    static constexpr const char* KEY_NO_DEV_PROFILE = "EJ1_JOB422_NO_DEV_PROFILE";
    // The separator of the input file names in the messages.
    static constexpr const char* NAME_SEPARATOR = ", ";

    static BackupProcessor& getInstance();
    static void disposeInstance();

    // Backs up the jobs of the given keys (the selected rows of the job list of the main
    // window's method, in row order) into archivePath, writing it first at tmpPath (the Tmp
    // folder and the chosen file name). Success and failure are told to the operator; the
    // answer says which.
    bool backupJob(const QStringList& jobKeys, const QString& archivePath, const QString& tmpPath,
                   bool includeRipData, bool deleteAfterBackup);

    // Where the free bytes of a folder's drive come from (the file binding; tests set one; an
    // empty function restores the binding).
    static void setDiskFreeSpaceSource(std::function<qint64(const QString& folder)> source);

private:
    BackupProcessor() = default;

    // What one backup run collects.
    struct Collection
    {
        int method = 0;
        bool includeRipData = false;
        std::set<QString> layoutNames;
        std::set<QString> jobKeys;
        std::set<QString> paths;
        QStringList inputNames;
    };

    bool _backupJob(const QStringList& jobKeys, const QString& archivePath, const QString& tmpPath,
                    bool includeRipData, bool deleteAfterBackup, IfMainWindow& win, QString& archiveSize,
                    QString& restoreSize);
    // The two listings; false (after their message) when the backup must stop.
    bool _listEditableJobs(const QStringList& jobKeys, AbEditableDirControler& store, Collection& c, IfMainWindow& win);
    bool _listVxlJobs(const QStringList& jobKeys, AbDirControler& store, Collection& c, IfMainWindow& win);
    // One job of a listing: its key and name recorded, its input brought in, its folder files.
    bool _collectJob(JobDir& job, bool ripData, Collection& c, IfMainWindow& win);
    // The plain files directly in a folder, without lock files, the program's backup copies
    // and, unless ripData, the RIP data; false (after the advice) for a file over the limit.
    bool _addFolderFiles(const QString& folder, bool ripData, Collection& c, IfMainWindow& win);
    // The files the job's edit document names (with the device profile and special inkset of
    // its layout's print document); false (after the advice) for a missing one.
    bool _addEditFiles(JobDir& job, int printerNo, const XmlPrint& layoutPrint, Collection& c, IfMainWindow& win);
    // The printer's file and settings folder (package index 1 only).
    void _addPrinterFiles(int printerNo, Collection& c);
    // Copies the input of a job that reads it in place into its folder and points the job at
    // the copy (kept whatever the backup's outcome).
    bool _bringInputFile(JobDir& job);
    // The archive entry name of a collected path.
    static QString _entryName(const XmlEnv& env, const QString& path);
    static bool _isBelowJobRoot(const XmlEnv& env, const QString& path);
    // The removal after the backup; true also when the operator keeps the jobs.
    void _removeJobs(const std::set<QString>& jobKeys, AbDirControler& store, IfMainWindow& win);

    QRecursiveMutex i_lock;
};

} // namespace rip
