#pragma once

namespace rip {

// Makes the job editor's classes that are built by name reachable through ClassUtil: the
// arrangement checks of each media shape and method.
class EditorClasses final
{
public:
    EditorClasses() = delete;

    static void registerClasses();
};

} // namespace rip
