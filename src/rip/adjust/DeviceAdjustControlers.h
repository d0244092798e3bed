#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/DeviceAdjustControler.h"

namespace rip {

// The process-wide registry of the DeviceAdjustControler stores, one per printer model.
class DeviceAdjustControlers final : public AbAdjustControlers<DeviceAdjustControler> {
public:
    // The registry, created on the first call.
    static DeviceAdjustControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    DeviceAdjustControlers() = default;
};

} // namespace rip
