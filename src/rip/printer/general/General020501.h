#pragma once

#include "rip/printer/general/AbGeneralPanel.h"

namespace rip {

// The general page with the rows of its model family added: head gap; wiping count for administrators.
class General020501 : public AbGeneralPanel {
public:
    using AbGeneralPanel::AbGeneralPanel;

protected:
    void _createComponents() override;
};

} // namespace rip
