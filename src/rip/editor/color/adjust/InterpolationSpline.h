#pragma once

#include "rip/editor/color/adjust/AbInterpolationAlgorithm.h"

namespace rip {

// A natural cubic spline through the control points, truncated to integers. It writes entry 0
// and then one entry per input step of each segment in turn, so entry i is the output for input
// i when the points run from x = 0 to x = inMax (the curve editor keeps both end points). It
// does not keep monotony: an overshoot is cut off at 0 and outMax.
class InterpolationSpline : public AbInterpolationAlgorithm {
public:
    std::optional<Curve> calcCurve(const std::optional<Controls>& controls, qint32 inMax,
                                   qint32 outMax) const override;
};

} // namespace rip
