#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when every selected job goes to the printer of the first one.
class EnblrSamePrinterSelecting final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSamePrinterSelecting>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB230_DIF_PRINT";

    bool isEnabled(bool bShow) override;

private:
    EnblrSamePrinterSelecting() = default;
    friend class FactorySingleton<EnblrSamePrinterSelecting>;
};

} // namespace rip
