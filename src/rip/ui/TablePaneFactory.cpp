#include "rip/ui/TablePaneFactory.h"

#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/TablePane.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace rip {

cmn::TablePane* TablePaneFactory::create(const QString& name)
{
    auto* pane = new cmn::TablePane();
    _setDesc(pane, name);
    cmn::GuiUtil::shareName(pane, pane->getTable()->horizontalHeader());
    return pane;
}

cmn::TablePane* TablePaneFactory::create(const QString& name, IfComponentObserver* observer)
{
    return _create(name, observer, nullptr);
}

cmn::TablePane* TablePaneFactory::create(const QString& name, IfComponentObserver* observer, QMenu* popupMenu)
{
    return _create(name, observer, popupMenu);
}

cmn::TablePane* TablePaneFactory::_create(const QString& name, IfComponentObserver* observer, QMenu* popupMenu)
{
    cmn::TablePane* pane = create(name);
    cmn::TablePane::Table* table = pane->getTable();
    const cmn::EventListenerPtr forward = forwarder(observer);

    if (popupMenu == nullptr) {
        forwardInput(table->viewport(), {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}, forward, table);
    } else {
        QPointer<QMenu> menu(popupMenu);
        forwardInput(table->viewport(),
                     {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
                     cmn::FunctionListener::make([forward, menu, table](const cmn::ComponentEvent& event) {
                         if (event.isPopupTrigger()) {
                             if (!menu.isNull())
                                 menu->popup(table->viewport()->mapToGlobal(event.getPoint()));
                             return;
                         }
                         if (event.getType() == cmn::ComponentEvent::MousePressed)
                             forward->handleEvent(event);
                     }),
                     table);
    }
    QHeaderView* header = table->horizontalHeader();
    forwardInput(header->viewport(), {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}, forward, header);
    forwardInput(table, {QEvent::KeyRelease}, forward);
    table->setSelectionHandler([forward, table](bool adjusting) {
        if (!adjusting)
            forward->handleEvent(cmn::ComponentEvent::selection(cmn::ComponentEvent::ValueChanged, table, false));
    });
    return pane;
}

} // namespace rip
