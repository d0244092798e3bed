#pragma once

#include "rip/literal/ArchiveLiteral.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

namespace rip {

// Ends the program. A normal exit stops all activity in order: the program is marked as
// finalising, the CPU sampling and the printers' status polling stop, every job is cancelled,
// the hot folders are stopped (each watcher ended), the maker's RIP service that start-up
// stopped is started again, the backups are written into the folder "Backup" (a verified
// spare copy of "AppEnv.xml" and the archives of the settings, adjustment sets, profile
// database, logs and printers), the native bindings are released and the exit message is
// logged; the exit code is 0. An abort does the same without the job cancellation, the service
// restart and the backups, and ends with 1; after exhausted memory every exit is an abort.
//
// While the main window exists the windows are disabled and the sequence runs on a worker
// thread of its own; at its end the exit code is posted to the GUI thread, whose event loop
// then ends (main returns it). Before the main window exists the sequence runs at once on the
// caller's thread and the process ends there. Only the first request runs the sequence; any
// later one (a second exit, an abort raised meanwhile) is turned away. An exit asked while
// hot-folder settings are being changed is refused with "AJ1_APP009_CANT_EXIT_HOT".
//
// Tests and tools replace the end with a hook (setEndHook): the hook is called in place of
// the whole sequence, with false for an abort, so that a bug abort does not end a test run.
// setTerminator keeps the sequence and replaces only the final end of the process.
class Epilogue final
{
public:
    using EndHook = std::function<void(bool normal)>;
    using Terminator = std::function<void(int exitCode)>;

    static constexpr const char* EXT_BACKUP = ArchiveLiteral::EXT_ENV;
    static constexpr const char* PTN_ARCHIVE = "{0}{1}.{2}";
    static constexpr const char* ARC_ENV = "ENVs";
    static constexpr const char* ARC_CONDITION = "CONDITIONs";
    static constexpr const char* ARC_ADJUST = "ADJUSTs";
    static constexpr const char* ARC_PROFILE = "ProfileDB";
    static constexpr const char* ARC_LOG = "LOGs";
    static constexpr const char* ARC_PRINTER = "PRINTERs";
    static constexpr const char* PROFILE_DB_FILE = "Profile.mdb";

    // What the windows of the program contribute to the end: the main window installs one when
    // it is built. Each operation may be called on any thread: the implementation
    // hands widget work to the GUI thread (disableWindows before the worker starts).
    class IfWindowControl
    {
    public:
        virtual ~IfWindowControl() = default;
        virtual void disableWindows() = 0;
        virtual void startProgress() = 0;
    };

    static Epilogue& getInstance();
    static void disposeInstance();

    // Installs the hook that replaces the end of the program; returns the previous one.
    // An empty hook restores the real end.
    static EndHook setEndHook(EndHook hook);
    // Replaces the end of the process (tests run the sequence without ending); returns the
    // previous one. An empty function restores the real end.
    static Terminator setTerminator(Terminator terminator);
    // The window side of the end; null while there is no main window.
    static void setWindowControl(std::shared_ptr<IfWindowControl> control);
    // Whether a shut-down has started (and the later requests are turned away).
    static bool isEnding();
    // Forgets that a shut-down ran (tests).
    static void resetForTest();

    // Ends the program; normal false means an abort. After exhausted memory a normal exit
    // becomes an abort.
    void exit(bool normal);
    // Ends the program as an abort.
    void abort();

    // Releases the native bindings: the device and engine bindings in their set-up order, then
    // the first five (registry, process, native message, file I/O, account check) in reverse.
    static void _dllFinalize();

    // The archive path "{backup folder}/{name}.qnare".
    static QString archivePath(const QString& backupDir_, const char* name);

    // The settings backups of a normal end, in the backup folder: a copy of the environment
    // document, then one archive per settings folder (the environment, the conditions only
    // with package index 0, the adjustment sets, the profile database, the logs, the printers
    // only with package index 1). A failing archive is skipped; each replaces the archive of
    // the previous end only once it is complete. False when any of them failed.
    static bool _backupFiles();

private:
    Epilogue() = default;
    bool _isTerminable();
    void _disableWindows();
    void _run(bool abort, bool normal);
    void _exit(bool normal);
    void _abort();
    void _stopActivity();
    void _stopHotFolders();
    void _startVorela();
    void _removeStatusListeners();
    void _finish(bool normal);
    static void _end(int code);
};

} // namespace rip
