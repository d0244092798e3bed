#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the job list shows the colour method.
class EnblrFullColorTable final : public cmn::IfEnableChecker, public FactorySingleton<EnblrFullColorTable>
{
public:
    static constexpr const char* MSG_ADVICE = "IJ0_JOB304_RIPnPRN_NOT_COLOR";

    bool isEnabled(bool bShow) override;

private:
    EnblrFullColorTable() = default;
    friend class FactorySingleton<EnblrFullColorTable>;
};

} // namespace rip
