#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/ClColorAdjustControler.h"

namespace rip {

// The process-wide registry of the ClColorAdjustControler stores.
class ClColorAdjustControlers final : public AbAdjustControlers<ClColorAdjustControler> {
public:
    // The registry, created on the first call.
    static ClColorAdjustControlers& getInstance();

private:
    ClColorAdjustControlers() = default;
};

} // namespace rip
