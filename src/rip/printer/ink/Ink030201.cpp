/*
 * Creates the lines in rising slot order, labels them with numbers or letters, and splits them
 * into two captioned columns.
 */
#include "rip/printer/ink/Ink030201.h"

#include "rip/printer/ink/InkComponent.h"
#include "rip/ui/ComponentFactory.h"

#include <QLabel>

namespace rip {

QString Ink030201::getSlotLabel(int slot)
{
    if (slot <= SCREEN_LINE)
        return QString::number(slot);
    // With SCREEN_LINE at 8, slot 9 gives "A" and slot 10 gives "B"; the capital letters last up
    // to slot 34, which gives "Z".
    return QString(QChar(QLatin1Char('A').unicode() + (slot - SCREEN_LINE - 1)));
}

void Ink030201::_createComponents()
{
    int slot = 0;
    for (int k = 1; k <= i_nHeadsetInks; ++k)
        for (int h = 1; h <= i_nHeadsets; ++h) {
            ++slot;
            _addInkLine(QString::fromLatin1(INK_INF_) + QString::number(k) + QLatin1Char('_') + QString::number(h),
                        getSlotLabel(slot), slot, 0, k - 1);
        }
    i_mprCmp.addComponent(LabelFactory::getInstance().create(QString::fromLatin1(LBL_INK_1)));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(QString::fromLatin1(LBL_INK_2)));
    _createInksetField();
}

void Ink030201::_layoutComponents()
{
    QList<InkComponent*> first;
    QList<InkComponent*> second;
    // The lines were created by rising slot, so each column comes out in order without sorting.
    for (const Line& l : std::as_const(i_inkLines))
        (l.slot <= SCREEN_LINE ? first : second).append(l.line);
    _layoutSingleInkset({first, second}, {LBL_INK_1, LBL_INK_2});
}

} // namespace rip
