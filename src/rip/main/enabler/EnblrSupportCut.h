#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the printers of all selected jobs cut ("F_Cutting") and every job placed in their
// layouts has cut lines. Only the missing cut lines are advised.
class EnblrSupportCut final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSupportCut>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB239_NOT_CUT_OBJECT";

    bool isEnabled(bool bShow) override;

private:
    EnblrSupportCut() = default;
    friend class FactorySingleton<EnblrSupportCut>;
};

} // namespace rip
