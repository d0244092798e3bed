#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/ColorReplaceControler.h"

namespace rip {

// The process-wide registry of the ColorReplaceControler stores.
class ColorReplaceControlers final : public AbAdjustControlers<ColorReplaceControler> {
public:
    // The registry, created on the first call.
    static ColorReplaceControlers& getInstance();

private:
    ColorReplaceControlers() = default;
};

} // namespace rip
