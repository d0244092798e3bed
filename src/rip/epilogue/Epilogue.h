#pragma once

#include <QMutex>

#include <functional>

namespace rip {

// Ends the program: exit(normal) in order, abort() at once (no job cancellation, service
// restart or backups; exit code 1). A second request while one runs is turned away.
//
// Tests and tools replace the end with a hook (setEndHook): the hook is called in place of
// the whole sequence, with false for an abort, so that a bug abort does not end a test run.
class Epilogue final
{
public:
    using EndHook = std::function<void(bool normal)>;

    static Epilogue& getInstance();
    static void disposeInstance();

    // Installs the hook that replaces the end of the program; returns the previous one.
    // An empty hook restores the real end.
    static EndHook setEndHook(EndHook hook);

    // Ends the program; normal false means an abort. After exhausted memory a normal exit
    // becomes an abort.
    void exit(bool normal);
    // Ends the program as an abort.
    void abort();

    // Releases the native bindings (in the order of their release).
    static void _dllFinalize();

    // The settings backups of a normal end, in the backup folder: a copy of the environment
    // document, then one archive per settings folder (the environment, the conditions only
    // with package index 0, the adjustment sets, the profile database, the logs, the printers
    // only with package index 1). A failing archive is skipped; each replaces the archive of
    // the previous end only once it is complete. False when any of them failed.
    static bool _backupFiles();

private:
    Epilogue() = default;
    bool _isTerminable();
    void _exit(bool normal);
    void _abort();
    [[noreturn]] void _end(int code);
};

} // namespace rip
