#pragma once

#include "rip/adjust/AbColorAdjustControler.h"

namespace rip {

// The store of the colour adjustment sets of the separation jobs of one printer model.
class SpColorAdjustControler final : public AbColorAdjustControler {
public:
    explicit SpColorAdjustControler(const QString& storeFolder) : AbColorAdjustControler(storeFolder) {}
};

} // namespace rip
