#include "rip/ui/MenuFactory.h"

#include "cmn/action/ObservableAction.h"
#include "rip/ui/MenuItemFactory.h"

#include <QMenu>
#include <QWidgetAction>

namespace rip {

QMenu* MenuFactory::create(const QString& name, cmn::ObservableAction* action, const QList<Element>& items)
{
    auto* menu = new QMenu();
    if (action != nullptr) {
        menu->setTitle(action->text());
        menu->setIcon(action->icon());
        QObject::connect(action, &QAction::changed, menu, [menu, action] { menu->setTitle(action->text()); });
    }
    _setDesc(menu, name);
    addItems(menu, items);
    return menu;
}

void MenuFactory::addItems(QMenu* menu, const QList<Element>& items)
{
    MenuItemFactory::watchMenu(menu);
    for (const Element& element : items) {
        if (std::holds_alternative<std::monostate>(element)) {
            menu->addSeparator();
        } else if (const auto* action = std::get_if<QAction*>(&element)) {
            if (*action == nullptr) {
                menu->addSeparator();
            } else if (auto* observable = dynamic_cast<cmn::ObservableAction*>(*action)) {
                menu->addAction(MenuItemFactory::getInstance().create(observable->objectName(), observable));
            } else {
                if ((*action)->parent() == nullptr)
                    (*action)->setParent(menu);
                menu->addAction(*action);
            }
        } else if (const auto* widget = std::get_if<QWidget*>(&element)) {
            if (*widget == nullptr) {
                menu->addSeparator();
                continue;
            }
            auto* holder = new QWidgetAction(menu);
            holder->setDefaultWidget(*widget);
            menu->addAction(holder);
        } else if (const auto* text = std::get_if<QString>(&element)) {
            menu->addAction(new QAction(*text, menu));
        }
    }
}

} // namespace rip
