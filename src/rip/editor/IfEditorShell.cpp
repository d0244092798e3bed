/*
 * Holds one program-wide shell pointer in an atomic; installing replaces it without deleting the
 * previous shell.
 */
#include "rip/editor/IfEditorShell.h"

#include <atomic>

namespace rip {

namespace {
std::atomic<IfEditorShell*> c_shell{nullptr};
} // namespace

void IfEditorShell::install(IfEditorShell* shell)
{
    c_shell.store(shell);
}

IfEditorShell* IfEditorShell::get()
{
    return c_shell.load();
}

} // namespace rip
