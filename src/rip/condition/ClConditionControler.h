#pragma once

#include "rip/condition/AbEditableConditionControler.h"

namespace rip {

// The print conditions of one printer for the colour method (0); every condition it loads is
// carried forward from older versions (VersionUpProcessor::upgradeCondition).
class ClConditionControler final : public AbEditableConditionControler {
public:
    explicit ClConditionControler(int printerNo);

    // After the conditions are loaded: each one upgraded in name order.
    void _upgradeConditions();
};

} // namespace rip
