#include "rip/logging/ProgramLoggers.h"

#include <algorithm>
#include <iterator>

namespace rip {

namespace {

// The facility's logger name and the settings set of each program-wide log.
struct ProgramLogRow
{
    ProgramLogKind kind;
    const char* name;
    const char* propClass;
};

constexpr ProgramLogRow ROWS[] = {
    {ProgramLogKind::App, "rip::AppLogger", "PropAppLog"},
    {ProgramLogKind::FileIo, "rip::FileIoLogger", "PropFileIoLog"},
    {ProgramLogKind::Gc, "rip::GcLogger", "PropGcLog"},
    {ProgramLogKind::PrinterDriver, "rip::PrinterDriverLogger", "PropPrinterDriverLog"},
    {ProgramLogKind::PrnCmd, "rip::PrnCmdLogger", "PropPrnCmdLog"},
    {ProgramLogKind::PrnStat, "rip::PrnStatLogger", "PropPrnStatLog"},
    {ProgramLogKind::Process, "rip::ProcessLogger", "PropProcessLog"},
    {ProgramLogKind::ProfileDb, "rip::ProfileDbLogger", "PropProfileDbLog"},
    {ProgramLogKind::Service, "rip::ServiceLogger", "PropServiceLog"},
};

constexpr std::size_t KINDS = static_cast<std::size_t>(ProgramLogKind::Service) + 1;

// Every kind has exactly one row.
constexpr bool eachKindOnce()
{
    for (std::size_t kind = 0; kind < KINDS; ++kind) {
        const auto rows = std::count_if(std::begin(ROWS), std::end(ROWS), [kind](const ProgramLogRow& row) {
            return static_cast<std::size_t>(row.kind) == kind;
        });
        if (rows != 1)
            return false;
    }
    return std::size(ROWS) == KINDS;
}
static_assert(eachKindOnce(), "every program-wide log has one row");

} // namespace

std::shared_ptr<cmn::Logger> AbProgramLogger::_getLogger(ProgramLogKind kind)
{
    // The logger of each kind, once made.
    static ProgramLog c_logs[KINDS];
    const ProgramLogRow* row = std::find_if(std::begin(ROWS), std::end(ROWS),
                                            [kind](const ProgramLogRow& r) { return r.kind == kind; });
    return _getProgramLogger(row->name, row->propClass, c_logs[static_cast<std::size_t>(kind)]);
}

} // namespace rip
