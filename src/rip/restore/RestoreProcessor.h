#pragma once

#include "rip/io/IfExtractObserver.h"

#include <QMap>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace rip {

class AbDirControler;
class AbEditableDirControler;
class IfMainWindow;
class XmlEnv;

// Brings backed-up jobs back from job archives: each archive is examined, extracted into a
// fresh temporary folder of its own, checked for the program version that may restore it,
// and its jobs are imported into the job store of the archive's method for the first
// registered printer of each job's model, with the profiles and adjustment sets they name.
//
// Archives from elsewhere are outside input: an entry that could leave its folder (absolute,
// drive, "..", a link) makes the archive fail its examination before anything is written, an
// adjustment set is only ever written below the installation, and a restored job's input
// folder ("InputDir") is cleared, so it reads its input from its own folder and never points
// at a file elsewhere on this machine.
//
// One run at a time (restoreJob locks the processor); while it runs the main window is
// disabled and the application's job-restoring flag set (hot-folder passes skip meanwhile).
// Messages and progress go to the main window (MainWindow::getIfMainWindow), questions
// through MsgIssue.
class RestoreProcessor final : public IfExtractObserver
{
public:
    static constexpr qint32 MAX_JOBS = 200;

    static constexpr const char* KEY_EXAMINING = "IJ1_RST001_EXAMINE";
    static constexpr const char* KEY_EXAMINE = "EJ1_RST002_EXAMINE";
    static constexpr const char* KEY_EXTRACTING = "IJ1_RST003_EXTRACT";
    static constexpr const char* KEY_EXTRACT = "EJ1_RST004_EXTRACT";
    static constexpr const char* KEY_FILE_RESTORED = "IJ1_RST005_FILE";
    static constexpr const char* KEY_FILE = "EJ1_RST006_FILE";
    static constexpr const char* KEY_PROFILE = "AJ1_RST007_PROFILE";
    static constexpr const char* KEY_JOB_RESTORED = "IJ1_RST008_JOB";
    static constexpr const char* KEY_JOB = "EJ1_RST009_JOB";
    static constexpr const char* KEY_REMOVING = "IJ1_RST010_REMOVE";
    static constexpr const char* KEY_SUCCESS = "IJ0_RST011_SUCCESS";
    static constexpr const char* KEY_FAILED = "EJ0_RST012_FAILED";
    static constexpr const char* KEY_NO_PRN = "EJ1_RST013_NO_PRN";
    static constexpr const char* KEY_NEW_VER_1 = "EJ1_RST014_NEW_VER_1";
    static constexpr const char* KEY_NEW_VER_2 = "AJ2_RST015_NEW_VER_2";
    static constexpr const char* KEY_ARCV_INFO = "IJ2_RST016_ARCV_INFO";
    static constexpr const char* KEY_NO_PROFILE = "EJ0_RST017_NO_PROFILE";
    static constexpr const char* KEY_MAX_OVER = "AJ0_JOB423_MAX_OVER";
    static constexpr const char* KEY_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    static constexpr const char* KEY_READ = "EJ1_FLE000_READ";
    static constexpr const char* KEY_CAPACITY = "EJ1_BAK005_CAPACITY";

    // Literal labels of the overwrite question.
    static constexpr const char* LIT_TARGET = "c855";
    static constexpr const char* LIT_SOURCE = "c856";
    static constexpr const char* LIT_DATE = "c829";
    static constexpr const char* LIT_SIZE = "c831";

    static constexpr const char* PTN_JOB_RESTORED = "{0} --> {1}";
    static constexpr const char* PTN_JOB_NAME = "{0} ({1})";
    static constexpr const char* PTN_MISSING_PROFILE = "    {0}";
    static constexpr const char* PTN_OVERWRITE =
        "{0}\n\n    {1} : {2}\n        {3} : {4} , {5} : {6}\n\n    {7} : {8}\n        {9} : {10} , {11} : {12}";
    // The temporary folder of an archive: its base name and a unique ending.
    static constexpr const char* PTN_TMP_FOLDER = "{0}_XXXXXX";

