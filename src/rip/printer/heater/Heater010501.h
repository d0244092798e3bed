#pragma once

#include "rip/printer/heater/AbHeaterPanel.h"

namespace rip {

// The heater page of the models with a pre-heater, a print heater, an after-heater and, where the model set says so, an external heater.
class Heater010501 : public AbHeaterPanel {
public:
    using AbHeaterPanel::AbHeaterPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
