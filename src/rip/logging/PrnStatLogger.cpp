#include "rip/logging/PrnStatLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> PrnStatLogger::getLogger()
{
    static ProgramLog c_log{"rip::PrnStatLogger", "PropPrnStatLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
