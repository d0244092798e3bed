#pragma once

namespace rip {

// Gives the tiling tab its two previews: the tile preview of the tiled job and, on roll
// models, the tile layout preview the model's factory makes (flatbed models have none).
class TilePreviewPorts final
{
public:
    TilePreviewPorts() = delete;
    // Installs both as the tab's preview factories (the library's init function calls it).
    static void install();
};

} // namespace rip
