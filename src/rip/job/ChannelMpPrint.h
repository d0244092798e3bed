#pragma once

#include "rip/job/AbMethodChannel.h"

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A printer's channel for its print, cut and printer-data steps (threading levels 1 and 2);
// its worker waits for the printer's first-print turn and holds the print permit.
class ChannelMpPrint final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelMpPrint";

    ChannelMpPrint(cmn::OrderedSemaphore& printSemaphore, int printerNo);
};

} // namespace rip
