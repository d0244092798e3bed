#include "rip/logging/GcLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> GcLogger::getLogger()
{
    static ProgramLog c_log{"rip::GcLogger", "PropGcLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
