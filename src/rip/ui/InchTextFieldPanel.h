#pragma once

#include "cmn/widgets/AbLengthTextFieldPanel.h"

namespace rip {

// An inch field with the unit "u014"; holds the length 0.
class InchTextFieldPanel final : public cmn::AbLengthTextFieldPanel
{
public:
    explicit InchTextFieldPanel(int decimals = 0, int columns = 0, QWidget* parent = nullptr);

protected:
    void _createComponents(int decimals, int columns) override;
};

} // namespace rip
