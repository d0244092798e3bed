#pragma once

#include "rip/logging/LogSettings.h"

#include <QMutex>
#include <QString>

#include <memory>

namespace cmn {
class Logger;
}

namespace rip {

// Base of the system's loggers: configures a logger of the logging facility from its log
// settings set.
class AbLogger
{
public:
    virtual ~AbLogger() = default;

protected:
    AbLogger() = default;

    // Configures the logger from the settings, writing its files at the path:
    //  1. removes and closes every handler of the logger and of its ancestors up to the root
    //     (the root's default console handler included, so the console is reached only
    //     through step 2, and a replaced file is released at once);
    //  2. "ConsoleOutput" true: a console handler with a LevelFormatter;
    //  3. "FileOutput" true: a rotating file handler for the path ("FileSize", "FileCount",
    //     appending) with a DateFormatter;
    //  4. the level: the first exact match of "ALL", "CONFIG", "FINE", "FINER", "FINEST",
    //     "INFO", "SEVERE", "WARNING", else OFF.
    // A failure (a file that cannot be opened, a missing "Level") goes to
    // SimpleExceptionHandler and ends the configuration there.
    static void _initLogger(const std::shared_ptr<cmn::Logger>& logger, const LogSettings& settings,
                            const QString& path);

    // One program-wide logger: the logger once made.
    struct ProgramLog
    {
        QMutex lock;
        std::shared_ptr<cmn::Logger> logger;
    };

    // getLogger() of a program-wide logger: on the first call obtains the facility's logger
    // of that name, switches it off, then configures it from its settings set (propClass) and
    // log file. A failure is swallowed; the logger is returned as far as it was configured.
    static std::shared_ptr<cmn::Logger> _getProgramLogger(const char* name, const char* propClass, ProgramLog& log);
};

} // namespace rip
