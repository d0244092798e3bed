#pragma once

namespace rip {

// Registers the print-settings tabs of the job editor under the class names its families ask
// for.
class PrintClasses final
{
public:
    PrintClasses() = delete;
    static void registerClasses();
};

} // namespace rip
