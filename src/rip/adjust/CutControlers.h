#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/CutControler.h"

namespace rip {

// The process-wide registry of the CutControler stores.
class CutControlers final : public AbAdjustControlers<CutControler> {
public:
    // The registry, created on the first call.
    static CutControlers& getInstance();

private:
    CutControlers() = default;
};

} // namespace rip
