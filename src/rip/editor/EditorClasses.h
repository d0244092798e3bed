#pragma once

namespace rip {

// Makes the job editor's classes that are built by name reachable through ClassUtil: the
// arrangement checks of each media shape and method. Installs the editor as the condition
// window reaches it (EditorConditionLink).
class EditorClasses final
{
public:
    EditorClasses() = delete;

    static void registerClasses();
};

} // namespace rip
