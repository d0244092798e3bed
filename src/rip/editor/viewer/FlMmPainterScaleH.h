#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The horizontal ruler in millimetres for flatbed media, the print area and the tile preview.
class FlMmPainterScaleH final : public AbPainterScale
{
public:
    FlMmPainterScaleH() : AbPainterScale(true, false) {}
};

} // namespace rip
