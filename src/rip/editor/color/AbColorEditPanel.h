#pragma once

#include "rip/editor/EditJobLister.h"
#include "rip/editor/IfColorEditTab.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QRecursiveMutex>

#include <optional>

class QSplitter;

namespace cmn {
class NameItem;
class StoppableTabbedPane;
}

namespace rip {

class AbColorAdjustControler;
class AbColorAdjustPanel;
class AbColorEditListPanel;
class AbDeviceProfileControler;
class AbJobEditor;
class AbPropModel;
class IfColorEditColleague;
class IfColorReplaceSubTab;
class SpecialColorAdjustControler;
class SpecialColorAdjustPanel;
class XmlEdit;

// The colour tab of the job editor: the list of the edited jobs (or pages, or plates) beside the
// colour sub-tabs, and the mediator between the editor and them. It hands the shown job's edit
// parameters and the layout's print parameters to every sub-tab and repairs the colour
// settings of the edited jobs when the device profile or the special ink set changes.
class AbColorEditPanel : public AbTabablePanel,
                         public IfJobEditorColleague,
                         public IfDeviceProfileRelatedColleague,
                         public IfSpecialColorsetRelatedColleague,
                         public IfPropertyManagedColleague,
                         public IfColorEditTab {
public:
    static constexpr const char* SPL_HORI = "pp______h";
    static constexpr const char* TAB_FUNC = "tp______f";
    static constexpr const char* PNL_ADJ = "pl___p100";

    AbColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    EditJobLister::Job forceGetEditingJob() const override { return i_strctJob; }
    void forcePropertyDispose() override;
    void forcePropertyUpdate() override;
    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;
    virtual void reportSelectionChanged(const EditJobLister::Job& job);
    virtual void reportSelectedPageChanged(int page);

    void loadProperty() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;
    void updateProperty() override;

    AbColorEditListPanel* getListPanel() const { return i_pnlThumbnail; }
    // The colleague lists, in the order they are told.
    QList<IfColorEditColleague*> getColleagues() const;
    QList<IfDeviceProfileRelatedColleague*> getProfileColleagues() const;
    AbColorAdjustPanel* getAdjustPanel() const { return i_pnlAdj; }
    cmn::StoppableTabbedPane* getSubTabs() const;
    qint32 getEditMode() const { return i_iEditMode; }
    int getSelectedPage() const { return i_iSelectedPage; }

    // Clear inks of a special ink set.
    static constexpr qint32 CLEAR = 136;
    static constexpr qint32 CLEAR2 = 137;
    static bool isClear(const std::shared_ptr<cmn::NameItem>& item);

protected:
    virtual void _addColleague(IfColorEditColleague* colleague);
    virtual void _addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    virtual void _disp();
    virtual void _removeColleague(IfColorEditColleague* colleague);
    virtual void _removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    virtual void _setTarget();

    void _createComponents() override;
    void _layoutComponents() override;
    // A sub-tab made in the sub-tab pane: mapped and registered with the lists it belongs to.
    void _addSubTab(AbTabablePanel* panel, bool profileColleague);
    // The list: built in place of the split's left side and registered as colour colleague.
    void _setListPanel(AbColorEditListPanel* list);
    QSplitter* _splitter() const;
    EditJobLister::Jobs _getAllJobs() const { return i_jobEdit_l; }

    AbJobEditor* i_mdtrRoot;
    EditJobLister::Jobs i_jobEdit_l;
    QList<IfColorEditColleague*> i_clgThis_l;
    QList<IfDeviceProfileRelatedColleague*> i_clgProf_l;
    mutable QRecursiveMutex i_lock;
    qint32 i_iEditMode;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister::Job i_strctJob;
    AbColorEditListPanel* i_pnlThumbnail = nullptr;
    AbColorAdjustPanel* i_pnlAdj = nullptr;
    int i_iSelectedPage = 1;
};

// The stores a colour-method tab and its sub-tabs work on; where one is not given, the editor
// controller's. The model's colour replacement decides whether the replacement and
// special-colour sub-tabs exist.
struct ColorTabStores {
    AbDeviceProfileControler* profiles = nullptr;
    AbColorAdjustControler* adjust = nullptr;
    SpecialColorAdjustControler* special = nullptr;
    std::shared_ptr<AbPropModel> model;
    std::optional<bool> replaceable;
};

// The colour method's tab: matching, adjustment, and on a model with colour replacement the
// replacement and special-colour sub-tabs; the adjustment ones hidden for discharge profiles.
class AbClColorEditPanel : public AbColorEditPanel {
public:
    static constexpr const char* PNL_MATCH = "pl___p101";
    static constexpr const char* PNL_REP = "pl___r000";
    static constexpr const char* PNL_SPECIAL = "pl___p600";
    static constexpr const char* INK_TYPE_CODE = "InkTypeCode";

    AbClColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode,
                       const ColorTabStores& stores = {});

    void forceDeviceProfileChanged() override;
    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;

    void forceDisp() override;

    bool _IsContainClear() const;
    bool _IsOnlyClear() const;
    // A colour-replacement set was removed: the edited jobs that used it lose it.
    virtual void reportRemoveColorReplaceProperty(const QString& name);
    // From the matching sub-tab: forwarded to the replacement sub-tab.
    virtual void reportRenderingModeChanged();
    // From the special-colour sub-tab: the composition switch changed.
    virtual void reportSpecialColorCompositionChanged();

    // The replacement and special-colour sub-tabs; null on a model without colour replacement
    // (or, for the replacement sub-tab, while none is registered).
    AbTabablePanel* getReplacePanel() const { return i_pnlRep; }
    SpecialColorAdjustPanel* getSpecialPanel() const { return i_pnlSpecial; }

    // The repair of a special ink set change on the jobs' edit parameters and the print
    // parameters: the special ink set's items, and whether one is chosen at all.
    static void repairSpecialColorset(const QList<std::shared_ptr<cmn::NameItem>>& items, bool chosen,
                                      const QList<std::shared_ptr<XmlEdit>>& edits, XmlPrint& print);

protected:
    virtual void _checkSpecialColorset();
    // Fits the colour settings of every edited job and the print parameters to the special ink
    // set now chosen.
    virtual void _checkSpecialColorsetParam();
    void _createComponents() override;
    void _setTarget() override;

    IfColorReplaceSubTab* _replaceSubTab() const;
    bool _isColorReplaceable() const;

    AbTabablePanel* i_pnlRep = nullptr;
    SpecialColorAdjustPanel* i_pnlSpecial = nullptr;

private:
    void _checkDischargeProfile();
    void _checkSpecialColorOrder();
    void _initReplaceFile();

    AbDeviceProfileControler* i_ctlrProf;
    ColorTabStores i_stores;
};

class ClJobsColorEditPanel final : public AbClColorEditPanel {
public:
    ClJobsColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode,
                         const ColorTabStores& stores = {});

protected:
    void _createComponents() override;
};

class ClPagesColorEditPanel final : public AbClColorEditPanel {
public:
    ClPagesColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode,
                          const ColorTabStores& stores = {});

    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) override;
    void reportSelectedPageChanged(int page) override;

protected:
    void _createComponents() override;
};

// The separation methods' tab: the colour adjustment sub-tab alone.
class AbSpColorEditPanel : public AbColorEditPanel {
public:
    using AbColorEditPanel::AbColorEditPanel;

    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) override;

protected:
    void _createComponents() override;
};

class ApColorEditPanel final : public AbSpColorEditPanel {
public:
    ApColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

protected:
    void _createComponents() override;
};

class RpColorEditPanel final : public AbSpColorEditPanel {
public:
    RpColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

protected:
    void _createComponents() override;
};

} // namespace rip
