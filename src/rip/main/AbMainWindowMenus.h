#pragma once

#include "rip/action/ComponentMapper.h"
#include "rip/ui/IfComponentObserver.h"

#include <QList>
#include <memory>

class QMenu;
class QMenuBar;
class QWidget;

namespace rip {

class AbPropModel;
class ActionMapper;

// The menu bar of the main window and the two pop-up menus of its lists, built from the
// action map. Which items exist follows the registered printers' models ("F_Composition",
// "F_AutoPowerOff", "F_Cutting", each on as soon as one model has it) and whether job backups
// are allowed. The bar's Edit and Job menus stay disabled: their commands are reached through
// the pop-up menus, whose items take their action's enabled state each time they are shown.
class AbMainWindowMenus : public IfComponentObserver
{
public:
    static constexpr const char* MBR_THIS = "mb_______";
    static constexpr const char* PMN_LIST = "pm______l";
    static constexpr const char* PMN_EXEC = "pm______e";
    static constexpr const char* F_COMPOSITION = "F_Composition";
    static constexpr const char* F_AUTO_POWER_OFF = "F_AutoPowerOff";
    static constexpr const char* F_CUTTING = "F_Cutting";

    // The menus belong to owner (the main window); the actions must outlive them.
    AbMainWindowMenus(ActionMapper* actions, QWidget* owner);
    ~AbMainWindowMenus() override;

    // The second phase: the bar, then the list pop-up, then the execution pop-up.
    void build();

    QMenuBar* getMenuBar() const;
    QMenu* getListPopup() const;
    QMenu* getExecPopup() const;
    ComponentMapper& getMenuBarMap() { return i_mprBar; }

    // True as soon as one registered printer's model has the boolean key on.
    bool _isSupportedProperty(const QString& key) const;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    // The variant adds its menus; the base makes File, Edit and Job.
    virtual void _buildMenuBar();
    QMenu* _createFileMenu();
    QMenu* _createEditMenu();
    QMenu* _createJobMenu();
    // The menu bar of the menus in order; its map localised, Edit and Job disabled.
    void _setMenuBar(const QList<QMenu*>& menus);
    QMenu* _createMenu(const char* key, const QList<const char*>& items);
    static bool _isJobBackuppable();

    ActionMapper* i_mprAct;
    QWidget* i_wndOwner;
    ComponentMapper i_mprBar;
    ComponentMapper i_mprListPop;
    ComponentMapper i_mprExecPop;
    QList<std::shared_ptr<AbPropModel>> i_propModel_s;

private:
    void _buildMenu();
    void _buildListPopup();
    void _buildExecPopup();

    QMenu* i_mnuEdit = nullptr;
    QMenu* i_mnuJob = nullptr;
};

} // namespace rip
