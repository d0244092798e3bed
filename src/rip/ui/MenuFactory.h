#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QList>
#include <QString>

#include <variant>

class QAction;
class QMenu;
class QWidget;

namespace cmn {
class ObservableAction;
}

namespace rip {

// Menus made from an action (its text is the menu's title) followed by items.
class MenuFactory final : public AbComponentFactory, public FactorySingleton<MenuFactory>
{
public:
    // An element of a menu: none (a separator), an action (an action item is made for an
    // ObservableAction, any other menu item is added unchanged), a component, or a text (a
    // plain item with that text).
    using Element = std::variant<std::monostate, QAction*, QWidget*, QString>;

    QMenu* create(const QString& name, cmn::ObservableAction* action, const QList<Element>& items);

    // Appends the elements to the menu in order by the rules above.
    static void addItems(QMenu* menu, const QList<Element>& items);

private:
    MenuFactory() = default;
    friend class FactorySingleton<MenuFactory>;
};

} // namespace rip
