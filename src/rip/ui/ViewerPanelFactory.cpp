#include "rip/ui/ViewerPanelFactory.h"

#include "rip/viewer/ViewerPanel.h"

namespace rip {

ViewerPanel* ViewerPanelFactory::create(const QString& name, IfComponentObserver* observer)
{
    auto* panel = new ViewerPanel();
    _setDesc(panel, name);
    forwardInput(panel, {QEvent::Resize}, forwarder(observer));
    return panel;
}

} // namespace rip
