#pragma once

#include "rip/ui/AbLengthSpinnerEx.h"
#include "rip/ui/SpinnerUnitPanel.h"

namespace rip {

// A length spinner with its unit label; lengths in millimetres.
class AbLengthSpinnerExPanel : public SpinnerUnitPanel<AbLengthSpinnerEx>
{
public:
    double getLength() { return i_spiValue->getLength(); }
    void setLength(double mm) { i_spiValue->setLength(mm); }

protected:
    using SpinnerUnitPanel::SpinnerUnitPanel;
    virtual void _createComponents(int decimals, int columns) = 0;
};

} // namespace rip
