#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/SpColorAdjustControler.h"

namespace rip {

// The process-wide registry of the SpColorAdjustControler stores.
class SpColorAdjustControlers final : public AbAdjustControlers<SpColorAdjustControler> {
public:
    // The registry, created on the first call.
    static SpColorAdjustControlers& getInstance();

private:
    SpColorAdjustControlers() = default;
};

} // namespace rip
