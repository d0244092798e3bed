#pragma once

namespace rip {

// Registers the layout tab's paneling, seal and composition panels under the class names the tab creates
// them by.
class PanelingPanelClasses final
{
public:
    PanelingPanelClasses() = delete;

    static void registerClasses();
};

} // namespace rip
