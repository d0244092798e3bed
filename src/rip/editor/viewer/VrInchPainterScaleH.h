#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The horizontal ruler in inches for roll-fed media and the tile preview.
class VrInchPainterScaleH final : public AbPainterScale
{
public:
    VrInchPainterScaleH() : AbPainterScale(true, true) {}
};

} // namespace rip
