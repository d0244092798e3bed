#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The application log ("APPLICATION.log").
class AppLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropAppLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    AppLogger() = default;
};

} // namespace rip
