#pragma once

#include "rip/notification/IfMsgPresenter.h"

#include <QString>

namespace rip {

// The messages of the hot-folder watchers, shown in the main window's guidance pane in the
// order they were posted, by a delivery thread of their own: a watcher holds its lock while
// it waits for a file and while the job controller takes it, so it never waits for a
// message to be shown (the window shows messages on the GUI thread).
//
// A message posted while there is no main window is dropped (the start-up window is not a
// watcher's target).
class HotMessageQueue final
{
public:
    HotMessageQueue() = delete;

    // Queues the message; false when it was dropped for want of a main window.
    static bool post(MsgKind kind, const QString& text);

    // Waits until every message posted so far has been shown; false on time-out.
    static bool flush(int timeoutMs);
};

} // namespace rip
