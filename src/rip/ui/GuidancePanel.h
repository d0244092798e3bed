#pragma once

#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class GuidancePane;
}

namespace rip {

// The guidance area of a window: one guidance pane "sp001____", 40 pixels high and keeping the
// newest lines up to a count, filling the panel (the main window's and the job editor's).
class GuidancePanel : public AbMappablePanel
{
public:
    static constexpr const char* SPN_GUIDE = "sp001____";
    static constexpr int GUIDE_HEIGHT = 40;

    cmn::GuidancePane* forceGetGuidance() const { return i_spnGuide; }

protected:
    // A guidance area keeping the newest maxLine lines; built here.
    explicit GuidancePanel(int maxLine);

    void _createComponents() override;
    void _layoutComponents() override;

private:
    int i_iMaxLine;
    cmn::GuidancePane* i_spnGuide = nullptr;
};

} // namespace rip
