#pragma once

#include "rip/job/AbMethodChannel.h"

namespace rip {

// The one channel of the process for every request that is not an engine request; one worker, no permits.
class ChannelLocalMethod final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelLocalMethod";

    static ChannelLocalMethod* getInstance();
    // Stops and joins the worker and drops the instance.
    static void disposeInstance();

    ChannelLocalMethod();
};

} // namespace rip
