#pragma once

#include "rip/ui/MsecSpinnerEx.h"
#include "rip/ui/SpinnerUnitPanel.h"

namespace rip {

// A seconds spinner with the step menu and the unit "u053"; holds 0 seconds.
class MsecSpinnerExPanel final : public SpinnerUnitPanel<MsecSpinnerEx>
{
public:
    explicit MsecSpinnerExPanel(int decimals = 0, int columns = 0, QWidget* parent = nullptr);

    double getSecond() { return i_spiValue->getSecond(); }
    void setSecond(double seconds) { i_spiValue->setSecond(seconds); }
};

} // namespace rip
