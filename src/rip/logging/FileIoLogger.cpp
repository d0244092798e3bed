#include "rip/logging/FileIoLogger.h"

namespace rip {

std::shared_ptr<cmn::Logger> FileIoLogger::getLogger()
{
    static ProgramLog c_log{"rip::FileIoLogger", "PropFileIoLog", {}, {}};
    return _getProgramLogger(c_log);
}

} // namespace rip
