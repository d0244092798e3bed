#pragma once

#include "cmn/widgets/NumberSpinner.h"
#include "rip/ui/AbStepMenuSpinner.h"

#include <QList>

namespace rip {

// A NumberSpinner with a step-size menu on the popup gesture. The steps are a fixed list when
// one is set, otherwise 10^-decimals, 10^(1-decimals), ... up to the larger limit's 10^(n-1),
// at most 100.
class NumberSpinnerEx : public AbStepMenuSpinner<cmn::NumberSpinner>
{
public:
    using NumberSpinnerMouseAdapter = StepMenuAdapter;
    static constexpr double MAX_MENU_STEP = 100.0;

    explicit NumberSpinnerEx(QWidget* parent = nullptr);
    explicit NumberSpinnerEx(int decimals, QWidget* parent = nullptr);
    NumberSpinnerEx(int decimals, int columns, QWidget* parent = nullptr);

    // Sets or (with an empty list) clears the fixed steps of the menu.
    void setPmnStepSize(const QList<double>& steps) { i_dPmnStepSize_a = steps; }
    QList<double> getMenuSteps() override;

private:
    QList<double> i_dPmnStepSize_a;
};

} // namespace rip
