#pragma once

#include "rip/job/AbMethodChannel.h"

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A printer's channel for its RIP steps (and pre-RIP steps at threading level 1); its worker holds the given permit while a step runs.
class ChannelMpRip final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelMpRip";

    explicit ChannelMpRip(cmn::OrderedSemaphore& semaphore);
};

} // namespace rip
