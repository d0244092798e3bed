#pragma once

namespace rip {

// Makes the condition stores reachable through ClassUtil::getConditionControlerInstance by
// method index (0 colour, 1 application separation, 2 RIP separation, 3 printer-data file).
class ConditionClasses final {
public:
    ConditionClasses() = delete;

    static void registerClasses();
};

} // namespace rip
