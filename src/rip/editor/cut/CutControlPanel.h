#pragma once

#include "rip/editor/IfCutControlTab.h"
#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/ui/AbTabablePanel.h"

class QSplitter;

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbJobEditor;
class CutControlListPanel;
class CutLinePanel;
class CutSetupPanel;

// The cut tab of the job editor ("pl___t210"): the job thumbnails at the left, the cut-line and
// cut-setup pages at the right. It edits one job at a time, the one selected in the thumbnails,
// and broadcasts that job's edit document and the layout's print document to its pages.
class CutControlPanel final : public AbTabablePanel,
                              public IfJobEditorColleague,
                              public IfPropertyManagedColleague,
                              public IfCutControlTab
{
public:
    static constexpr const char* SPL_HORI = "pp______h";
    static constexpr const char* TAB_FUNC = "tp______f";
    static constexpr const char* PNL_CUT_LINE = "pl___p700";
    static constexpr const char* PNL_CUT_SETUP = "pl___p701";
    static constexpr const char* KEY_SPLIT = "CutSplitH";
    static constexpr int DEFAULT_SPLIT = 100;

    // The edit mode is not used by the tab.
    CutControlPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

    // Registers the tab under its class name for the editor families.
    static void registerClass();

    using AbTabablePanel::update;
    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) override;
    EditJobLister::Job forceGetEditingJob() const override { return i_strctJob; }
    void forceDisp() override;
    void forcePropertyUpdate() override;
    void forcePropertyDispose() override;
    void loadProperty() override;
    void updateProperty() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The thumbnail list picked another job.
    void reportSelectionChanged(const EditJobLister::Job& job);

    AbJobEditor* getEditor() const { return i_mdtrRoot; }
    // Whether the tab may display its job: it is shown in its editor (the controller learns of
    // the editor only once its window is built, so its own window is what counts).
    bool isEditorOpen() const;
    CutControlListPanel* getThumbnailPanel() const { return i_pnlThumbnail; }
    CutLinePanel* getCutLinePanel() const { return i_pnlCutLine; }
    CutSetupPanel* getCutSetupPanel() const { return i_pnlCutSetup; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void showEvent(QShowEvent* event) override;

private:
    void _setTarget();
    void _disp();

    AbJobEditor* i_mdtrRoot;
    EditJobLister::Jobs i_jobEdit_l;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister::Job i_strctJob;
    CutControlListPanel* i_pnlThumbnail = nullptr;
    CutLinePanel* i_pnlCutLine = nullptr;
    CutSetupPanel* i_pnlCutSetup = nullptr;
    QSplitter* i_splHori = nullptr;
    cmn::StoppableTabbedPane* i_tabFunc = nullptr;
    bool i_bShown = false;
};

} // namespace rip
