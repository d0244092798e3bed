#pragma once

class QTableView;

namespace rip {

// The row height the job tables take from their slider (0 to 100): 3 × value + 12 pixels.
class JobTableRows final
{
public:
    JobTableRows() = delete;

    static int rowHeightOf(int sliderValue) { return 3 * sliderValue + 12; }
    // Every row of the table gets the height of the slider value (also below the font's).
    static void applyRowHeight(QTableView* table, int sliderValue);
};

} // namespace rip
