#pragma once

#include "rip/editor/color/adjust/AbGummaAlgorithm.h"

namespace rip {

// Middle: an arc of the circle through (0, 0), (size-1, size-1) and a third point set by the
// adjustment; positive adjustments bend it above the diagonal, negative ones below. Small
// adjustments (|adj| <= 2 at size 80) give the identity.
class GummaMiddle : public AbGummaAlgorithm {
public:
    Curve calcCurve(qint32 adj, qint32 size) const override;

    virtual Curve genArk(qint32 adj, qint32 size) const;
};

} // namespace rip
