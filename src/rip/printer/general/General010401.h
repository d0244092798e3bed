#pragma once

#include "rip/printer/general/AbGeneralPanel.h"

namespace rip {

// The general page with the rows of its model family added: head gap.
class General010401 : public AbGeneralPanel {
public:
    using AbGeneralPanel::AbGeneralPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
