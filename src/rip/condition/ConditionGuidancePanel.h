#pragma once

#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class GuidancePane;
}

namespace rip {

class AbConditionWindow;

// The panel of the condition window's guidance pane "sp200____" (at most 100 lines, 40 pixels
// high), in which the window's messages appear time-stamped.
class ConditionGuidancePanel final : public AbMappablePanel
{
public:
    ConditionGuidancePanel(AbConditionWindow* window, const QString& name);

    cmn::GuidancePane* forceGetGuidance() const { return i_pneGuide; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbConditionWindow* i_mdtrRoot;
    cmn::GuidancePane* i_pneGuide = nullptr;
};

} // namespace rip
