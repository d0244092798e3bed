#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The vertical ruler in inches for roll-fed media and the tile preview.
class VrInchPainterScaleV final : public AbPainterScale
{
public:
    VrInchPainterScaleV() : AbPainterScale(false, true) {}
};

} // namespace rip
