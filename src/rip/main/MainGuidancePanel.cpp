#include "rip/main/MainGuidancePanel.h"

namespace rip {

MainGuidancePanel::MainGuidancePanel(AbMainWindow* root) : GuidancePanel(GUIDE_MAX_LINE), i_mdtrRoot(root) {}

} // namespace rip
