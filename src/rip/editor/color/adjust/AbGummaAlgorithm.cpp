/*
 * Computes gamma-shaped preview curves and their inverses. The inverse has no formula of its own:
 * it is searched in the base curve, so it shares that curve's fixed ends and its empty result for
 * a size below 1.
 */
#include "rip/editor/color/adjust/AbGummaAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rip {

qint32 AbGummaAlgorithm::_toInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(v);
}

AbGummaAlgorithm::Curve AbGummaAlgorithm::GenGammaBase(qint32 adj, qint32 size) const
{
    if (size < 1)
        return {};
    const double sz = size;
    const double g = std::abs(adj) / static_cast<double>(ADJ_MAX);
    const qint32 k = _toInt((sz / 2.0) * g);
    // With adj 50 and size 256, k is 128 and gamma 256 / 128 = 2, so i = 128 gives 128 * 128 / 256
    // = 64.
    const double gamma = sz / (sz - k);
    const double p = std::pow(sz, 1.0 - gamma);
    Curve out(size, 0);
    for (qint32 i = 0; i < size; ++i) {
        const double v = std::pow(static_cast<double>(i), gamma) * p;
        out[i] = std::min(_toInt((v * 10.0 + 5.0) / 10.0), size - 1);
    }
    out[0] = 0;
    // The formula alone can fall short here: 255 * 255 / 256 rounds to 254.
    out[size - 1] = size - 1;
    return out;
}

AbGummaAlgorithm::Curve AbGummaAlgorithm::GenGammaRvs(qint32 adj, qint32 size) const
{
    const Curve base = GenGammaBase(adj, size);
    Curve out(base.size(), 0);
    qint32 last = 0;
    for (qint32 y = 0; y < base.size(); ++y) {
        for (qint32 x = 0; x < base.size(); ++x) {
            if (base[x] >= y) {
                // When the curve jumps over y, the last x still below it is taken.
                last = base[x] == y ? x : x - 1;
                break;
            }
        }
        out[y] = last;
    }
    return out;
}

} // namespace rip
