#include "rip/ui/ScaleViewerSpnPanelFactory.h"

#include "rip/ui/ViewerPanelWiring.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"

namespace rip {

ScaleViewerSpnPanel* ScaleViewerSpnPanelFactory::create(const QString& name, IfComponentObserver* observer)
{
    auto* panel = new ScaleViewerSpnPanel();
    _setDesc(panel, name);
    ViewerPanelWiring::recordScrolling(panel, observer);
    return panel;
}

} // namespace rip
