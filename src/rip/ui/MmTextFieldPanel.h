#pragma once

#include "cmn/widgets/AbLengthTextFieldPanel.h"

namespace rip {

// A millimetre field with the unit "u011"; holds the length 0.
class MmTextFieldPanel final : public cmn::AbLengthTextFieldPanel
{
public:
    explicit MmTextFieldPanel(int decimals = 0, int columns = 0, QWidget* parent = nullptr);

protected:
    void _createComponents(int decimals, int columns) override;
};

} // namespace rip
