#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The file access log ("FileIo.log").
class FileIoLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropFileIoLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    FileIoLogger() = default;
};

} // namespace rip
