#include "rip/ui/LengthUnit.h"

#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

int LengthUnit::current()
{
    const XmlEnv* env = XmlEnv::getInstance();
    const std::optional<qint32> unit = env != nullptr ? env->getLengthUnit() : std::nullopt;
    if (unit && (*unit == MM || *unit == INCH))
        return *unit;
    const QString shown = unit ? QString::number(*unit) : QStringLiteral("none");
    if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
        log->warning(cmn::MessageFormat::format(QString::fromLatin1(LOG_UNKNOWN_UNIT), shown));
    return MM;
}

} // namespace rip
