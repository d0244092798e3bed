/*
 * Wraps a StoppableTree in a pane that adds no margin of its own. Each constructor builds the tree
 * from its own data form, as a child of the pane, and then leaves the shared set-up to _init.
 */
#include "cmn/widgets/TreePane.h"

#include "cmn/widgets/GuiUtil.h"

#include <QVBoxLayout>

namespace cmn {

TreePane::TreePane(QWidget* parent) : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(this)) { _init(); }
TreePane::TreePane(const QVariantMap& table, QWidget* parent)
    : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(table, this)) { _init(); }
TreePane::TreePane(const QVariantList& list, QWidget* parent)
    : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(list, this)) { _init(); }
TreePane::TreePane(const QStringList& array, QWidget* parent)
    : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(array, this)) { _init(); }
TreePane::TreePane(QAbstractItemModel* model, QWidget* parent)
    : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(model, this)) { _init(); }
TreePane::TreePane(QStandardItem* root, QWidget* parent)
    : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(root, this)) { _init(); }
TreePane::TreePane(QStandardItem* root, bool asksAllowsChildren, QWidget* parent)
    : PassesToolTip<QWidget>(parent), i_oTree(new StoppableTree(root, asksAllowsChildren, this)) { _init(); }

// Needs i_oTree to be set already, which the initializer lists ensure. It runs once per pane,
// since a widget accepts only one layout.
void TreePane::_init()
{
    i_oTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A bar that is always there keeps the width left for the nodes the same when expanding them
    // makes the tree taller than the pane.
    i_oTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_oTree);
    GuiUtil::shareName(this, i_oTree);
}


} // namespace cmn
