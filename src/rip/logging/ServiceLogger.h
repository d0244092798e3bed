#pragma once

#include "rip/logging/AbLogger.h"

namespace rip {

// The service control log ("Service.log").
class ServiceLogger final : public AbLogger
{
public:
    // The program-wide logger, created and configured from PropServiceLog on the first call.
    static std::shared_ptr<cmn::Logger> getLogger();

private:
    ServiceLogger() = default;
};

} // namespace rip
