#pragma once

#include "rip/condition/AbEditableConditionControler.h"

namespace rip {

// The print conditions of one printer for the application separation method (1).
class ApConditionControler final : public AbEditableConditionControler {
public:
    explicit ApConditionControler(int printerNo);
};

} // namespace rip
