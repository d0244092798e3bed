#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The vertical ruler in millimetres for flatbed media, the print area and the tile preview.
class FlMmPainterScaleV final : public AbPainterScale
{
public:
    FlMmPainterScaleV() : AbPainterScale(false, false) {}
};

} // namespace rip
