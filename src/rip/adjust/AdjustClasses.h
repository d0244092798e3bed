#pragma once

namespace rip {

// Puts the adjustment-set stores where the rest of the program looks them up by method
// (ClassUtil::getColorAdjustControlerInstance: the colour store for colour jobs, the separation
// store for both separation methods). Called once at start-up.
class AdjustClasses final {
public:
    AdjustClasses() = delete;

    static void registerClasses();
};

} // namespace rip
