#pragma once

#include "rip/job/AbMethodChannel.h"

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A printer's channel for its RIP-and-print-at-once steps (and, at threading level 0, for every
// engine step of the printer); its worker waits for the first-print turn and holds the RIP and
// the print permit.
class ChannelMpRipPrint final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelMpRipPrint";

    ChannelMpRipPrint(cmn::OrderedSemaphore& ripSemaphore, cmn::OrderedSemaphore& printSemaphore, int printerNo);
};

} // namespace rip
