#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The printer status log ("PrinterStatus.log").
class PrnStatLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropPrnStatLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    PrnStatLogger() = default;
};

} // namespace rip
