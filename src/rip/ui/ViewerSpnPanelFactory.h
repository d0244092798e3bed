#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class ViewerSpnPanel;

// Scrolling viewer panels; a resize listener and a viewport change listener are recorded and
// started at once, so that owners can stop them around their own size changes.
class ViewerSpnPanelFactory final : public AbComponentFactory, public FactorySingleton<ViewerSpnPanelFactory>
{
public:
    ViewerSpnPanel* create(const QString& name, IfComponentObserver* observer);

private:
    ViewerSpnPanelFactory() = default;
    friend class FactorySingleton<ViewerSpnPanelFactory>;
};

} // namespace rip
