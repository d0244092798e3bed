#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The profile database log ("ProfileDB.log").
class ProfileDbLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropProfileDbLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    ProfileDbLogger() = default;
};

} // namespace rip
