#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when no selected job's layout holds more than one job (always for printer data).
class EnblrNotGrouping final : public cmn::IfEnableChecker, public FactorySingleton<EnblrNotGrouping>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB217_EXEC_GROUPING";

    bool isEnabled(bool bShow) override;

private:
    EnblrNotGrouping() = default;
    friend class FactorySingleton<EnblrNotGrouping>;
};

} // namespace rip
