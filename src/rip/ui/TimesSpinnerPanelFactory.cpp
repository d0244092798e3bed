#include "rip/ui/TimesSpinnerPanelFactory.h"

#include "rip/ui/TimesSpinnerPanel.h"

namespace rip {

TimesSpinnerPanel* TimesSpinnerPanelFactory::create(const QString& name, IfComponentObserver* observer, int columns)
{
    auto* panel = new TimesSpinnerPanel(columns);
    _setDesc(panel, name);
    panel->getSpinner()->addListener(forwarder(observer));
    panel->startListener();
    return panel;
}

} // namespace rip
