#pragma once

#include "rip/ui/AbLengthSpinnerExPanel.h"

namespace rip {

// A millimetre spinner with the unit "u011"; holds the length 0.
class MmSpinnerExPanel final : public AbLengthSpinnerExPanel
{
public:
    explicit MmSpinnerExPanel(int decimals = 0, int columns = 0, QWidget* parent = nullptr);

protected:
    void _createComponents(int decimals, int columns) override;
};

} // namespace rip
