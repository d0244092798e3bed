#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True unless exhausted memory was recorded. Asked with advise set, it then shows on the main
// window's guidance line the warning "EJ0_APP016_OUT_MEM" and "AJ1_APP022_RESTART" (with the
// product name) joined by a blank.
class EnblrNoOutOfMemory final : public cmn::IfEnableChecker, public FactorySingleton<EnblrNoOutOfMemory>
{
public:
    static constexpr const char* MSG_OUT_MEM = "EJ0_APP016_OUT_MEM";
    static constexpr const char* MSG_RESTART = "AJ1_APP022_RESTART";

    bool isEnabled(bool bShow) override;

private:
    EnblrNoOutOfMemory() = default;
    friend class FactorySingleton<EnblrNoOutOfMemory>;
};

} // namespace rip
