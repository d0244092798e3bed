#pragma once

#include "rip/printer/ink/AbInkPanel.h"

namespace rip {

// The ink page of one ink set with the slots in one column: for each ink of a head set, the
// slot of that ink in each head set in turn ("cp____ink<ink>_<head set>").
class Ink040201 : public AbInkPanel {
public:
    using AbInkPanel::AbInkPanel;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
};

} // namespace rip
