#pragma once

#include "rip/editor/viewer/AbPainterScale.h"

namespace rip {

// The vertical ruler in millimetres for roll-fed media and the tile preview.
class VrMmPainterScaleV final : public AbPainterScale
{
public:
    VrMmPainterScaleV() : AbPainterScale(false, false) {}
};

} // namespace rip
