#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/StoppableTree.h"

#include <QWidget>

namespace cmn {

// A StoppableTree in its scrolling pane, treated by a window as one named component (the
// pane's component name is the tree's, a tooltip set on the pane reaches the tree). The
// constructors take the tree data forms of StoppableTree.
class TreePane final : public PassesToolTip<QWidget>
{
public:
    explicit TreePane(QWidget* parent = nullptr);
    explicit TreePane(const QVariantMap& table, QWidget* parent = nullptr);
    explicit TreePane(const QVariantList& list, QWidget* parent = nullptr);
    explicit TreePane(const QStringList& array, QWidget* parent = nullptr);
    explicit TreePane(QAbstractItemModel* model, QWidget* parent = nullptr);
    explicit TreePane(QStandardItem* root, QWidget* parent = nullptr);
    TreePane(QStandardItem* root, bool asksAllowsChildren, QWidget* parent = nullptr);

    StoppableTree* getTree() const { return i_oTree; }

protected:

private:
    void _init();

    StoppableTree* i_oTree;
};

} // namespace cmn
