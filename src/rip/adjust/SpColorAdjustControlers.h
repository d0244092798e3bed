#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/SpColorAdjustControler.h"

namespace rip {

// The process-wide registry of the SpColorAdjustControler stores, one per printer model.
class SpColorAdjustControlers final : public AbAdjustControlers<SpColorAdjustControler> {
public:
    // The registry, created on the first call.
    static SpColorAdjustControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    SpColorAdjustControlers() = default;
};

} // namespace rip
