#pragma once

namespace rip {

// Registers the layout tab's panels under the class names the tab creates them by.
class ImageEditPanelClasses final
{
public:
    ImageEditPanelClasses() = delete;

    static void registerClasses();
};

} // namespace rip
