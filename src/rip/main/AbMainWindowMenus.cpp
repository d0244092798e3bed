#include "rip/main/AbMainWindowMenus.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropDebug.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/MenuFactory.h"
#include "rip/ui/MenuItemFactory.h"

#include <QMenu>
#include <QMenuBar>

namespace rip {

using A = ActionLiteral;

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

AbMainWindowMenus::AbMainWindowMenus(ActionMapper* actions, QWidget* owner) : i_mprAct(actions), i_wndOwner(owner)
{
    if (AbModelControler* models = Controlers::getModelControler())
        i_propModel_s = models->getRegisterModelProperties();
}

AbMainWindowMenus::~AbMainWindowMenus() = default;

void AbMainWindowMenus::build()
{
    _buildMenu();
}

void AbMainWindowMenus::_buildMenu()
{
    _buildMenuBar();
    _buildListPopup();
    _buildExecPopup();
}

bool AbMainWindowMenus::_isSupportedProperty(const QString& key) const
{
    for (const auto& model : i_propModel_s)
        if (model && model->getBoolean(key))
            return true;
    return false;
}

bool AbMainWindowMenus::_isJobBackuppable()
{
    return PropDebug::getInstance().isJobBackuppable();
}

QMenu* AbMainWindowMenus::_createMenu(const char* key, const QList<const char*>& items)
{
    QList<MenuFactory::Element> elements;
    for (const char* item : items) {
        if (item == nullptr)
            elements.append(std::monostate());
        else if (cmn::ObservableAction* action = i_mprAct->getAction(L(item)))
            elements.append(static_cast<QAction*>(action));
    }
    QMenu* menu = MenuFactory::getInstance().create(L(key), i_mprAct->getAction(L(key)), elements);
    if (menu->parent() == nullptr && i_wndOwner != nullptr)
        menu->setParent(i_wndOwner, menu->windowFlags());
    return menu;
}

QMenu* AbMainWindowMenus::_createFileMenu()
{
    QList<const char*> items{A::M_FILE_OPEN};
    if (_isJobBackuppable())
        items.append(A::M_FILE_RESTORE);
    items.append(A::M_FILE_EXIT);
    return _createMenu(A::M_FILE, items);
}

QMenu* AbMainWindowMenus::_createEditMenu()
{
    i_mnuEdit = _createMenu(A::M_EDIT, {A::M_EDIT_SEL_ALL, A::M_EDIT_UNSEL_ALL});
    return i_mnuEdit;
}

QMenu* AbMainWindowMenus::_createJobMenu()
{
    QList<const char*> items{A::M_JOB_PROP, A::M_JOB_EDIT};
    if (_isSupportedProperty(L(F_COMPOSITION)))
        items.append(A::M_JOB_COMPOSITE);
    items << A::M_JOB_RIPnPRN << A::M_JOB_RIP_PRN << A::M_JOB_RIP << A::M_JOB_PRN << A::M_JOB_DUP << A::M_JOB_DEL_RIP
          << A::M_JOB_DEL_ALL << A::M_JOB_UNGRP << A::M_JOB_STOP;
    if (_isJobBackuppable())
        items.append(A::M_JOB_BACKUP);
    if (_isSupportedProperty(L(F_AUTO_POWER_OFF)))
        items.append(A::M_JOB_POWER_OFF);
    if (_isSupportedProperty(L(F_CUTTING)))
        items << A::M_JOB_RIPnPRN_CUT << A::M_JOB_RIP_PRN_CUT << A::M_JOB_PRN_CUT << A::M_JOB_CUT;
    i_mnuJob = _createMenu(A::M_JOB, items);
    return i_mnuJob;
}

void AbMainWindowMenus::_buildMenuBar()
{
    _setMenuBar({_createFileMenu(), _createEditMenu(), _createJobMenu()});
}

void AbMainWindowMenus::_setMenuBar(const QList<QMenu*>& menus)
{
    QMenuBar* bar = MenuBarFactory::getInstance().create(L(MBR_THIS), menus);
    i_mprBar.addComponent(bar);
    for (QMenu* menu : menus)
        if (menu != nullptr)
            i_mprBar.addComponent(menu);
    i_mprBar.localize();
    for (QMenu* menu : {i_mnuEdit, i_mnuJob})
        if (menu != nullptr)
            menu->menuAction()->setEnabled(false);
}

void AbMainWindowMenus::_buildListPopup()
{
    QList<MenuFactory::Element> elements;
    QList<const char*> items{A::M_JOB_PROP, A::M_JOB_EDIT};
    if (_isSupportedProperty(L(F_COMPOSITION)))
        items.append(A::M_JOB_COMPOSITE);
    items << A::M_JOB_UNGRP << A::M_JOB_RIPnPRN << A::M_JOB_RIP_PRN << A::M_JOB_RIP << A::M_JOB_PRN << A::M_JOB_DUP;
    if (_isJobBackuppable())
        items.append(A::M_JOB_BACKUP);
    items << A::M_JOB_DEL_RIP << A::M_JOB_DEL_ALL << A::M_EDIT_SEL_ALL << A::M_EDIT_UNSEL_ALL;
    for (const char* item : items)
        if (cmn::ObservableAction* action = i_mprAct->getAction(L(item)))
            elements.append(static_cast<QAction*>(action));
    QMenu* popup = PopupMenuFactory::getInstance().create(L(PMN_LIST), this, elements);
    if (i_wndOwner != nullptr)
        popup->setParent(i_wndOwner, popup->windowFlags());
    i_mprListPop.addComponent(popup);
    if (_isSupportedProperty(L(F_CUTTING))) {
        QMenu* cut = _createMenu(A::M_JOB_CUT_MENU,
                                 {A::M_JOB_RIPnPRN_CUT, A::M_JOB_RIP_PRN_CUT, A::M_JOB_PRN_CUT, A::M_JOB_CUT});
        cut->setParent(popup, cut->windowFlags());
        popup->addMenu(cut);
        i_mprListPop.addComponent(cut);
    }
    i_mprListPop.localize();
}

void AbMainWindowMenus::_buildExecPopup()
{
    QList<const char*> items{A::M_JOB_PROP, A::M_JOB_STOP, A::M_EDIT_SEL_ALL, A::M_EDIT_UNSEL_ALL};
    if (_isSupportedProperty(L(F_AUTO_POWER_OFF)))
        items.append(A::M_JOB_POWER_OFF);
    QList<MenuFactory::Element> elements;
    for (const char* item : items)
        if (cmn::ObservableAction* action = i_mprAct->getAction(L(item)))
            elements.append(static_cast<QAction*>(action));
    QMenu* popup = PopupMenuFactory::getInstance().create(L(PMN_EXEC), this, elements);
    if (i_wndOwner != nullptr)
        popup->setParent(i_wndOwner, popup->windowFlags());
    i_mprExecPop.addComponent(popup);
    i_mprExecPop.localize();
}

QMenuBar* AbMainWindowMenus::getMenuBar() const
{
    return i_mprBar.get<QMenuBar>(L(MBR_THIS));
}

QMenu* AbMainWindowMenus::getListPopup() const
{
    return i_mprListPop.get<QMenu>(L(PMN_LIST));
}

QMenu* AbMainWindowMenus::getExecPopup() const
{
    return i_mprExecPop.get<QMenu>(L(PMN_EXEC));
}

void AbMainWindowMenus::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr)
        (void)source->objectName();
}

} // namespace rip
