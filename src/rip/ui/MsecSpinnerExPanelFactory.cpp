#include "rip/ui/MsecSpinnerExPanelFactory.h"

#include "rip/ui/MsecSpinnerExPanel.h"

namespace rip {

MsecSpinnerExPanel* MsecSpinnerExPanelFactory::create(const QString& name, IfComponentObserver* observer, int decimals,
                                                      int columns)
{
    auto* panel = new MsecSpinnerExPanel(decimals, columns);
    _setDesc(panel, name);
    panel->getSpinner()->addListener(forwarder(observer));
    panel->startListener();
    return panel;
}

} // namespace rip
