#pragma once

#include "rip/editor/color/adjust/AbGummaAlgorithm.h"

namespace rip {

// Shadow: the base and inverse curves turned by 180 degrees about the centre of the square, so
// that the adjustment acts on the dark tones.
class GummaShadow : public AbGummaAlgorithm {
public:
    Curve calcCurve(qint32 adj, qint32 size) const override;

    // The base curve turned: out[i] = (size-1) - base[size-1-i].
    virtual Curve GenGamma180(qint32 adj, qint32 size) const;
    // The inverse curve turned the same way.
    virtual Curve GenGammaRvs180(qint32 adj, qint32 size) const;
};

} // namespace rip
