#pragma once

#include <QPoint>

namespace rip {

class XmlEdit;

// The room a printed tile keeps beyond its image (its rectangle and its overlaps) at each of its
// sides for the marks at its corners, in mm, as the tile is turned: the tiling tab's preview
// draws it around each tile and the RIP prints the tile with it. A corner mark is an L of two
// bars of MARK_WIDTH_MM just outside the image, one along the feed and one along the scan
// direction, each reaching its outer length beyond the corner and its inner length along the
// image's side.
class TileAllowance final
{
public:
    TileAllowance() = delete;

    enum class Side { Top, Left, Bottom, Right };

    // The width of a corner mark's bar.
    static constexpr double MARK_WIDTH_MM = 1.0;

    // The overlap of the turned tile (1-based column and row) at that side; 0 where it has none.
    static double overlap(const XmlEdit& edit, const QPoint& tile, Side side);
    // The room for the corner marks beyond the turned tile's image at that side.
    static double corners(const XmlEdit& edit, const QPoint& tile, Side side);
};

} // namespace rip
