#pragma once

namespace rip {

// Registers the layout tab's paneling, seal, composition, register-mark and label panels under the class names the tab creates
// them by.
class PanelingPanelClasses final
{
public:
    PanelingPanelClasses() = delete;

    static void registerClasses();
};

} // namespace rip