    static RestoreProcessor& getInstance();
    static void disposeInstance();

    // Restores every archive in order. The printer number is the one current when the
    // archives were chosen; each job goes to the first printer of its own model. False when
    // the run ended as failed (an archive of a newer program version, an unexpected failure,
    // a job or layout of an archive that was refused as damaged); archives skipped with their
    // own warning do not make it fail.
    //
    // What an archive declares bounds what it writes: each entry stops at its declared size
    // (more bytes make it damaged), an archive whose declared sizes would not fit twice (the
    // extraction and the imported jobs) on the drives is refused before anything is written,
    // and a name that is in it twice makes it damaged. A job whose attribute file would be
    // refused, and a layout that places a job not restored with it or one job twice, are not
    // restored: nothing of the installation outside the restored jobs is touched.
    bool restoreJob(int printerNo, const QStringList& archivePaths, bool restoreRipData);

    // The extraction's progress on the main window's progress indicator.
    void notifyPercentChanged(qint32 percent) override;

private:
    RestoreProcessor() = default;

    // One archive as examined.
    struct Archive
    {
        QString path;
        QString name;
        QString base;
        QString extension;
        std::set<QString> entries;
        qint64 total = 0;
        int method = -1;
        // Job folder name to its folder in the archive ("Jobs/Org/Cl/<name>").
        std::map<QString, QString> jobs;
        // Layout folder name to its folder in the archive, and its jobs' extracted folders.
        std::map<QString, QString> layouts;
        std::map<QString, QStringList> layoutJobs;
        QString tmpDir;
    };

    // Whether the drives can take the archive twice (extracted, then imported); warns when not.
    bool _hasRoomFor(const Archive& a, IfMainWindow& win);
    // Drops the layouts whose document places a job not restored with it, or a job twice, and
    // those of jobs whose attributes would be refused; each with its warning.
    void _dropDamagedLayouts(Archive& a, const QStringList& refusedJobs, IfMainWindow& win);

    // What the run does next.
    enum class Next { Archive, Stop };

    Next _restoreArchive(const QString& path, const QSet<QString>& excluded, QStringList& tmpDirs, IfMainWindow& win);
    bool _listJobFolders(Archive& a);
    bool _listLayoutFolders(Archive& a);
    bool _matchJobsToLayouts(Archive& a, IfMainWindow& win);
    // Raises an abnormal return (after the warning) for an archive of a newer program.
    void _checkRestorable(const Archive& a, IfMainWindow& win);
    // True when every profile the archive holds is installed.
    bool _restoreProfiles(Archive& a, IfMainWindow& win);
    // One layout with its jobs; the jobs restored. goOn false stops the run.
    int _restoreEditableJob(AbEditableDirControler& store, const Archive& a, const QString& layout, int before,
                            int jobCount, bool& goOn, int& printerNo, IfMainWindow& win);
    bool _restoreVxlJob(AbDirControler& store, const Archive& a, const QString& jobName, IfMainWindow& win);
    void _restoreAdjustFiles(Archive& a, int printerNo, IfMainWindow& win);
    // Clears the input folder of an extracted job (its input is read from its own folder);
    // false for a job whose input file name is not a plain name.
    bool _confineInput(const QString& jobFolder, int method);
    // The first registered printer of the job folder's model (-1: none) and the model's name.
    struct Target
    {
        int printerNo = -1;
        QString modelName;
        QString printerName;
    };
    Target _targetOf(const QString& jobFolder, int method);
    // The name a restored job is shown by.
    static QString _displayName(const QString& inputName, const QString& key, const QString& modelName);
    void _removeTmpDir(const QString& dir, IfMainWindow& win);
    static bool _isDeleteTmp();
    static void _refreshDisk();

    QRecursiveMutex i_lock;
    // Set when the run refused a job or a layout as damaged: it then ends as failed.
    bool i_bRefused = false;
};

} // namespace rip
