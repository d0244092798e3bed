#pragma once

#include "rip/editor/AbFlatArrangementCheck.h"

namespace rip {

// The arrangement check of RIP-separation layouts on flatbed models.
class FlRpArrangementCheck final : public AbFlatArrangementCheck
{
public:
    explicit FlRpArrangementCheck(int printerNo) : AbFlatArrangementCheck(printerNo) {}
};

} // namespace rip
