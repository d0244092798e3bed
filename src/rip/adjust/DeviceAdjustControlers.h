#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/DeviceAdjustControler.h"

namespace rip {

// The process-wide registry of the DeviceAdjustControler stores.
class DeviceAdjustControlers final : public AbAdjustControlers<DeviceAdjustControler> {
public:
    // The registry, created on the first call.
    static DeviceAdjustControlers& getInstance();

private:
    DeviceAdjustControlers() = default;
};

} // namespace rip
