#include "cmn/widgets/WidgetLayout.h"

#include <QGridLayout>
#include <QLabel>

namespace cmn {

void WidgetLayout::fieldAndUnit(QWidget* panel, QWidget* widget, QLabel* unit)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(0);
    // Stretched: the widget fills the first column, so its right edge meets the 1-pixel gap.
    grid->addWidget(widget, 0, 0);
    grid->addWidget(unit, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
}

void WidgetLayout::tightBox(QLayout* inner)
{
    inner->setContentsMargins(6, 4, 6, 4);
    inner->setSpacing(2);
}

} // namespace cmn
