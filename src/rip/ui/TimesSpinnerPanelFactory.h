#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class TimesSpinnerPanel;

// Count spinner panels; every change of the spinner's value is passed on with the spinner as
// source.
class TimesSpinnerPanelFactory final : public AbComponentFactory, public FactorySingleton<TimesSpinnerPanelFactory>
{
public:
    TimesSpinnerPanel* create(const QString& name, IfComponentObserver* observer, int columns = 0);

private:
    TimesSpinnerPanelFactory() = default;
    friend class FactorySingleton<TimesSpinnerPanelFactory>;
};

} // namespace rip
