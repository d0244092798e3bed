#pragma once

#include "rip/editor/image/TilePlaceParam.h"

namespace rip {

// How the layout tab arranges its jobs automatically: the arrangement rule (IDX_PLCY_NEST 0,
// IDX_PLCY_SEQUENTIAL 1) and the gaps between jobs (width across the media, height along it, in
// mm). It is the record the tiling tab keeps for its tiles; the layout tab keeps its own with its
// window settings, and the place-align panel edits it.
class PlaceAlignParam : public TilePlaceParam
{
public:
    using TilePlaceParam::TilePlaceParam;
};

} // namespace rip
