#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>
#include <QString>

#include <variant>

class QAction;
class QMenu;

namespace cmn {
class ObservableAction;
}

namespace rip {

// Menu items. An item for an action shows the action's text, icon and shortcut, fires the
// action, and takes the action's enabled state (its enabling conditions asked quietly) each
// time it is placed into a menu and each time that menu is about to be shown.
class MenuItemFactory final : public AbComponentFactory, public FactorySingleton<MenuItemFactory>
{
public:
    using Content = std::variant<std::monostate, cmn::ObservableAction*, QString, QIcon>;

    // An item for an action, a text or an icon, named; no item (null) for anything else. The
    // item of an action belongs to the action; other items to the menu they are added to.
    QAction* create(const QString& name, const Content& content);

    // Sets the enabled state of every action item in the menu from its action.
    static void refreshItems(QMenu* menu);
    // Keeps the action items of the menu up to date: when one is added and when the menu is
    // about to be shown (installed once per menu).
    static void watchMenu(QMenu* menu);

private:
    MenuItemFactory() = default;
    friend class FactorySingleton<MenuItemFactory>;
};

} // namespace rip
