#include "cmn/widgets/ListPane.h"

#include "cmn/widgets/GuiUtil.h"

#include <QVBoxLayout>

namespace cmn {

ListPane::ListPane(int visibleRows, QWidget* parent)
    : ListPane(visibleRows, QStringList(), -1, parent)
{
}

ListPane::ListPane(int visibleRows, const QStringList& entries, int selectedIndex, QWidget* parent)
    : PassesToolTip<QWidget>(parent)
    , i_oList(new StoppableList(entries, this))
{
    i_oList->setSelectionMode(QAbstractItemView::SingleSelection);
    i_oList->setSelectedIndex(selectedIndex);
    i_oList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    i_oList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (visibleRows > 0) {
        const int row = i_oList->fontMetrics().height() + 2;
        i_oList->setMinimumHeight(row * visibleRows + 2 * i_oList->frameWidth());
        i_oList->setMaximumHeight(row * visibleRows + 2 * i_oList->frameWidth());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_oList);
    GuiUtil::shareName(this, i_oList);
}


} // namespace cmn
