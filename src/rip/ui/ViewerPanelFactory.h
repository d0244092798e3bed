#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class ViewerPanel;

// Viewer panels; their resizes are passed on.
class ViewerPanelFactory final : public AbComponentFactory, public FactorySingleton<ViewerPanelFactory>
{
public:
    ViewerPanel* create(const QString& name, IfComponentObserver* observer);

private:
    ViewerPanelFactory() = default;
    friend class FactorySingleton<ViewerPanelFactory>;
};

} // namespace rip
