#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the active table has exactly one row selected.
class EnblrOnlyOneJobSelecting final : public cmn::IfEnableChecker, public FactorySingleton<EnblrOnlyOneJobSelecting>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB219_EXEC_MULTI_JOB";

    bool isEnabled(bool bShow) override;

private:
    EnblrOnlyOneJobSelecting() = default;
    friend class FactorySingleton<EnblrOnlyOneJobSelecting>;
};

} // namespace rip
