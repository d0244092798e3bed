#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/CutControler.h"

namespace rip {

// The process-wide registry of the CutControler stores, one per printer model.
class CutControlers final : public AbAdjustControlers<CutControler> {
public:
    // The registry, created on the first call.
    static CutControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    CutControlers() = default;
};

} // namespace rip
