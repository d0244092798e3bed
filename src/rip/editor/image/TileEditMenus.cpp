/*
 * Builds the rotation submenu from the mapper's actions and puts it into the layout popup; the
 * actions must be in the mapper before the constructor runs.
 */
#include "rip/editor/image/TileEditMenus.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/editor/image/TileEditActions.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/MenuFactory.h"

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

TileEditMenus::TileEditMenus(ActionMapper& actions, QWidget* owner) : i_mprAct(actions)
{
    using A = TileEditActions;
    auto action = [&](const char* key) -> QAction* { return i_mprAct.getAction(L(key)); };
    QMenu* rotate = MenuFactory::getInstance().create(
        L(A::M_ROTATE), i_mprAct.getAction(L(A::M_ROTATE)),
        {action(A::M_ROTATE_0), action(A::M_ROTATE_90), action(A::M_ROTATE_180), action(A::M_ROTATE_270)});
    // setParent with the parent alone would clear the window flags and turn the popup into an
    // embedded child, so the flags are passed back in.
    rotate->setParent(owner, rotate->windowFlags());
    i_pmnLayPrev = PopupMenuFactory::getInstance().create(L(PM_LAYOUT), this, {rotate->menuAction()});
    if (i_pmnLayPrev)
        i_pmnLayPrev->setParent(owner, i_pmnLayPrev->windowFlags());
}

void TileEditMenus::update(QObject*, const cmn::ComponentEvent&) {}

} // namespace rip
