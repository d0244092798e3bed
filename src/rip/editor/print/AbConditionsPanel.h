#pragma once

#include "rip/editor/IfConditionsTab.h"
#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QMutex>
#include <QPointer>

#include <memory>

class QSplitter;

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbDeviceProfileControler;
class AbJobEditor;
class AbProfileInfoPanel;
class AbProfileTabler;
class CalibrationPanel;
class DeviceAdjustPanel;
class DeviceProfilePanel;
class IfConditionColleague;
class IfDeviceProfileRelatedColleague;
class XmlPrint;

// The print-settings tab of the job editor ("pl___t202"): the device profile table above, the
// panels of the print mode, profile information, device adjustment and calibration (and, for
// RIP separation, the AM screen) as tabs below. It hands the editor's target and redraw
// requests down to its panels in the order they were made and passes profile, margin and
// special-colour-set changes up to the editor.
class AbConditionsPanel : public AbTabablePanel,
                          public IfJobEditorColleague,
                          public IfPropertyManagedColleague,
                          public IfConditionsTab
{
public:
    static constexpr const char* TAB_TOP = "tp______t";
    static constexpr const char* TAB_BTM = "tp______b";
    static constexpr const char* SPL_VERT = "pp______v";
    static constexpr const char* PNL_PROF = "pl___c201";
    static constexpr const char* PNL_MODE = "pl___p000";
    static constexpr const char* PNL_INFO = "pl___p407";
    static constexpr const char* PNL_DEV = "pl___p400";
    static constexpr const char* PNL_CALIB = "pl___c222";
    static constexpr int DEFAULT_SPLIT = 300;

    ~AbConditionsPanel() override;

    // --- the editor's requests
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;
    void forcePropertyUpdate() override;
    void forcePropertyDispose() override;

    // --- the panels' reports
    void reportProfileChanged();
    void reportPrintMarginChanged();
    void reportSpecialColorsetChanged();

    void loadProperty() override;
    void updateProperty() override;

    AbJobEditor* getEditor() const { return i_mdtrRoot; }
    std::shared_ptr<XmlPrint> getTarget() const { return i_prmPrint; }
    // The device profile controller of the editor's printer and method; null without one.
    AbDeviceProfileControler* getProfileControler() const;
    qint32 getMethod() const { return i_idxMethod; }
    cmn::StoppableTabbedPane* getLowerPane() const { return i_tabBtm; }
    QSplitter* getSplitPane() const { return i_splVert; }
    DeviceProfilePanel* getProfilePanel() const { return i_pnlProf; }
    AbProfileTabler* getProfileTabler() const { return i_tbrProf.get(); }
    CalibrationPanel* getCalibrationPanel() const { return i_pnlCarib; }
    DeviceAdjustPanel* getDeviceAdjustPanel() const { return i_pnlDev; }
    QList<IfConditionColleague*> getColleagues() const;
    QList<IfDeviceProfileRelatedColleague*> getDeviceProfileRelatedColleagues() const;

protected:
    AbConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 method);
    // The second phase of construction, run by the concrete class: build, then the table.
    void _init();

    void _addColleague(IfConditionColleague* colleague);
    void _addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    void _removeColleague(IfConditionColleague* colleague);
    void _removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    // A panel in both lists.
    void _addBoth(QWidget* panel);
    virtual void _buildTable() = 0;
    // The method's panels of the lower pane, in tab order.
    virtual void _createLowerPanels() = 0;
    // Shows the calibration tab exactly when the document's profile has calibrations; with
    // full, it is then also handed the target and redrawn.
    virtual void _dispCalibration(bool full);
    // The print-mode panel and the profile information of the method.
    void _createModeAndInfoPanels(bool color);
    // The device-adjustment panel, made only when the model can adjust devices.
    void _createDeviceAdjustPanel();
    void _createCalibrationPanel();

    void _createComponents() override;
    void _layoutComponents() override;

    AbJobEditor* i_mdtrRoot;
    mutable QMutex i_lockClg;
    QList<IfConditionColleague*> i_clgThis_l;
    QList<IfDeviceProfileRelatedColleague*> i_clgProfRel_l;
    std::unique_ptr<AbProfileTabler> i_tbrProf;
    DeviceProfilePanel* i_pnlProf = nullptr;
    QWidget* i_pnlMode = nullptr;
    AbProfileInfoPanel* i_pnlInfo = nullptr;
    DeviceAdjustPanel* i_pnlDev = nullptr;
    CalibrationPanel* i_pnlCarib = nullptr;
    std::shared_ptr<XmlPrint> i_prmPrint;
    qint32 i_idxMethod;
    cmn::StoppableTabbedPane* i_tabTop = nullptr;
    cmn::StoppableTabbedPane* i_tabBtm = nullptr;
    QSplitter* i_splVert = nullptr;
};

// The colour method's tab.
class ClConditionsPanel final : public AbConditionsPanel
{
public:
    ClConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 mode);

protected:
    void _buildTable() override;
    void _createLowerPanels() override;
};

// What the separation methods' tabs share: the separation profile table.
class AbSpConditionsPanel : public AbConditionsPanel
{
protected:
    using AbConditionsPanel::AbConditionsPanel;
    void _buildTable() override;
};

// Application separation.
class ApConditionsPanel final : public AbSpConditionsPanel
{
public:
    ApConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 mode);

protected:
    void _createLowerPanels() override;
};

class RpAmScreenPanel;

// RIP separation: the AM screen follows the profile information.
class RpConditionsPanel final : public AbSpConditionsPanel
{
public:
    static constexpr const char* PNL_SCREEN = "pl___t207";

    RpConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 mode);
    RpAmScreenPanel* getScreenPanel() const { return i_pnlScreen; }

protected:
    void _createLowerPanels() override;

private:
    RpAmScreenPanel* i_pnlScreen = nullptr;
};

} // namespace rip
