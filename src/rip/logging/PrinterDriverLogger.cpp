#include "rip/logging/PrinterDriverLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> PrinterDriverLogger::getLogger()
{
    static ProgramLog c_log{"rip::PrinterDriverLogger", "PropPrinterDriverLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
