#pragma once

namespace rip {

// Makes the layout tabs reachable by the class names the editor families ask for.
class ImageEditClasses final
{
public:
    ImageEditClasses() = delete;

    static void registerClasses();
};

} // namespace rip
