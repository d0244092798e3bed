#pragma once

#include "rip/job/AbMethodChannel.h"

namespace rip {

// The one channel of the process for raster-preview inspection; one worker, no permits.
class ChannelBmfAccess final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelBmfAccess";

    static ChannelBmfAccess* getInstance();
    // Stops and joins the worker and drops the instance.
    static void disposeInstance();

    ChannelBmfAccess();
};

} // namespace rip
