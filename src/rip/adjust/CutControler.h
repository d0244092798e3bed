#pragma once

#include "rip/adjust/AbAdjustControler.h"

namespace rip {

// The store of the cut-line sets of one printer model (one level: "<name>.properties" in the
// store folder).
class CutControler final : public AbAdjustControler {
public:
    explicit CutControler(const QString& storeFolder) : AbAdjustControler(storeFolder) {}
};

} // namespace rip
