#pragma once

#include <QStringList>

#include <functional>

namespace rip {

class IfMainWindow;

// What the job commands share around their worker threads: the jobs of the selection taken
// on the GUI thread (the worker acts on these, whatever the table shows by then), the start
// of the worker, and the busy frame in which it works.
class CommandWorker final
{
public:
    CommandWorker() = delete;

    static constexpr const char* MSG_OK = "CJ0_MSC003_OK";

    // The job folder names of the selected rows of the active table, in row order (GUI thread).
    static QStringList captureSelectedKeys();
    // Asks over the main window the question of the key about that many jobs, joined with
    // "Is this all right?"; whether the answer was Yes.
    static bool confirm(const char* key, qsizetype jobs);
    // The removals: the memory check, the selection taken, the question about it; on Yes the
    // work starts on a worker thread with the method shown and the jobs asked about.
    static void askThenWork(const char* key, const std::function<void(int method, const QStringList& keys)>& work);
    // One inspection of every hot folder at once (after jobs made room for waiting input).
    static void inspectHotFolders();

    // Runs the work on a new thread that ends with it. Tests install a runner of their own
    // (an empty function restores the thread).
    static void start(std::function<void()> work);
    using Runner = std::function<void(std::function<void()> work)>;
    static void setRunner(Runner runner);
    // Runs the work on a new thread that ends with it, whatever runner is installed.
    static void startThread(std::function<void()> work);
    // The workers started on threads of their own that have not ended: the window a worker
    // acts on stands until they have.
    static qsizetype running();

    // The busy frame: the main window is disabled, the work runs (a failure is handed to the
    // program's exception handler and ends it), then the progress bar is cleared and the
    // window enabled again, whatever happened.
    static void busy(const std::function<void(IfMainWindow& window)>& work);
    // The busy frame over count items, the first to the last or the last to the first: before
    // each the progress bar shows how many have begun, this one included. A step answering
    // false ends the walk.
    static void eachItem(qsizetype count, bool lastFirst, const std::function<bool(qsizetype index)>& step);
};

} // namespace rip
