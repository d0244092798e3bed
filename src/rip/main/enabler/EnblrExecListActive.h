#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True while a printer's execution tab is active; never advises.
class EnblrExecListActive final : public cmn::IfEnableChecker, public FactorySingleton<EnblrExecListActive>
{
public:
    bool isEnabled(bool bShow) override;

private:
    EnblrExecListActive() = default;
    friend class FactorySingleton<EnblrExecListActive>;
};

} // namespace rip
