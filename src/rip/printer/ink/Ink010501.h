#pragma once

#include "rip/printer/ink/AbInkPanel.h"

namespace rip {

// The ink page of the models whose second head set is fed from the back: ink k of head set 1
// is slot k counted from the front, of each further head set slot S - k + 1 counted from the
// back (S the slot count), so that head set's colours stand in reverse order. The lines are
// shown in slot order.
class Ink010501 : public AbInkPanel {
public:
    using AbInkPanel::AbInkPanel;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
};

} // namespace rip
