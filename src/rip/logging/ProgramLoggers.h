#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The program-wide logs. Each is a class with one static getLogger() that makes and configures
// the logger on the first call; the logger's facility name and its settings set (whose
// "FileName" names the file in the application's log folder) are its kind's row in
// ProgramLoggers.cpp.
enum class ProgramLogKind { App, FileIo, Gc, PrinterDriver, PrnCmd, PrnStat, Process, ProfileDb, Service };

class AbProgramLogger : public AbLogger
{
protected:
    AbProgramLogger() = default;
    static std::shared_ptr<cmn::Logger> _getLogger(ProgramLogKind kind);
};

template <ProgramLogKind Kind>
class ProgramLogger final : public AbProgramLogger
{
public:
    static std::shared_ptr<cmn::Logger> getLogger() { return _getLogger(Kind); }

private:
    ProgramLogger() = default;
};

using AppLogger = ProgramLogger<ProgramLogKind::App>;                     // "APPLICATION.log"
using FileIoLogger = ProgramLogger<ProgramLogKind::FileIo>;               // "FileIo.log": file access
using GcLogger = ProgramLogger<ProgramLogKind::Gc>;                       // "GC.log": memory collection
using PrinterDriverLogger = ProgramLogger<ProgramLogKind::PrinterDriver>; // "PrinterDriver.log"
using PrnCmdLogger = ProgramLogger<ProgramLogKind::PrnCmd>;               // "PrinterCommand.log"
using PrnStatLogger = ProgramLogger<ProgramLogKind::PrnStat>;             // "PrinterStatus.log"
using ProcessLogger = ProgramLogger<ProgramLogKind::Process>;             // "Process.log": process control
using ProfileDbLogger = ProgramLogger<ProgramLogKind::ProfileDb>;         // "ProfileDB.log": profile database
using ServiceLogger = ProgramLogger<ProgramLogKind::Service>;             // "Service.log": service control

} // namespace rip
