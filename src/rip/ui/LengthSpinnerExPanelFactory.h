#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace rip {

class AbLengthSpinnerExPanel;

// Length spinner panels in the display unit of the environment (read once per widget; an
// unknown unit gives millimetres); every change of the spinner's value is passed on with the
// spinner as source.
class LengthSpinnerExPanelFactory final : public AbComponentFactory,
                                          public FactorySingleton<LengthSpinnerExPanelFactory>
{
public:
    AbLengthSpinnerExPanel* create(const QString& name, IfComponentObserver* observer, int decimals = 0, int columns = 0);

private:
    LengthSpinnerExPanelFactory() = default;
    friend class FactorySingleton<LengthSpinnerExPanelFactory>;
};

} // namespace rip
