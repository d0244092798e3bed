#pragma once

namespace rip {

// Registers the colour tabs under the class names the editor families ask for.
class ColorClasses final
{
public:
    ColorClasses() = delete;
    static void registerClasses();
};

} // namespace rip
