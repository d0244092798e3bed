#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/ColorReplaceControler.h"

namespace rip {

// The process-wide registry of the ColorReplaceControler stores, one per printer model.
class ColorReplaceControlers final : public AbAdjustControlers<ColorReplaceControler> {
public:
    // The registry, created on the first call.
    static ColorReplaceControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    ColorReplaceControlers() = default;
};

} // namespace rip
