#pragma once

#include "rip/printer/ink/AbInkPanel.h"

namespace rip {

// The ink page of the flatbed models with two columns of slots: slots 1 to 8, labelled "1" to
// "8", under the first caption, and the further slots, labelled "A", "B" and so on, under the
// second. The slots are counted as on the one-column page.
class Ink030201 : public AbInkPanel {
public:
    static constexpr const char* LBL_INK_1 = "lb___c344";
    static constexpr const char* LBL_INK_2 = "lb___c345";
    // The lines of the first column.
    static constexpr int SCREEN_LINE = 8;

    using AbInkPanel::AbInkPanel;

    // The label of a slot (counting from 1).
    static QString getSlotLabel(int slot);

protected:
    void _createComponents() override;
    void _layoutComponents() override;
};

} // namespace rip
