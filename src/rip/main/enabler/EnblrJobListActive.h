#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True while the job list is the active tab (no execution tab active); never advises.
class EnblrJobListActive final : public cmn::IfEnableChecker, public FactorySingleton<EnblrJobListActive>
{
public:
    bool isEnabled(bool bShow) override;

private:
    EnblrJobListActive() = default;
    friend class FactorySingleton<EnblrJobListActive>;
};

} // namespace rip
