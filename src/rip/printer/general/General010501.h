#pragma once

#include "rip/printer/general/AbGeneralPanel.h"

namespace rip {

// The general page with the rows of its model family added: head gap under its own label.
class General010501 : public AbGeneralPanel {
public:
    using AbGeneralPanel::AbGeneralPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
