#pragma once

#include "rip/job/AbMethodChannel.h"

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A printer's channel for its pre-RIP steps (threading level 2); its worker holds the given permit while a step runs.
class ChannelMpPreRip final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelMpPreRip";

    explicit ChannelMpPreRip(cmn::OrderedSemaphore& semaphore);
};

} // namespace rip
