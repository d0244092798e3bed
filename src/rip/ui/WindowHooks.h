#pragma once

#include <functional>

class QWidget;

namespace rip {

// What the toolkit's dialogs, frames and file choosers hand over, once built, to the features
// above the toolkit: the shell fills the hook at start-up (the listener of the screen hard copy).
// Without a hook a window gets nothing more.
class WindowHooks final
{
public:
    WindowHooks() = delete;

    using Built = std::function<void(QWidget* window)>;

    // An empty function removes the hook.
    static void setWindowBuilt(Built hook);
    // Called by the window bases once a window is built (on the GUI thread).
    static void windowBuilt(QWidget* window);
};

} // namespace rip
