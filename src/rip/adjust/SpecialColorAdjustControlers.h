#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/SpecialColorAdjustControler.h"

namespace rip {

// The process-wide registry of the SpecialColorAdjustControler stores, one per printer model.
class SpecialColorAdjustControlers final : public AbAdjustControlers<SpecialColorAdjustControler> {
public:
    // The registry, created on the first call.
    static SpecialColorAdjustControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    SpecialColorAdjustControlers() = default;
};

} // namespace rip
