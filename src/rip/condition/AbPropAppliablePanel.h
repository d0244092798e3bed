#pragma once

#include "rip/condition/IfConditionWindowColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>

#include <functional>
#include <memory>

class QGridLayout;
class QScrollArea;
class QTabWidget;

namespace rip {

class AbColorAdjustControler;
class AbDeviceProfileControler;
class AbEditableConditionControler;
class AbPropModel;
class AbPropertyInfoPanel;
class AbXmlArea;
class ConditionPropGroup;
class IfConditionEditor;
class PropCondition;
class XmlEdit;
class XmlPrint;
class XmlSpool;

// The base of the condition window's tabs that show a condition's settings in read-only
// information panels and carry settings between the condition and the jobs of the job editor.
//
// Built in two phases: the constructor adds the tab to its pane and looks up the controllers;
// init() (which the tab factory calls) builds the components, then runs the enabling step and
// the display once. The base makes the scroll pane "sp_______" with its view "pl____all"; a
// subclass adds its information panels there with _addInfoPanel (one row each, a filler row
// below them) and places the scroll pane and its own buttons in _layoutComponents.
//
// Enabling: every button of the tab follows "a condition selected and no hot-folder change
// running"; then _setApplyEnabled(appliable) sets the apply buttons by the appliable flag alone
// (a condition selected whose device profile is installed).
class AbPropAppliablePanel : public AbTabablePanel, public IfConditionWindowColleague
{
public:
    static constexpr const char* SCP_INFO = "sp_______";
    static constexpr const char* PNL_INFO = "pl____all";
    // Message of a take whose documents could not be saved (with the file's path).
    static constexpr const char* MSG_SAVE = "EJ1_FLE001_SAVE";

    // The tabs built by name: "zorvik.rip.condition." and the simple class name, with the
    // constructor (group, component name, tab pane, store).
    static constexpr const char* PTN_TAB = "zorvik.rip.condition.{0}";
    using TabFactory =
        std::function<AbPropAppliablePanel*(ConditionPropGroup*, QString, QTabWidget*, AbEditableConditionControler*)>;
    static QString getTabClassName(const QString& simpleName);
    // Registers a tab class under its simple name: made with new and init()ed.
    template <class T>
    static void registerTab(const QString& simpleName)
    {
        registerTab(simpleName, [](ConditionPropGroup* g, QString n, QTabWidget* p, AbEditableConditionControler* s)
                                    -> AbPropAppliablePanel* { return new T(g, n, p, s); });
    }
    static void registerTab(const QString& simpleName, TabFactory make);
    static bool isTabRegistered(const QString& simpleName);
    // Builds and init()s the tab of that simple name; raises what the registry or the tab raises.
    static AbPropAppliablePanel* createTab(const QString& simpleName, ConditionPropGroup* group, const QString& name,
                                           QTabWidget* pane, AbEditableConditionControler* store);

    AbPropAppliablePanel(ConditionPropGroup* group, const QString& name, QTabWidget* pane,
                         AbEditableConditionControler* store);
    ~AbPropAppliablePanel() override;

    // The second phase: components, then the enabling step and the display.
    void init();

    // Only records the flag; nothing is redisplayed.
    virtual void forceApplyEnabled(bool appliable);
    // Enabling step, then _dispProperty.
    void forceDisp() override;
    // The condition (null for none): every information panel is cleared and then gets the
    // condition's document of its kind (null without a condition).
    virtual void forceSetTarget(std::shared_ptr<PropCondition> condition);

    bool isAppliable() const { return i_bAppliable; }
    std::shared_ptr<PropCondition> getTarget() const { return i_propCnd; }
    QScrollArea* getScrollPane() const { return i_scpInfo; }
    QWidget* getInfoView() const { return i_pnlInfo; }
    // The information panels in the order they were added.
    const QList<AbPropertyInfoPanel*>& getInfoPanels() const { return i_pnlInfo_l; }

protected:
    // Every information panel shows its documents when the flag is set and is cleared else.
    virtual void _dispProperty();
    // Hook: enables the subclass's apply buttons.
    virtual void _setApplyEnabled(bool enabled);
    // The enabling step.
    virtual void _setEnabled();

    void _buildPanel() override;
    void _createComponents() override;

    // Adds an information panel as the next row of "pl____all" and registers it.
    void _addInfoPanel(AbPropertyInfoPanel* panel);
    // The buttons of the tab: every registered button, radio buttons included.
    QList<QWidget*> _getButtons() const;

    // A take works on fresh copies of the condition's documents: the copy is saved into the
    // condition folder first and put in place of the cached document only when that save
    // worked; a failed save shows the save error and leaves the condition as saved.
    template <class D>
    static std::shared_ptr<D> _fresh(const std::shared_ptr<D>& doc);
    bool _putEditParam(const std::shared_ptr<XmlEdit>& fresh);
    bool _putPrintParam(const std::shared_ptr<XmlPrint>& fresh);
    bool _putAreaParam(const std::shared_ptr<AbXmlArea>& fresh);
    bool _putSpoolInfo(const std::shared_ptr<XmlSpool>& fresh);

    ConditionPropGroup* i_mdtrGrp;
    AbEditableConditionControler* i_ctlrCnd;
    std::shared_ptr<PropCondition> i_propCnd;
    AbDeviceProfileControler* i_ctlrProf = nullptr;
    AbColorAdjustControler* i_ctlrAdj = nullptr;
    // The open job editor as the tabs reach it (the "no editor open" default without one).
    IfConditionEditor* i_ctlrEdtr = nullptr;
    std::shared_ptr<AbPropModel> i_propModel;
    bool i_bAppliable = false;

    QScrollArea* i_scpInfo = nullptr;
    QWidget* i_pnlInfo = nullptr;
    QGridLayout* i_grdInfo = nullptr;
    QList<AbPropertyInfoPanel*> i_pnlInfo_l;

private:
    bool _put(const QString& fileName, bool saved);
};

template <class D>
std::shared_ptr<D> AbPropAppliablePanel::_fresh(const std::shared_ptr<D>& doc)
{
    if (!doc)
        return nullptr;
    return std::dynamic_pointer_cast<D>(doc->clone());
}

} // namespace rip
