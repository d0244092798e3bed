#pragma once

namespace rip {

// Registers the printer setting windows that are found by class name (the port pages and the
// single-port dialogs) with the class registry. Calling it again does nothing.
class EnvClasses final
{
public:
    EnvClasses() = delete;
    static void registerClasses();
};

} // namespace rip
