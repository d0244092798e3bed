#include "rip/logging/ProcessLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> ProcessLogger::getLogger()
{
    static ProgramLog c_log{"rip::ProcessLogger", "PropProcessLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
