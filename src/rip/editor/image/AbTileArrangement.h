#pragma once

#include "cmn/math/DimDouble.h"

namespace rip {

class AbXmlArea;
class EditJobStructure;

// A free placement of the tiles a tiled job prints, laid out on the print area like the jobs of
// a layout. It appends one tile placement per tile chosen for printing, in print order; the
// caller clears the old placements first. Gaps: width across the media, height along it, mm.
class AbTileArrangement
{
public:
    virtual ~AbTileArrangement() = default;

    virtual void rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, EditJobStructure& job) = 0;

protected:
    // Where a block of that extent starts on each axis, as for the jobs of a layout.
    virtual double _getStartFeedOffset(AbXmlArea& area, double extent);
    virtual double _getStartScanOffset(AbXmlArea& area, double extent);
};

// Rows of tiles across the media.
class TileArrangeNest final : public AbTileArrangement
{
public:
    void rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, EditJobStructure& job) override;
};

// One tile per row.
class TileArrangeSequential final : public AbTileArrangement
{
public:
    void rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, EditJobStructure& job) override;
};

} // namespace rip
