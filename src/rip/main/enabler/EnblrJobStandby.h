#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when every selected job stands by (spooled, ripped, printed or stopped; not queued,
// spooling or edited).
class EnblrJobStandby final : public cmn::IfEnableChecker, public FactorySingleton<EnblrJobStandby>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB200_NOT_STANDBY";

    bool isEnabled(bool bShow) override;

private:
    EnblrJobStandby() = default;
    friend class FactorySingleton<EnblrJobStandby>;
};

} // namespace rip
