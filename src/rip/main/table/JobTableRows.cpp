/*
 * Turns a slider value into one uniform row height set through the vertical header, so 50 gives
 * 162 pixels.
 */
#include "rip/main/table/JobTableRows.h"

#include <QHeaderView>
#include <QTableView>

namespace rip {

void JobTableRows::applyRowHeight(QTableView* table, int sliderValue)
{
    if (!table)
        return;
    QHeaderView* rows = table->verticalHeader();
    // The minimum drops to the slider's lowest height, 12, so small values aren't held up by it.
    rows->setMinimumSectionSize(rowHeightOf(0));
    rows->setDefaultSectionSize(rowHeightOf(sliderValue));
}

} // namespace rip
