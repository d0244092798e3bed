#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the job list's method keeps layouts (every method but printer data).
class EnblrEditableTable final : public cmn::IfEnableChecker, public FactorySingleton<EnblrEditableTable>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB214_NOT_EDITABLE";

    bool isEnabled(bool bShow) override;

private:
    EnblrEditableTable() = default;
    friend class FactorySingleton<EnblrEditableTable>;
};

} // namespace rip
