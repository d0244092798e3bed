#include "rip/logging/PrintLogger.h"

#include "rip/logging/FoundationEnv.h"

namespace rip {

namespace {
const char* const LOG_FILE_NAME = "Print.log";
} // namespace

PrintLogger::PrintLogger(const QString& path) : AbSpotLogger(path)
{
    _init();
}

QString PrintLogger::getLogFileName() { return QString::fromLatin1(LOG_FILE_NAME); }

LogSettings PrintLogger::_getLogProperty() const
{
    return FoundationEnv::getLogSettings(QStringLiteral("PropPrintLog"));
}

} // namespace rip
