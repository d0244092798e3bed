#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class GuidancePane;
}

namespace rip {

// Guidance panes with the vertical scroll bar always shown and the horizontal one never.
class GuidancePaneFactory final : public AbComponentFactory, public FactorySingleton<GuidancePaneFactory>
{
public:
    cmn::GuidancePane* create(const QString& name, int maxLine, int height);

private:
    GuidancePaneFactory() = default;
    friend class FactorySingleton<GuidancePaneFactory>;
};

} // namespace rip
