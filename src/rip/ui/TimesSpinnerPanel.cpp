#include "rip/ui/TimesSpinnerPanel.h"

namespace rip {

TimesSpinnerPanel::TimesSpinnerPanel(int columns, QWidget* parent)
    : SpinnerUnitPanel(parent)
{
    _setComponents(new cmn::TimesSpinner(columns), "u071");
    _layoutComponents();
    setTimes(0);
}

} // namespace rip
