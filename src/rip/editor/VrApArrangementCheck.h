#pragma once

#include "rip/editor/AbVrtclArrangementCheck.h"

namespace rip {

// The arrangement check of application-separation layouts on roll models.
class VrApArrangementCheck final : public AbVrtclArrangementCheck
{
public:
    explicit VrApArrangementCheck(int printerNo) : AbVrtclArrangementCheck(printerNo) {}
};

} // namespace rip
