#include "rip/ui/NumberSpinnerEx.h"

namespace rip {

NumberSpinnerEx::NumberSpinnerEx(QWidget* parent) : NumberSpinnerEx(0, 0, parent) {}
NumberSpinnerEx::NumberSpinnerEx(int decimals, QWidget* parent) : NumberSpinnerEx(decimals, 0, parent) {}

NumberSpinnerEx::NumberSpinnerEx(int decimals, int columns, QWidget* parent)
    : AbStepMenuSpinner<cmn::NumberSpinner>(decimals, columns, parent)
{
}

QList<double> NumberSpinnerEx::getMenuSteps()
{
    if (!i_dPmnStepSize_a.isEmpty())
        return i_dPmnStepSize_a;
    return StepMenuAdapter::computeSteps(this, MAX_MENU_STEP);
}

} // namespace rip
