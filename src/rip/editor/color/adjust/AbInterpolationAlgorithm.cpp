#include "rip/editor/color/adjust/AbInterpolationAlgorithm.h"

#include <cmath>

namespace rip {

void AbInterpolationAlgorithm::_withinCurve(Curve& curve, qint32 max) const
{
    for (qint32& v : curve) {
        if (v < 0)
            v = 0;
        if (v > max)
            v = max;
    }
}

qint32 AbInterpolationAlgorithm::_truncateInto(double v, qint32 max)
{
    // Clamping before the truncation gives the same value as truncating first and keeps the
    // conversion defined for any overshoot.
    if (std::isnan(v) || v < 0.0)
        return 0;
    if (v > static_cast<double>(max))
        return max;
    return static_cast<qint32>(v);
}

} // namespace rip
