#pragma once

namespace rip {

// Registers the tiling tabs under the class names the job editor's families ask for, and the
// tile-exec panel of the colour layout tab.
class TileEditClasses final
{
public:
    TileEditClasses() = delete;
    static void registerClasses();
};

} // namespace rip
