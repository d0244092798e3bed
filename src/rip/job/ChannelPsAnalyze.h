#pragma once

#include "rip/job/AbMethodChannel.h"

namespace rip {

// The one channel of the process for input-file analysis; one worker, no permits.
class ChannelPsAnalyze final : public AbMethodChannel
{
public:
    static constexpr const char* MY_NAME = "ChannelPsAnalyze";

    static ChannelPsAnalyze* getInstance();
    // Stops and joins the worker and drops the instance.
    static void disposeInstance();

    ChannelPsAnalyze();
};

} // namespace rip
