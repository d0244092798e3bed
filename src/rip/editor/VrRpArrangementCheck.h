#pragma once

#include "rip/editor/AbVrtclArrangementCheck.h"

namespace rip {

// The arrangement check of RIP-separation layouts on roll models.
class VrRpArrangementCheck final : public AbVrtclArrangementCheck
{
public:
    explicit VrRpArrangementCheck(int printerNo) : AbVrtclArrangementCheck(printerNo) {}
};

} // namespace rip
