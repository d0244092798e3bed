/*
 * Picks an inherited gamma curve by the adjustment's sign; 0 takes the base curve.
 */
#include "rip/editor/color/adjust/GummaHighLight.h"

namespace rip {

AbGummaAlgorithm::Curve GummaHighLight::calcCurve(qint32 adj, qint32 size) const
{
    return adj > 0 ? GenGammaRvs(adj, size) : GenGammaBase(adj, size);
}

} // namespace rip
