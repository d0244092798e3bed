#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The vertical ruler in inches for flatbed media, the print area and the tile preview.
class FlInchPainterScaleV final : public AbPainterScale
{
public:
    FlInchPainterScaleV() : AbPainterScale(false, true) {}
};

} // namespace rip
