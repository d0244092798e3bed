#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The printer driver log ("PrinterDriver.log").
class PrinterDriverLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropPrinterDriverLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    PrinterDriverLogger() = default;
};

} // namespace rip
