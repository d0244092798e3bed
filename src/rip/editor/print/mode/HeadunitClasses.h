#pragma once

namespace rip {

// Registers the head-unit rules of the models that offer a head-unit choice.
class HeadunitClasses final
{
public:
    static void registerClasses();
};

} // namespace rip
