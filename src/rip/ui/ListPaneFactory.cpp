#include "rip/ui/ListPaneFactory.h"

#include "cmn/widgets/ListPane.h"

namespace rip {

cmn::ListPane* ListPaneFactory::create(const QString& name, IfComponentObserver* observer, int rows)
{
    return create(name, observer, rows, QStringList(), -1);
}

cmn::ListPane* ListPaneFactory::create(const QString& name, IfComponentObserver* observer, int rows,
                                       const QStringList& items, int selectedIndex)
{
    auto* pane = new cmn::ListPane(rows, items, selectedIndex);
    _setDesc(pane, name);
    cmn::StoppableList* list = pane->getList();
    list->addListSelectionListener(forwarder(observer, [list](const cmn::ComponentEvent& event) {
        return !event.getValueIsAdjusting() && !list->isSelectionEmpty();
    }));
    list->startListener();
    return pane;
}

} // namespace rip
