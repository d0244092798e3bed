#include "rip/ui/InchSpinnerExPanel.h"

#include "rip/ui/InchSpinnerEx.h"

namespace rip {

InchSpinnerExPanel::InchSpinnerExPanel(int decimals, int columns, QWidget* parent)
    : AbLengthSpinnerExPanel(parent)
{
    InchSpinnerExPanel::_createComponents(decimals, columns);
    _layoutComponents();
    setLength(0.0);
}

void InchSpinnerExPanel::_createComponents(int decimals, int columns)
{
    _setComponents(new InchSpinnerEx(decimals, columns), "u014");
}

} // namespace rip
