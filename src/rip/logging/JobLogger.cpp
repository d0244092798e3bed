#include "rip/logging/JobLogger.h"

#include "rip/logging/FoundationEnv.h"

namespace rip {

namespace {
const char* const PRE_RIP_LOG = "PreRip.log";
const char* const RIP_LOG = "Rip.log";
const char* const VXL_LOG = "Vxl.log";
} // namespace

JobLogger::JobLogger(const QString& path) : AbSpotLogger(path)
{
    _init();
}

QString JobLogger::getPreRipLogFileName() { return QString::fromLatin1(PRE_RIP_LOG); }
QString JobLogger::getRipLogFileName() { return QString::fromLatin1(RIP_LOG); }
QString JobLogger::getVxlLogFileName() { return QString::fromLatin1(VXL_LOG); }

LogSettings JobLogger::_getLogProperty() const
{
    return FoundationEnv::getLogSettings(QStringLiteral("PropJobLog"));
}

} // namespace rip
