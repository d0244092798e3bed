#pragma once

#include "rip/adjust/AbColorAdjustControler.h"

namespace rip {

// The store of the colour adjustment sets of colour jobs of one printer model.
class ClColorAdjustControler final : public AbColorAdjustControler {
public:
    explicit ClColorAdjustControler(const QString& storeFolder) : AbColorAdjustControler(storeFolder) {}
};

} // namespace rip
