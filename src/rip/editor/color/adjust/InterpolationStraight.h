#pragma once

#include "rip/editor/color/adjust/AbInterpolationAlgorithm.h"

namespace rip {

// Straight lines between consecutive control points, rounded half up. Needs a point at x = 0
// and one at x = inMax; without them (or without points) there is no curve.
class InterpolationStraight : public AbInterpolationAlgorithm {
public:
    std::optional<Curve> calcCurve(const std::optional<Controls>& controls, qint32 inMax,
                                   qint32 outMax) const override;
};

} // namespace rip
