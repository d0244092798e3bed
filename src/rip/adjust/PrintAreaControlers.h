#pragma once

#include "rip/adjust/AbAdjustControlers.h"
#include "rip/adjust/PrintAreaControler.h"

namespace rip {

// The process-wide registry of the PrintAreaControler stores, one per printer model.
class PrintAreaControlers final : public AbAdjustControlers<PrintAreaControler> {
public:
    // The registry, created on the first call.
    static PrintAreaControlers& getInstance();
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

private:
    PrintAreaControlers() = default;
};

} // namespace rip
