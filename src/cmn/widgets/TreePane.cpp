#include "cmn/widgets/TreePane.h"

#include "cmn/widgets/GuiUtil.h"

#include <QVBoxLayout>

namespace cmn {

TreePane::TreePane(QWidget* parent) : QWidget(parent), i_oTree(new StoppableTree(this)) { _init(); }
TreePane::TreePane(const QVariantMap& table, QWidget* parent)
    : QWidget(parent), i_oTree(new StoppableTree(table, this)) { _init(); }
TreePane::TreePane(const QVariantList& list, QWidget* parent)
    : QWidget(parent), i_oTree(new StoppableTree(list, this)) { _init(); }
TreePane::TreePane(const QStringList& array, QWidget* parent)
    : QWidget(parent), i_oTree(new StoppableTree(array, this)) { _init(); }
TreePane::TreePane(QAbstractItemModel* model, QWidget* parent)
    : QWidget(parent), i_oTree(new StoppableTree(model, this)) { _init(); }
TreePane::TreePane(QStandardItem* root, QWidget* parent)
    : QWidget(parent), i_oTree(new StoppableTree(root, this)) { _init(); }
TreePane::TreePane(QStandardItem* root, bool asksAllowsChildren, QWidget* parent)
    : QWidget(parent), i_oTree(new StoppableTree(root, asksAllowsChildren, this)) { _init(); }

void TreePane::_init()
{
    i_oTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    i_oTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_oTree);
    GuiUtil::shareName(this, i_oTree);
}

bool TreePane::event(QEvent* event)
{
    if (GuiUtil::passToolTipOn(this, event))
        return true;
    return QWidget::event(event);
}

} // namespace cmn
