#include "rip/logging/AppLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> AppLogger::getLogger()
{
    static ProgramLog c_log{"rip::AppLogger", "PropAppLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
