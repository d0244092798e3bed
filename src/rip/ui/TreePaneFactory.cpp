#include "rip/ui/TreePaneFactory.h"

#include "cmn/widgets/TreePane.h"

namespace rip {

cmn::TreePane* TreePaneFactory::_wire(cmn::TreePane* pane, const QString& name, IfComponentObserver* observer)
{
    _setDesc(pane, name);
    cmn::StoppableTree* tree = pane->getTree();
    const cmn::EventListenerPtr forward = forwarder(observer);
    tree->addTreeExpansionListener(forward);
    tree->addTreeWillExpandListener(forward);
    tree->addTreeSelectionListener(
        forwarder(observer, [tree](const cmn::ComponentEvent&) { return !tree->isSelectionEmpty(); }));
    tree->startListener();
    return pane;
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer, const QVariantMap& table)
{
    return _wire(new cmn::TreePane(table), name, observer);
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer, const QVariantList& list)
{
    return _wire(new cmn::TreePane(list), name, observer);
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer, QAbstractItemModel* model)
{
    return _wire(new cmn::TreePane(model), name, observer);
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer, QStandardItem* root,
                                       bool asksAllowsChildren)
{
    return _wire(new cmn::TreePane(root, asksAllowsChildren), name, observer);
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer, QStandardItem* root)
{
    return _wire(new cmn::TreePane(root), name, observer);
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer, const QStringList& array)
{
    return _wire(new cmn::TreePane(array), name, observer);
}

cmn::TreePane* TreePaneFactory::create(const QString& name, IfComponentObserver* observer)
{
    return _wire(new cmn::TreePane(), name, observer);
}

} // namespace rip
