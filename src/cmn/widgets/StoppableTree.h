#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QStringList>
#include <QTreeView>
#include <QVariantList>
#include <QVariantMap>

class QStandardItem;
class QStandardItemModel;

namespace cmn {

// A tree whose expansion, will-expand and selection listeners are recorded and started as a
// group. The tree data comes in the forms a caller may hold: nothing, a key-value table (the
// keys are the nodes; a value that is itself a list or table becomes their children), an
// ordered list or an array of entries (shown under a hidden root), a model of its own, or a
// root node (shown), with the flag that asks nodes whether they allow children.
// Qt tells an expansion only once it happened: the will-expand (will-collapse) listeners are
// called just before the expanded (collapsed) listeners of the same change.
class StoppableTree : public QTreeView, public IfStoppableListener
{
public:
    explicit StoppableTree(QWidget* parent = nullptr);
    explicit StoppableTree(const QVariantMap& table, QWidget* parent = nullptr);
    explicit StoppableTree(const QVariantList& list, QWidget* parent = nullptr);
    explicit StoppableTree(const QStringList& array, QWidget* parent = nullptr);
    explicit StoppableTree(QAbstractItemModel* model, QWidget* parent = nullptr);
    // The tree takes the node over.
    explicit StoppableTree(QStandardItem* root, QWidget* parent = nullptr);
    StoppableTree(QStandardItem* root, bool asksAllowsChildren, QWidget* parent = nullptr);

    void addTreeExpansionListener(const EventListenerPtr& listener) { i_lstnrExp_l.add(listener); }
    void addTreeWillExpandListener(const EventListenerPtr& listener) { i_lstnrWExp_l.add(listener); }
    void addTreeSelectionListener(const EventListenerPtr& listener) { i_lstnrSel_l.add(listener); }
    void removeTreeExpansionListener(const EventListenerPtr& listener) { i_lstnrExp_l.remove(listener); }
    void removeTreeWillExpandListener(const EventListenerPtr& listener) { i_lstnrWExp_l.remove(listener); }
    void removeTreeSelectionListener(const EventListenerPtr& listener) { i_lstnrSel_l.remove(listener); }
    void startListener() override;
    void stopListener() override;

    bool isSelectionEmpty() const;
    bool getAsksAllowsChildren() const { return i_bAsksAllowsChildren; }

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void _connect();
    static void _fill(QStandardItem* parent, const QVariant& value);
    QStandardItemModel* _ownModel();

    ListenerGate i_lstnrExp_l;
    ListenerGate i_lstnrWExp_l;
    ListenerGate i_lstnrSel_l;
    bool i_bAsksAllowsChildren = false;
};

} // namespace cmn
