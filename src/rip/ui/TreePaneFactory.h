#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QAbstractItemModel;
class QStandardItem;

namespace cmn {
class TreePane;
}

namespace rip {

// Tree panes over the tree data forms of StoppableTree; expansion, collapse, will-expand and
// will-collapse are passed on, and selection changes only while the selection is not empty.
class TreePaneFactory final : public AbComponentFactory, public FactorySingleton<TreePaneFactory>
{
public:
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer, const QVariantMap& table);
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer, const QVariantList& list);
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer, QAbstractItemModel* model);
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer, QStandardItem* root,
                          bool asksAllowsChildren);
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer, QStandardItem* root);
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer, const QStringList& array);
    cmn::TreePane* create(const QString& name, IfComponentObserver* observer);

private:
    TreePaneFactory() = default;
    friend class FactorySingleton<TreePaneFactory>;
    cmn::TreePane* _wire(cmn::TreePane* pane, const QString& name, IfComponentObserver* observer);
};

} // namespace rip
