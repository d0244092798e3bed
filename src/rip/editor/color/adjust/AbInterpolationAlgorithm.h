#pragma once

#include "rip/properties/AbPropCurve.h"

#include <optional>

namespace rip {

// Turns the control points of one ink's tone curve into the full curve: one output for every
// input 0..inMax, each within 0..outMax. The points are the sorted map that the adjustment set
// holds (AbPropCurve::getControls), keyed by x. Stateless: any thread may call calcCurve.
class AbInterpolationAlgorithm {
public:
    using Curve = AbPropCurve::Curve;
    using Controls = AbPropCurve::Controls;

    virtual ~AbInterpolationAlgorithm() = default;

    // The curve of inMax + 1 entries, or none when the points cannot give one.
    virtual std::optional<Curve> calcCurve(const std::optional<Controls>& controls, qint32 inMax,
                                           qint32 outMax) const = 0;

protected:
    AbInterpolationAlgorithm() = default;

    // Clamps every entry into 0..max in place.
    virtual void _withinCurve(Curve& curve, qint32 max) const;

    // v truncated toward zero and clamped into 0..max (lower bound first); not a number gives 0.
    static qint32 _truncateInto(double v, qint32 max);
};

} // namespace rip
