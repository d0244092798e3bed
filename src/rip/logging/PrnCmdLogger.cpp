#include "rip/logging/PrnCmdLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> PrnCmdLogger::getLogger()
{
    static ProgramLog c_log{"rip::PrnCmdLogger", "PropPrnCmdLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
