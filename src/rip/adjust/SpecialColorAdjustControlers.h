#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/SpecialColorAdjustControler.h"

namespace rip {

// The process-wide registry of the SpecialColorAdjustControler stores.
class SpecialColorAdjustControlers final : public AbAdjustControlers<SpecialColorAdjustControler> {
public:
    // The registry, created on the first call.
    static SpecialColorAdjustControlers& getInstance();

private:
    SpecialColorAdjustControlers() = default;
};

} // namespace rip
