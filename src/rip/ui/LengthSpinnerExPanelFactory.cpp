#include "rip/ui/LengthSpinnerExPanelFactory.h"

#include "rip/ui/InchSpinnerExPanel.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/MmSpinnerExPanel.h"

namespace rip {

AbLengthSpinnerExPanel* LengthSpinnerExPanelFactory::create(const QString& name, IfComponentObserver* observer,
                                                            int decimals, int columns)
{
    AbLengthSpinnerExPanel* panel = nullptr;
    if (LengthUnit::current() == LengthUnit::INCH)
        panel = new InchSpinnerExPanel(decimals, columns);
    else
        panel = new MmSpinnerExPanel(decimals, columns);
    _setDesc(panel, name);
    panel->getSpinner()->addListener(forwarder(observer));
    panel->startListener();
    return panel;
}

} // namespace rip
