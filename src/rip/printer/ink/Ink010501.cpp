/*
 * Numbers the slots of the first head set upwards and the others downwards, then puts the lines
 * into one column by slot.
 */
#include "rip/printer/ink/Ink010501.h"

#include "rip/printer/ink/InkComponent.h"

#include <algorithm>

namespace rip {

void Ink010501::_createComponents()
{
    for (int k = 1; k <= i_nHeadsetInks; ++k)
        for (int h = 1; h <= i_nHeadsets; ++h) {
            // With 8 slots and 4 inks, ink 1 gets slots 1 and 8, ink 4 slots 4 and 5.
            const int slot = h == 1 ? k : i_nSlots - k + 1;
            _addInkLine(QString::fromLatin1(INK_INF_) + QString::number(k) + QLatin1Char('_') + QString::number(h),
                        QString::number(slot), slot, 0, k - 1);
        }
    _createInksetField();
}

void Ink010501::_layoutComponents()
{
    // The sort works on a copy, so i_inkLines keeps its creation order.
    QList<Line> lines = i_inkLines;
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.slot < b.slot; });
    QList<InkComponent*> column;
    for (const Line& l : std::as_const(lines))
        column.append(l.line);
    _layoutSingleInkset({column});
}

} // namespace rip
