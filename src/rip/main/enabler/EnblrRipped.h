#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when every job placed in the layouts of the selected jobs has all its RIP data (always for
// printer data).
class EnblrRipped final : public cmn::IfEnableChecker, public FactorySingleton<EnblrRipped>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB220_NOT_RIPPED";

    bool isEnabled(bool bShow) override;

private:
    EnblrRipped() = default;
    friend class FactorySingleton<EnblrRipped>;
};

} // namespace rip
