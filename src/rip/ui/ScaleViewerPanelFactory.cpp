#include "rip/ui/ScaleViewerPanelFactory.h"

#include "rip/viewer/ScaleViewerPanel.h"

namespace rip {

ScaleViewerPanel* ScaleViewerPanelFactory::create(const QString& name, IfComponentObserver* observer)
{
    auto* panel = new ScaleViewerPanel();
    _setDesc(panel, name);
    forwardInput(panel, {QEvent::Resize}, forwarder(observer));
    return panel;
}

} // namespace rip
