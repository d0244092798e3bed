#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when no selected row asks for more than one print (a row without a count prints once).
class EnblrSinglePrint final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSinglePrint>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB221_MULTI_PRINT_COUNT";

    bool isEnabled(bool bShow) override;

private:
    EnblrSinglePrint() = default;
    friend class FactorySingleton<EnblrSinglePrint>;
};

} // namespace rip
