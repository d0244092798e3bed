#pragma once

#include "rip/printer/heater/AbHeaterPanel.h"

namespace rip {

// The heater page of the models with a print heater only.
class Heater040201 : public AbHeaterPanel {
public:
    using AbHeaterPanel::AbHeaterPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
