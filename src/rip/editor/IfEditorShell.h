#pragma once

namespace rip {

class AbJobTabler;

// What the job editor reaches of the main window: its job tabler (getTabler()), whose job list
// an update of the editor's jobs refreshes. The shell installs it when the main window is built
// and removes it with the window; without one an update refreshes no list.
class IfEditorShell
{
public:
    virtual ~IfEditorShell() = default;

    // The main window's job tabler; null while it has none.
    virtual AbJobTabler* getTabler() const = 0;

    // A null shell removes the installed one.
    static void install(IfEditorShell* shell);
    // The installed shell; null while none is installed.
    static IfEditorShell* get();
};

} // namespace rip
