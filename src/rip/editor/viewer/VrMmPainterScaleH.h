#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The horizontal ruler in millimetres for roll-fed media and the tile preview.
class VrMmPainterScaleH final : public AbPainterScale
{
public:
    VrMmPainterScaleH() : AbPainterScale(true, false) {}
};

} // namespace rip
