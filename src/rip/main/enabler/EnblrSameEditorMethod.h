#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True while no job editor is open or the open one edits the job list's method.
class EnblrSameEditorMethod final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSameEditorMethod>
{
public:
    static constexpr const char* MSG_ADVICE = "AJ0_JOB201_EDIT_DIFFER_METHOD";

    bool isEnabled(bool bShow) override;

private:
    EnblrSameEditorMethod() = default;
    friend class FactorySingleton<EnblrSameEditorMethod>;
};

} // namespace rip
