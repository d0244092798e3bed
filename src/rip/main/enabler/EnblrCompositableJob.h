#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

namespace rip {

// True when every selected job may be composited into another layout: one copy, not
// panelled, not tiled, one page, and, by engine core, no automatic white (other core) or no
// special-colour conflict in its layout (Kiv core). The first refusal is advised.
class EnblrCompositableJob final : public cmn::IfEnableChecker, public FactorySingleton<EnblrCompositableJob>
{
public:
    static constexpr const char* MSG_DUP = "AJ0_JOB227_COMPOSITION_DUP";
    static constexpr const char* MSG_PANELING = "AJ0_JOB228_COMPOSITION_PANELING";
    static constexpr const char* MSG_TILING = "AJ0_JOB229_COMPOSITION_TILING";
    static constexpr const char* MSG_WHITE = "AJ0_JOB226_COMPOSITION_WHITE";
    static constexpr const char* MSG_SP_COLOR = "AJ0_JOB232_COMPOSITION_SP_COLOR";
    static constexpr const char* MSG_MULTI_PAGE = "AJ0_JOB234_COMPOSITION_MULTI_PAGE";
    // The engine core that generates special colours itself.
    static constexpr qint32 CORE_KIV = 1;

    bool isEnabled(bool bShow) override;

private:
    EnblrCompositableJob() = default;
    friend class FactorySingleton<EnblrCompositableJob>;
};

} // namespace rip
