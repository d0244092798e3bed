#include "rip/logging/ServiceLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> ServiceLogger::getLogger()
{
    static ProgramLog c_log{"rip::ServiceLogger", "PropServiceLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
