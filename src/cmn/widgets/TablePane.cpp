#include "cmn/widgets/TablePane.h"

#include "cmn/widgets/GuiUtil.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace cmn {

TablePane::TablePane(QWidget* parent)
    : PassesToolTip<QWidget>(parent)
    , i_oTable(new Table(this))
{
    i_oTable->setModel(new QStandardItemModel(i_oTable));
    i_oTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    i_oTable->verticalHeader()->hide();
    // Resizing a column takes the width from the columns to its right, never from the pane.
    i_oTable->horizontalHeader()->setStretchLastSection(true);
    i_oTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    i_oTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_oTable);
    GuiUtil::shareName(this, i_oTable);
}


} // namespace cmn
