#include "rip/ui/MmSpinnerExPanel.h"

#include "rip/ui/MmSpinnerEx.h"

namespace rip {

MmSpinnerExPanel::MmSpinnerExPanel(int decimals, int columns, QWidget* parent)
    : AbLengthSpinnerExPanel(parent)
{
    MmSpinnerExPanel::_createComponents(decimals, columns);
    _layoutComponents();
    setLength(0.0);
}

void MmSpinnerExPanel::_createComponents(int decimals, int columns)
{
    _setComponents(new MmSpinnerEx(decimals, columns), "u011");
}

} // namespace rip
