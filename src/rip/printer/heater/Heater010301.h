#pragma once

#include "rip/printer/heater/AbHeaterPanel.h"

namespace rip {

// The heater page of the models with a pre-heater and a print heater.
class Heater010301 : public AbHeaterPanel {
public:
    using AbHeaterPanel::AbHeaterPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
