/*
 * Fills a curve segment by segment with straight lines between neighbouring control points, then
 * passes it through the inherited range check.
 */
#include "rip/editor/color/adjust/InterpolationStraight.h"

namespace rip {

std::optional<AbInterpolationAlgorithm::Curve>
InterpolationStraight::calcCurve(const std::optional<Controls>& controls, qint32 inMax,
                                 qint32 outMax) const
{
    // The end points must sit exactly on 0 and inMax: this way the segments cover every entry, and
    // no index leaves the curve.
    if (!controls || controls->isEmpty() || controls->firstKey() != 0
        || controls->lastKey() != inMax)
        return std::nullopt;

    Curve curve(inMax + 1, 0);
    auto it = controls->cbegin();
    auto next = std::next(it);
    for (; next != controls->cend(); it = next, ++next) {
        const qint32 x1 = it.key();
        const qint32 y1 = it.value().y();
        const qint32 x2 = next.key();
        const qint32 y2 = next.value().y();
        // Single precision throughout, as the stored curves were always computed.
        const float a = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
        const float x1a = static_cast<float>(x1) * a;
        const float q = static_cast<float>(y1) - x1a;
        for (qint32 x = x1; x <= x2; ++x) {
            const float p = static_cast<float>(x) * a;
            // Adding 0.5 before the truncation rounds: from (0, 0) to (4, 2) the slope is 0.5, so
            // x = 1 gives 0.5 + 0.5 = 1.
            const float s = q + p;
            // The inner point is written by both segments; the later one stands.
            curve[x] = _truncateInto(static_cast<double>(s) + 0.5, outMax);
        }
    }
    _withinCurve(curve, outMax);
    return curve;
}

} // namespace rip
