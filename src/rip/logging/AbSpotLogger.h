#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// A logger of one file in a job or layout folder. The facility's logger is named by the full
// path of the file, so a second object for the same path configures the same logger anew
// (and releases the file handler of the first). The folder object keeps only getLogger() and
// hands it to LoggerUtil::disposeLogger when it lets the folder go.
class AbSpotLogger : public AbLogger
{
public:
    std::shared_ptr<cmn::Logger> getLogger() const { return i_logger; }

protected:
    explicit AbSpotLogger(const QString& path);

    // The settings set of the kind of log.
    virtual LogSettings _getLogProperty() const = 0;

    // Second phase of construction, called by the constructor of each final class: obtains the
    // logger of the path and configures it. A failure goes to SimpleExceptionHandler.
    void _init();

private:
    QString i_sPath;
    std::shared_ptr<cmn::Logger> i_logger;
};

} // namespace rip
