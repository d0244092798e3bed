#include "rip/logging/ProfileDbLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> ProfileDbLogger::getLogger()
{
    static ProgramLog c_log{"rip::ProfileDbLogger", "PropProfileDbLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
