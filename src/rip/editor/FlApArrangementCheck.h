#pragma once

#include "rip/editor/AbFlatArrangementCheck.h"

namespace rip {

// The arrangement check of application-separation layouts on flatbed models.
class FlApArrangementCheck final : public AbFlatArrangementCheck
{
public:
    explicit FlApArrangementCheck(int printerNo) : AbFlatArrangementCheck(printerNo) {}
};

} // namespace rip
