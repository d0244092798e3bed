#include "rip/ui/MsecSpinnerExPanel.h"

namespace rip {

MsecSpinnerExPanel::MsecSpinnerExPanel(int decimals, int columns, QWidget* parent)
    : SpinnerUnitPanel(parent)
{
    _setComponents(new MsecSpinnerEx(decimals, columns), "u053");
    _layoutComponents();
    setSecond(0.0);
}

} // namespace rip
