#pragma once

#include "cmn/widgets/MsecSpinner.h"
#include "rip/ui/AbStepMenuSpinner.h"

namespace rip {

// A MsecSpinner with the step-size menu; the steps are always computed and not capped
// (10^18 at the top without limits).
class MsecSpinnerEx : public AbStepMenuSpinner<cmn::MsecSpinner>
{
public:
    using MsecSpinnerMouseAdapter = StepMenuAdapter;

    explicit MsecSpinnerEx(QWidget* parent = nullptr);
    explicit MsecSpinnerEx(int decimals, QWidget* parent = nullptr);
    MsecSpinnerEx(int decimals, int columns, QWidget* parent = nullptr);

    QList<double> getMenuSteps() override;
};

} // namespace rip
