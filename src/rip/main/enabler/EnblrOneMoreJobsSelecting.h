#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the active table has at least one row selected.
class EnblrOneMoreJobsSelecting final : public cmn::IfEnableChecker, public FactorySingleton<EnblrOneMoreJobsSelecting>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB218_NOT_SELECTING";

    bool isEnabled(bool bShow) override;

private:
    EnblrOneMoreJobsSelecting() = default;
    friend class FactorySingleton<EnblrOneMoreJobsSelecting>;
};

} // namespace rip
