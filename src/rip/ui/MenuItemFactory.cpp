#include "rip/ui/MenuItemFactory.h"

#include "cmn/action/ObservableAction.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QPointer>

namespace rip {

namespace {

constexpr const char* PROP_ACTION = "tovraItemAction";
constexpr const char* PROP_WATCHED = "tovraItemsWatched";

cmn::ObservableAction* actionOf(QAction* item)
{
    const QVariant value = item->property(PROP_ACTION);
    if (!value.isValid())
        return nullptr;
    return dynamic_cast<cmn::ObservableAction*>(value.value<QObject*>());
}

void refreshItem(QAction* item)
{
    if (cmn::ObservableAction* action = actionOf(item))
        item->setEnabled(action->isEnabled());
}

// The item's "ancestor" changes: placed into a menu.
class ActionPropertyChangeListener final : public QObject
{
public:
    explicit ActionPropertyChangeListener(QMenu* menu) : QObject(menu) { menu->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded)
            refreshItem(static_cast<QActionEvent*>(event)->action());
        return false;
    }
};

} // namespace

QAction* MenuItemFactory::create(const QString& name, const Content& content)
{
    QAction* item = nullptr;
    if (const auto* action = std::get_if<cmn::ObservableAction*>(&content)) {
        cmn::ObservableAction* source = *action;
        if (source == nullptr)
            return nullptr;
        item = new QAction(source);
        auto mirror = [item, source] {
            item->setText(source->text());
            item->setIcon(source->icon());
            item->setShortcut(source->shortcut());
        };
        mirror();
        QObject::connect(source, &QAction::changed, item, mirror);
        QObject::connect(item, &QAction::triggered, source, [source] { source->trigger(); });
        item->setProperty(PROP_ACTION, QVariant::fromValue<QObject*>(source));
    } else if (const auto* text = std::get_if<QString>(&content)) {
        item = new QAction(*text);
    } else if (const auto* icon = std::get_if<QIcon>(&content)) {
        item = new QAction(*icon, QString());
    } else {
        return nullptr;
    }
    _setDesc(item, name);
    return item;
}

void MenuItemFactory::refreshItems(QMenu* menu)
{
    if (menu == nullptr)
        return;
    for (QAction* item : menu->actions())
        refreshItem(item);
}

void MenuItemFactory::watchMenu(QMenu* menu)
{
    if (menu == nullptr || menu->property(PROP_WATCHED).toBool())
        return;
    menu->setProperty(PROP_WATCHED, true);
    new ActionPropertyChangeListener(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { refreshItems(menu); });
}

} // namespace rip
