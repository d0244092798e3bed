#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True on an execution tab whose printer's model powers off by itself ("F_AutoPowerOff") and whose
// port carries commands. Only the model is advised, with the printer's name.
class EnblrSupportPowerOff final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSupportPowerOff>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ1_JOB152_POWER_OFF_NOT_SUPPORT";

    bool isEnabled(bool bShow) override;

private:
    EnblrSupportPowerOff() = default;
    friend class FactorySingleton<EnblrSupportPowerOff>;
};

} // namespace rip
