#pragma once

#include "rip/condition/IfConditionWindowColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>

#include <memory>

class QTabWidget;

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbConditionWindow;
class AbEditableConditionControler;
class AbPropAppliablePanel;
class AbPropModel;
class PropCondition;
class PropHotPanel;

// The tabs of the print-condition window: the hot-folder tab, then (only with a RIP core other
// than Kiv) the spool tab, then the image, colour and print tabs of the window's method, the
// area tab of flatbed models and the cut tab of cutting models. The image, colour and print
// tabs are built by their composed class names; a tab class that is not registered is left
// out. The group is the mediator between the window and its tabs.
class ConditionPropGroup : public AbMappablePanel, public IfConditionWindowColleague
{
public:
    static constexpr const char* TAB_PANE = "tp_______";
    static constexpr const char* TAB_HOT = "pl___c810";
    static constexpr const char* TAB_SPOOL = "pl___c847";
    static constexpr const char* TAB_IMAGE = "pl___t200";
    static constexpr const char* TAB_COLOR = "pl___t201";
    static constexpr const char* TAB_PRINT = "pl___t202";
    static constexpr const char* TAB_AREA = "pl___p500";
    static constexpr const char* TAB_CUT = "pl___t210";
    static constexpr const char* PTN_IMAGE = "{0}PropImagePanel";
    static constexpr const char* PTN_COLOR = "{0}{1}PropColorPanel";
    static constexpr const char* PTN_PRINT = "{0}{1}PropPrintPanel";

    // Simple class names of the tabs built by name (method's two-letter code, core descriptor).
    static QString getImagePanelName(qint32 method);
    static QString getColorPanelName(const QString& core, qint32 method);
    static QString getPrintPanelName(const QString& core, qint32 method);

    ConditionPropGroup(AbConditionWindow* window, const QString& name, AbEditableConditionControler* store,
                       qint32 method);
    ~ConditionPropGroup() override;

    // Every appliable tab gets the appliable flag, then every tab redisplays.
    void forceDisp() override;
    // The target of every tab (null for none).
    virtual void forceSetTarget(std::shared_ptr<PropCondition> condition);
    // Passed on to the window.
    virtual void reportHotFolderChanging(bool changing, QObject* source);
    // After a take or a spool update: every appliable tab gets the flag and the condition anew
    // and redisplays.
    virtual void reportParamChanged();
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // A condition selected whose device profile is installed for the method.
    bool isAppliable() const;

    AbConditionWindow* getWindow() const { return i_mdtrRoot; }
    AbEditableConditionControler* getConditionControler() const { return i_ctlrCnd; }
    qint32 getMethod() const { return i_idxMethod; }
    std::shared_ptr<PropCondition> getTarget() const { return i_propCnd; }
    std::shared_ptr<AbPropModel> getModelProperty() const { return i_propModel; }
    QTabWidget* getTabPane() const;
    PropHotPanel* getHotPanel() const { return i_pnlHot; }
    const QList<AbPropAppliablePanel*>& getAppliablePanels() const { return i_pnlApp_l; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _addTab(const QString& simpleName, const char* name);
    void _processTabChanged();

    AbConditionWindow* i_mdtrRoot;
    AbEditableConditionControler* i_ctlrCnd;
    qint32 i_idxMethod;
    std::shared_ptr<PropCondition> i_propCnd;
    PropHotPanel* i_pnlHot = nullptr;
    std::shared_ptr<AbPropModel> i_propModel;
    cmn::StoppableTabbedPane* i_tabPane = nullptr;
    QList<AbPropAppliablePanel*> i_pnlApp_l;
};

} // namespace rip
