#include "rip/logging/ProgramLoggers.h"

#include <iterator>

namespace rip {

std::shared_ptr<cmn::Logger> AbProgramLogger::_getLogger(ProgramLogKind kind)
{
    // In the order of ProgramLogKind: the facility's logger name, the settings set.
    static ProgramLog c_logs[] = {
        {"rip::AppLogger", "PropAppLog", {}, {}},
        {"rip::FileIoLogger", "PropFileIoLog", {}, {}},
        {"rip::GcLogger", "PropGcLog", {}, {}},
        {"rip::PrinterDriverLogger", "PropPrinterDriverLog", {}, {}},
        {"rip::PrnCmdLogger", "PropPrnCmdLog", {}, {}},
        {"rip::PrnStatLogger", "PropPrnStatLog", {}, {}},
        {"rip::ProcessLogger", "PropProcessLog", {}, {}},
        {"rip::ProfileDbLogger", "PropProfileDbLog", {}, {}},
        {"rip::ServiceLogger", "PropServiceLog", {}, {}},
    };
    static_assert(std::size(c_logs) == static_cast<std::size_t>(ProgramLogKind::Service) + 1);
    return _getProgramLogger(c_logs[static_cast<std::size_t>(kind)]);
}

} // namespace rip
