#pragma once

#include "rip/ui/AbLengthSpinnerExPanel.h"

namespace rip {

// An inch spinner with the unit "u014"; holds the length 0.
class InchSpinnerExPanel final : public AbLengthSpinnerExPanel
{
public:
    explicit InchSpinnerExPanel(int decimals = 0, int columns = 0, QWidget* parent = nullptr);

protected:
    void _createComponents(int decimals, int columns) override;
};

} // namespace rip
