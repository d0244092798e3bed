#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace rip {

class RegistryAccess;

// The start-up steps, one static operation each, called by the entry in a fixed order. A step
// that answers false has shown its own message and the program must end (exit code 1).
//
// The installation is held with its single-instance lock (an advisory lock on "tovra.lock" in
// the installation folder, which the updater takes too) from the first check on: a second
// start on the same installation stops before it cleans, moves or rewrites anything, while
// two installations run side by side.
class Prologue final
{
public:
    Prologue() = delete;

    static constexpr const char* MSG_ALREADY_RUNNING = "EJ1_APP014_ALREADY_RUNNING";
    static constexpr const char* MSG_NO_PRIVILEGE = "EJ1_APP010_NO_PRIVILEGE";
    static constexpr const char* MSG_UPDATE_UNFINISHED = "EJ2_APP027_UPDATE_UNFINISHED";
    static constexpr const char* MSG_LOGON_ADMIN = "AJ1_APP024_LOGON_ADMIN";
    static constexpr const char* MSG_CHECK_POLICY = "AJ0_APP011_CHECK_POLICY";
    static constexpr const char* MSG_EXIT = "IJ1_APP000_EXIT";
    static constexpr const char* MSG_RUN_AS_ROOT = "AJ1_APP025_RUN_AS_ROOT";
    static constexpr const char* MSG_DB_OPENED = "EJ1_PRF004_DB_OPENED";
    static constexpr const char* MSG_DB_UPDATE_1 = "IJ0_PRF005_DB_UPDATE_1";
    static constexpr const char* MSG_DB_UPDATE_2 = "IJ1_PRF006_DB_UPDATE_2";
    static constexpr const char* MSG_UPDATE_FAILED = "EJ1_PRF003_UPDATE_FAILED";
    static constexpr const char* MSG_VERSION = "IJ0_ENV005_VERSION";
    static constexpr const char* MSG_NO_FOLDER = "IJ0_ENV000_NO_FLDR";
    static constexpr const char* MSG_STOP_SERVICE = "IJ1_SVC000_STOP_SERVICE";
    static constexpr const char* MSG_STOP_SERVICE_FAILED = "EJ1_SVC001_STOP_SERVICE";
    static constexpr const char* MSG_PCM_INSTALLED = "IJ0_PCM000_INSTALLED";
    static constexpr const char* ARG_HIDE = "-h";
    static constexpr const char* ARG_REG_ROOT = "-r:";
    // How long start-up waits for the profile manager (seconds) unless the debug settings
    // say otherwise ("ProfileManagerTimeout").
    static constexpr qint32 PROFILE_MANAGER_TIMEOUT_SEC = 600;
    static constexpr const char* KEY_PROFILE_MANAGER_TIMEOUT = "ProfileManagerTimeout";

    // The environment document: loaded (its backup, else the verified spare copy in "Backup",
    // else a new one with defaults); the log and temporary folders made. Raises the fatal
    // "No registory(InstallDir)." when the registry names no installation. False when no
    // document could be loaded or created.
    static bool envInit();
    // Empties "Tmp" and "Err", removes the engine's "kivriptemp" in the program folder and moves
    // the program folder's ".log" files into the log folder.
    static void dirInitialize();
    // With localisation support every text of the message, literal and tool-tip localisers
    // starts with its key.
    static void localizerInit();
    // Takes the installation's single-instance lock; another holder: "EJ1_APP014_ALREADY_RUNNING"
    // and false. An update of the installation that was interrupted (its journal is still
    // there) leaves a mixed set of modules: "EJ2_APP027_UPDATE_UNFINISHED" with the updater's
    // recovery command, the lock is released for that run, and false. Runs before the
    // environment document is touched.
    static bool checkDuplication();
    static bool checkPrivilege();
    static bool checkProfileDbAccessibility();
    // Announces a pending "Profile_new.mdb", then runs the profile manager ("-h", and "-r:" with
    // the registry key of the command line) and waits for it at most the time-out; a manager
    // that cannot start, fails or does not end in time: "EJ1_PRF003_UPDATE_FAILED" and false.
    static bool checkProfileDbUpdate();
    static void dllInit();
    static void cleanupReg();
    static void serviceInit(QWidget* pane);
    static bool getVersions(QWidget* pane);
    static void checkJobFolderSelection(QWidget* pane);
    static bool stopVorela(QWidget* pane);
    static void initKiv(QWidget* pane);
    static void preparePcMaclan(QWidget* pane);
    static void checkFirewallSetting(QWidget* pane);
    // The hot-folder controller shares the printer-description folder.
    static void preparePpdSharing(QWidget* pane);
    // The hot-folder controller brings the installed driver files to the shipped versions.
    static bool checkDriverVersion(QWidget* pane);

    // The program file of a module name of the program folder: on this system the name in
    // lower case without ".exe" ("Tintbook3.exe" is "tintbook3").
    static QString programPath(const QString& binDir_, const QString& moduleName);
    // The profile manager's arguments; none when the registry key is not a plain key name.
    static std::optional<QStringList> profileManagerArguments(const QString& regRootKey);
    // Whether this process runs as the system administrator (root).
    static bool isRunAsRoot();
    // The installation root the registry names (empty when none).
    static QString _getInstallDir(RegistryAccess& registry);

    // Releases the single-instance lock (tests).
    static void releaseInstanceLock();

private:
    static bool _fail(const QString& text);
};

} // namespace rip
