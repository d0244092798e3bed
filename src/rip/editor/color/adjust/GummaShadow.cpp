/*
 * Gets the shadow curves by turning the inherited gamma curves half round; an adjustment of 0
 * takes the turned inverse curve.
 */
#include "rip/editor/color/adjust/GummaShadow.h"

namespace rip {

namespace {

// Reverses both axes: with 80 entries, out[0] is 79 - curve[79]. An empty curve gives last = -1
// and stays empty.
AbGummaAlgorithm::Curve turned(const AbGummaAlgorithm::Curve& curve)
{
    const qint32 last = static_cast<qint32>(curve.size()) - 1;
    AbGummaAlgorithm::Curve out(curve.size(), 0);
    for (qint32 i = 0; i <= last; ++i)
        out[i] = last - curve[last - i];
    return out;
}

} // namespace

AbGummaAlgorithm::Curve GummaShadow::calcCurve(qint32 adj, qint32 size) const
{
    return adj > 0 ? GenGamma180(adj, size) : GenGammaRvs180(adj, size);
}

AbGummaAlgorithm::Curve GummaShadow::GenGamma180(qint32 adj, qint32 size) const
{
    return turned(GenGammaBase(adj, size));
}

AbGummaAlgorithm::Curve GummaShadow::GenGammaRvs180(qint32 adj, qint32 size) const
{
    return turned(GenGammaRvs(adj, size));
}

} // namespace rip
