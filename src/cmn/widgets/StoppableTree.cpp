/*
 * Shows a tree built from one of several data forms and turns Qt's expansion, collapse and
 * selection notifications into events for three listener gates. Constructors given plain data or a
 * root node first install a standard item model of the tree's own and then fill it; a ready model
 * is installed as it is. The expansion signals are connected at the end of construction, while
 * selection arrives through the overridden selectionChanged.
 */
#include "cmn/widgets/StoppableTree.h"

#include <QStandardItemModel>

namespace cmn {

StoppableTree::StoppableTree(QWidget* parent)
    : QTreeView(parent)
{
    _ownModel();
    _connect();
}

StoppableTree::StoppableTree(const QVariantMap& table, QWidget* parent)
    : QTreeView(parent)
{
    _fill(_ownModel()->invisibleRootItem(), table);
    _connect();
}

StoppableTree::StoppableTree(const QVariantList& list, QWidget* parent)
    : QTreeView(parent)
{
    _fill(_ownModel()->invisibleRootItem(), list);
    _connect();
}

StoppableTree::StoppableTree(const QStringList& array, QWidget* parent)
    : StoppableTree(QVariant(array).toList(), parent)
{
}

StoppableTree::StoppableTree(QAbstractItemModel* model, QWidget* parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    // The view does not take ownership of the model, so the caller must keep it alive.
    QTreeView::setModel(model);
    _connect();
}

StoppableTree::StoppableTree(QStandardItem* root, QWidget* parent)
    : StoppableTree(root, false, parent)
{
}

StoppableTree::StoppableTree(QStandardItem* root, bool asksAllowsChildren, QWidget* parent)
    : QTreeView(parent)
    , i_bAsksAllowsChildren(asksAllowsChildren)
{
    QStandardItemModel* model = _ownModel();
    // A null root leaves the tree empty; otherwise the root becomes the single top-level row and
    // the model owns it.
    if (root != nullptr)
        model->invisibleRootItem()->appendRow(root);
    _connect();
}

QStandardItemModel* StoppableTree::_ownModel()
{
    auto* model = new QStandardItemModel(this);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    QTreeView::setModel(model);
    return model;
}

void StoppableTree::_fill(QStandardItem* parent, const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            auto* node = new QStandardItem(it.key());
            node->setEditable(false);
            parent->appendRow(node);
            const int type = it.value().typeId();
            // A plain value adds no node: {"x": 1, "y": ["a"]} shows x without children and y with
            // the child a.
            if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList || type == QMetaType::QStringList)
                _fill(node, it.value());
        }
        return;
    }
    const QVariantList list = value.toList();
    for (const QVariant& entry : list) {
        const int type = entry.typeId();
        // ["A", ["B", "C"], "D"] gives A with the children B and C, then D. With no row before it,
        // a nested list fills parent itself: [["B"], "C"] puts B and C side by side.
        if (type == QMetaType::QVariantList || type == QMetaType::QStringList || type == QMetaType::QVariantMap) {
            // A nested list or table hangs below the entry before it, or below a node of its own.
            QStandardItem* below = parent->rowCount() > 0 ? parent->child(parent->rowCount() - 1) : parent;
            _fill(below, entry);
            continue;
        }
        auto* node = new QStandardItem(entry.toString());
        node->setEditable(false);
        parent->appendRow(node);
    }
}

// Must run once per tree; a second call would connect again and dispatch each change twice.
void StoppableTree::_connect()
{
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        i_lstnrWExp_l.dispatch(ComponentEvent::tree(ComponentEvent::TreeWillExpand, this, index));
        i_lstnrExp_l.dispatch(ComponentEvent::tree(ComponentEvent::TreeExpanded, this, index));
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        i_lstnrWExp_l.dispatch(ComponentEvent::tree(ComponentEvent::TreeWillCollapse, this, index));
        i_lstnrExp_l.dispatch(ComponentEvent::tree(ComponentEvent::TreeCollapsed, this, index));
    });
}

void StoppableTree::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (selected.isEmpty() && deselected.isEmpty())
        return;
    // One event covers the selected and the deselected items together; it carries the current
    // index, which need not be among them.
    i_lstnrSel_l.dispatch(ComponentEvent::tree(ComponentEvent::TreeSelection, this, currentIndex()));
}

void StoppableTree::startListener()
{
    i_lstnrExp_l.start();
    i_lstnrWExp_l.start();
    i_lstnrSel_l.start();
}

void StoppableTree::stopListener()
{
    i_lstnrExp_l.stop();
    i_lstnrWExp_l.stop();
    i_lstnrSel_l.stop();
}

bool StoppableTree::isSelectionEmpty() const
{
    // The null test must come first, as the selection model is dereferenced after it.
    return selectionModel() == nullptr || !selectionModel()->hasSelection();
}

} // namespace cmn
