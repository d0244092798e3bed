#include "rip/ui/MsecSpinnerEx.h"

namespace rip {

MsecSpinnerEx::MsecSpinnerEx(QWidget* parent) : MsecSpinnerEx(0, 0, parent) {}
MsecSpinnerEx::MsecSpinnerEx(int decimals, QWidget* parent) : MsecSpinnerEx(decimals, 0, parent) {}

MsecSpinnerEx::MsecSpinnerEx(int decimals, int columns, QWidget* parent)
    : AbStepMenuSpinner<cmn::MsecSpinner>(decimals, columns, parent)
{
}

QList<double> MsecSpinnerEx::getMenuSteps()
{
    return StepMenuAdapter::computeSteps(this, 0.0);
}

} // namespace rip
