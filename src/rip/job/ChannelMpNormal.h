#pragma once

#include "rip/job/AbMethodChannel.h"

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

// A printer's channel of one worker that holds the given permit while a step runs; Name is the
// channel's name. The channels of the kind are the table at the end of this file.
template <const char* Name>
class ChannelMpNormal final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = Name;

    explicit ChannelMpNormal(cmn::OrderedSemaphore& semaphore);
};

namespace channelnames {
inline constexpr char PRE_RIP[] = "ChannelMpPreRip";
inline constexpr char RIP[] = "ChannelMpRip";
} // namespace channelnames

// A printer's channel for its pre-RIP steps (threading level 2).
using ChannelMpPreRip = ChannelMpNormal<channelnames::PRE_RIP>;
// A printer's channel for its RIP steps (and pre-RIP steps at threading level 1).
using ChannelMpRip = ChannelMpNormal<channelnames::RIP>;

extern template class ChannelMpNormal<channelnames::PRE_RIP>;
extern template class ChannelMpNormal<channelnames::RIP>;

} // namespace rip
