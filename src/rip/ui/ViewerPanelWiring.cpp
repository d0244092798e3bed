#include "rip/ui/ViewerPanelWiring.h"

#include "rip/ui/AbComponentFactory.h"
#include "rip/viewer/AbViewerSpnPanel.h"

namespace rip {

void ViewerPanelWiring::recordScrolling(AbViewerSpnPanel* panel, IfComponentObserver* observer)
{
    panel->addListener(AbComponentFactory::forwarder(observer, [](const cmn::ComponentEvent& event) {
        return event.getType() == cmn::ComponentEvent::ComponentResized;
    }));
    panel->addListener(AbComponentFactory::forwarder(observer, [](const cmn::ComponentEvent& event) {
        return event.getType() == cmn::ComponentEvent::StateChanged;
    }));
    panel->startListener();
}

} // namespace rip
