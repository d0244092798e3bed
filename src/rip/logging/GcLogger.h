#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The memory collection log ("GC.log").
class GcLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropGcLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    GcLogger() = default;
};

} // namespace rip
