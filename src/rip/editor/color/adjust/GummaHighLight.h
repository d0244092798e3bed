#pragma once

#include "rip/editor/color/adjust/AbGummaAlgorithm.h"

namespace rip {

// High light: a positive adjustment lifts the light tones (the inverse curve), a negative one
// lowers them (the base curve).
class GummaHighLight : public AbGummaAlgorithm {
public:
    Curve calcCurve(qint32 adj, qint32 size) const override;
};

} // namespace rip
