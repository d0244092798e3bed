#include "rip/ui/ViewerSpnPanelFactory.h"

#include "rip/ui/ViewerPanelWiring.h"
#include "rip/viewer/ViewerSpnPanel.h"

namespace rip {

ViewerSpnPanel* ViewerSpnPanelFactory::create(const QString& name, IfComponentObserver* observer)
{
    auto* panel = new ViewerSpnPanel();
    _setDesc(panel, name);
    ViewerPanelWiring::recordScrolling(panel, observer);
    return panel;
}

} // namespace rip
