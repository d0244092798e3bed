#pragma once

#include "rip/ui/AbTabablePanel.h"

namespace rip {

// A tab with no contents of its own: its creator adds its layout and widgets.
class EmptyTabPanel : public AbTabablePanel
{
public:
    using AbTabablePanel::AbTabablePanel;

protected:
    void _createComponents() override {}
    void _layoutComponents() override {}
};

} // namespace rip
