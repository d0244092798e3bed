#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True on an execution tab, or when no selected job is open in the job editor.
class EnblrNotEditing final : public cmn::IfEnableChecker, public FactorySingleton<EnblrNotEditing>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB216_EXEC_EDITING";

    bool isEnabled(bool bShow) override;

private:
    EnblrNotEditing() = default;
    friend class FactorySingleton<EnblrNotEditing>;
};

} // namespace rip
