#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The horizontal ruler in inches for flatbed media, the print area and the tile preview.
class FlInchPainterScaleH final : public AbPainterScale
{
public:
    FlInchPainterScaleH() : AbPainterScale(true, true) {}
};

} // namespace rip
