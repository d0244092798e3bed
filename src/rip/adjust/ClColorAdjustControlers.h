#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/ClColorAdjustControler.h"

namespace rip {

// The process-wide registry of the ClColorAdjustControler stores, one per printer model.
class ClColorAdjustControlers final : public AbAdjustControlers<ClColorAdjustControler> {
public:
    // The registry, created on the first call.
    static ClColorAdjustControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    ClColorAdjustControlers() = default;
};

} // namespace rip
