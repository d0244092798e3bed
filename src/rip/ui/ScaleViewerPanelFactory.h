#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class ScaleViewerPanel;

// Viewer panels with rulers and indicators; their resizes are passed on.
class ScaleViewerPanelFactory final : public AbComponentFactory, public FactorySingleton<ScaleViewerPanelFactory>
{
public:
    ScaleViewerPanel* create(const QString& name, IfComponentObserver* observer);

private:
    ScaleViewerPanelFactory() = default;
    friend class FactorySingleton<ScaleViewerPanelFactory>;
};

} // namespace rip
