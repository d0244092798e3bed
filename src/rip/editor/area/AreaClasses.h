#pragma once

namespace rip {

// Registers the per-model classes of the print-area tab under their composed names.
class AreaClasses final
{
public:
    AreaClasses() = delete;

    static void registerClasses();
};

} // namespace rip
