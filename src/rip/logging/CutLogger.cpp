#include "rip/logging/CutLogger.h"

#include "rip/logging/FoundationEnv.h"

namespace rip {

namespace {
const char* const LOG_FILE_NAME = "Cut.log";
} // namespace

CutLogger::CutLogger(const QString& path) : AbSpotLogger(path)
{
    _init();
}

QString CutLogger::getLogFileName() { return QString::fromLatin1(LOG_FILE_NAME); }

LogSettings CutLogger::_getLogProperty() const
{
    return FoundationEnv::getLogSettings(QStringLiteral("PropCutLog"));
}

} // namespace rip
