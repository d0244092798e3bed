#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True while no job structure is queued or executing; otherwise, asked with advise set, it
// shows the advice "AJ0_APP018_JOBEXECUTING" on the main window's guidance line.
class EnblrNoExecutingJob final : public cmn::IfEnableChecker, public FactorySingleton<EnblrNoExecutingJob>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_APP018_JOBEXECUTING";

    bool isEnabled(bool bShow) override;

private:
    EnblrNoExecutingJob() = default;
    friend class FactorySingleton<EnblrNoExecutingJob>;
};

} // namespace rip
