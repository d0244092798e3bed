#include "rip/ui/PopupMenuFactory.h"

#include <QMenu>

namespace rip {

QMenu* PopupMenuFactory::create(const QString& name)
{
    auto* menu = new QMenu();
    _setDesc(menu, name);
    return menu;
}

QMenu* PopupMenuFactory::create(const QString& name, IfComponentObserver* observer)
{
    QMenu* menu = create(name);
    const cmn::EventListenerPtr listener = forwarder(observer);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, listener] {
        listener->handleEvent(cmn::ComponentEvent(cmn::ComponentEvent::PopupWillBecomeVisible, menu));
    });
    return menu;
}

QMenu* PopupMenuFactory::create(const QString& name, IfComponentObserver* observer,
                                const QList<MenuFactory::Element>& items)
{
    QMenu* menu = create(name, observer);
    MenuFactory::addItems(menu, items);
    return menu;
}

} // namespace rip
