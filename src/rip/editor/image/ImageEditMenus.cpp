/*
 * Builds two popup menus from actions looked up by key in the mapper: one with the rotate and
 * mirror submenus, one with the single clear-group action. The actions must already be in the
 * mapper, because the lookup happens in the constructor.
 */
#include "rip/editor/image/ImageEditMenus.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/editor/image/ImageEditActions.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/MenuFactory.h"

#include <QMenu>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

ImageEditMenus::ImageEditMenus(ActionMapper& actions, QWidget* owner) : i_mprAct(actions)
{
    using A = ImageEditActions;
    auto action = [&](const char* key) -> QAction* { return i_mprAct.getAction(L(key)); };
    auto submenu = [&](const char* key, const QList<MenuFactory::Element>& items) -> QAction* {
        QMenu* menu = MenuFactory::getInstance().create(L(key), i_mprAct.getAction(L(key)), items);
        // Passing the menu's own window flags keeps it a popup; setParent() with the parent alone
        // would clear them and make it a child widget inside the owner.
        menu->setParent(owner, menu->windowFlags());
        return menu->menuAction();
    };
    i_pmnLayPrev = PopupMenuFactory::getInstance().create(
        L(PM_LAYOUT), this,
        {submenu(A::M_ROTATE, {action(A::M_ROTATE_0), action(A::M_ROTATE_90), action(A::M_ROTATE_180),
                               action(A::M_ROTATE_270)}),
         submenu(A::M_MIRROR, {action(A::M_MIRROR_OFF), action(A::M_MIRROR_ON)})});
    i_pmnJobsList = PopupMenuFactory::getInstance().create(L(PM_JOBS_LIST), this, {action(A::M_CLEAR_GROUP)});
    for (QMenu* menu : {i_pmnLayPrev.data(), i_pmnJobsList.data()})
        if (menu != nullptr)
            menu->setParent(owner, menu->windowFlags());
}

// Nothing is done here: a chosen item takes effect through its action, which ImageEditActions
// observes.
void ImageEditMenus::update(QObject*, const cmn::ComponentEvent&) {}

} // namespace rip
