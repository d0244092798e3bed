#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class ScaleViewerSpnPanel;

// Scrolling viewer panels with rulers; a resize listener and a viewport change listener are
// recorded and started at once, so that owners can stop them around their own size changes.
class ScaleViewerSpnPanelFactory final : public AbComponentFactory, public FactorySingleton<ScaleViewerSpnPanelFactory>
{
public:
    ScaleViewerSpnPanel* create(const QString& name, IfComponentObserver* observer);

private:
    ScaleViewerSpnPanelFactory() = default;
    friend class FactorySingleton<ScaleViewerSpnPanelFactory>;
};

} // namespace rip
