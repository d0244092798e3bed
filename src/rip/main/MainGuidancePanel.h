#pragma once

#include "rip/ui/GuidancePanel.h"

namespace rip {

class AbMainWindow;

// The guidance area of the main window: the guidance pane "sp001____" keeping the newest 300
// lines.
class MainGuidancePanel final : public GuidancePanel
{
public:
    static constexpr int GUIDE_MAX_LINE = 300;

    explicit MainGuidancePanel(AbMainWindow* root);

private:
    AbMainWindow* i_mdtrRoot;
};

} // namespace rip
