#pragma once

#include "cmn/widgets/TimesSpinner.h"
#include "rip/ui/SpinnerUnitPanel.h"

namespace rip {

// A count spinner with the unit "u071"; holds the count 0.
class TimesSpinnerPanel final : public SpinnerUnitPanel<cmn::TimesSpinner>
{
public:
    explicit TimesSpinnerPanel(int columns = 0, QWidget* parent = nullptr);

    qint32 getTimes() { return i_spiValue->getTimes(); }
    void setTimes(qint32 times) { i_spiValue->setTimes(times); }
};

} // namespace rip
