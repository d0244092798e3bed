/*
 * Numbers the slots in creation order, which is also the order in the column.
 */
#include "rip/printer/ink/Ink040201.h"

#include "rip/printer/ink/InkComponent.h"

namespace rip {

void Ink040201::_createComponents()
{
    int slot = 0;
    for (int k = 1; k <= i_nHeadsetInks; ++k)
        for (int h = 1; h <= i_nHeadsets; ++h) {
            // With two head sets, ink 1 takes slots 1 and 2, ink 2 slots 3 and 4.
            ++slot;
            _addInkLine(QString::fromLatin1(INK_INF_) + QString::number(k) + QLatin1Char('_') + QString::number(h),
                        QString::number(slot), slot, 0, k - 1);
        }
    _createInksetField();
}

void Ink040201::_layoutComponents()
{
    _layoutSingleInkset({getInkLines()});
}

} // namespace rip
