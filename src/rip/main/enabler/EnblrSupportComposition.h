#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when the model of every selected job's printer composes special colours in layers
// ("F_Composition"); never advises.
class EnblrSupportComposition final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSupportComposition>
{
public:
    bool isEnabled(bool bShow) override;

private:
    EnblrSupportComposition() = default;
    friend class FactorySingleton<EnblrSupportComposition>;
};

} // namespace rip
