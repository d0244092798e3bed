#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The printer command log ("PrinterCommand.log").
class PrnCmdLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropPrnCmdLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    PrnCmdLogger() = default;
};

} // namespace rip
