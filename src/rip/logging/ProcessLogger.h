#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The process control log ("Process.log").
class ProcessLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropProcessLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    ProcessLogger() = default;
};

} // namespace rip
