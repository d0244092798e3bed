#pragma once

#include <functional>

class QObject;

namespace cmn {

// Work that must run on a given object's thread, mostly the GUI thread, asked for from any
// thread (a monitor's, a job's).
class GuiThread final {
public:
    GuiThread() = delete;

    // Runs step at once when called on context's thread, otherwise queues it to that thread and
    // returns; a queued step is dropped when context is destroyed before it runs.
    static void invoke(QObject* context, std::function<void()> step);
    // Runs step on the application's thread and returns when it has run: at once when called
    // there or when there is no application. A failure of the step is raised on the caller.
    static void invokeAndWait(const std::function<void()>& step);
};

} // namespace cmn
