#pragma once

namespace rip {

// Registers the setting tabs of the condition window (image, colour, print, cut and area) under
// the simple class names the tab group composes from the method's code and the RIP core
// descriptor ("ClPropImagePanel", "KivApPropColorPanel", ...).
class ConditionTabClasses final
{
public:
    ConditionTabClasses() = delete;

    static void registerClasses();
};

} // namespace rip
