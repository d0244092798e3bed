#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the active table has at least two rows selected.
class EnblrTwoMoreJobsSelecting final : public cmn::IfEnableChecker, public FactorySingleton<EnblrTwoMoreJobsSelecting>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB222_NOT_JOBS_SELECTING";

    bool isEnabled(bool bShow) override;

private:
    EnblrTwoMoreJobsSelecting() = default;
    friend class FactorySingleton<EnblrTwoMoreJobsSelecting>;
};

} // namespace rip
