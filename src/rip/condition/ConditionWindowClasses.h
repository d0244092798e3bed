#pragma once

namespace rip {

// Registers the condition windows of the colour, application separation and RIP separation
// methods under their composed names, as windows that take the printer number and answer to
// the condition store (built and shown at once); once per process.
class ConditionWindowClasses final
{
public:
    ConditionWindowClasses() = delete;

    static void registerClasses();
};

} // namespace rip
