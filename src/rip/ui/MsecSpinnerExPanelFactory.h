#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class MsecSpinnerExPanel;

// Seconds spinner panels; every change of the spinner's value is passed on with the spinner as
// source.
class MsecSpinnerExPanelFactory final : public AbComponentFactory, public FactorySingleton<MsecSpinnerExPanelFactory>
{
public:
    MsecSpinnerExPanel* create(const QString& name, IfComponentObserver* observer, int decimals = 0, int columns = 0);

private:
    MsecSpinnerExPanelFactory() = default;
    friend class FactorySingleton<MsecSpinnerExPanelFactory>;
};

} // namespace rip
