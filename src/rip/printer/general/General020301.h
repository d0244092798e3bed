#pragma once

#include "rip/printer/general/AbGeneralPanel.h"

namespace rip {

// The general page with the rows of its model family added: head gap; wiping count and rubbing count, both for administrators.
class General020301 : public AbGeneralPanel {
public:
    using AbGeneralPanel::AbGeneralPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
