#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True while no job editor window is open; otherwise, asked with advise set, it shows the
// advice "AJ0_APP017_JOB_EDITOR_ACTIVE" on the main window's guidance line.
class EnblrCloseJobEditor final : public cmn::IfEnableChecker, public FactorySingleton<EnblrCloseJobEditor>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_APP017_JOB_EDITOR_ACTIVE";

    bool isEnabled(bool bShow) override;

private:
    EnblrCloseJobEditor() = default;
    friend class FactorySingleton<EnblrCloseJobEditor>;
};

} // namespace rip
