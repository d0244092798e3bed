#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when no selected job's layout is an arranged group (several jobs placed together; always
// for printer data).
class EnblrNotArranged final : public cmn::IfEnableChecker, public FactorySingleton<EnblrNotArranged>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB217_EXEC_GROUPING";

    bool isEnabled(bool bShow) override;

private:
    EnblrNotArranged() = default;
    friend class FactorySingleton<EnblrNotArranged>;
};

} // namespace rip
