#pragma once

#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class GuidancePane;
}

namespace rip {

class AbMainWindow;

// The guidance area of the main window: one guidance pane "sp001____" filling the panel (the
// job editor's keeps fewer lines).
class MainGuidancePanel : public AbMappablePanel
{
public:
    static constexpr const char* SPN_GUIDE = "sp001____";
    static constexpr int GUIDE_MAX_LINE = 300;
    static constexpr int GUIDE_HEIGHT = 40;

    explicit MainGuidancePanel(AbMainWindow* root);

    cmn::GuidancePane* forceGetGuidance() const { return i_spnGuide; }

protected:
    // A guidance area keeping the newest maxLine lines.
    MainGuidancePanel(AbMainWindow* root, int maxLine);

    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbMainWindow* i_mdtrRoot;
    int i_iMaxLine;
    cmn::GuidancePane* i_spnGuide = nullptr;
};

} // namespace rip
