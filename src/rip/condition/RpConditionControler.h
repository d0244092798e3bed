#pragma once

#include "rip/condition/AbEditableConditionControler.h"

namespace rip {

// The print conditions of one printer for the RIP separation method (2).
class RpConditionControler final : public AbEditableConditionControler {
public:
    explicit RpConditionControler(int printerNo);
};

} // namespace rip
