/*
 * Sets the logger through which the base class writes the log lines and errors of driver
 * operations.
 */
#include "rip/dll/AbPsDriver.h"

#include "rip/logging/ProgramLoggers.h"

namespace rip {

AbPsDriver::AbPsDriver()
{
    i_sSrcPath = QString(QLatin1String(""));
    i_sJobDir = QString(QLatin1String(""));
    i_sJobWorkDir = QString(QLatin1String(""));
    i_oLogger = PrinterDriverLogger::getLogger();
}

} // namespace rip
