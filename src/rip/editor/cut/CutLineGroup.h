#pragma once

#include "rip/editor/EditJobLister.h"
#include "rip/editor/cut/CutLineRules.h"
#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <functional>
#include <memory>

class QSplitter;
class QThreadPool;

namespace rip {

class BmfIo;
class CutLineInfoPanel;
class CutLinePanel;
class CutLinePreviewPanel;
class CutLineSetupPanel;
class CutLineTablePanel;
class CutLineTabler;
class JobDir;
class PropCut;

// The cut-line group of the cut tab: reads which spot colours the job's first page uses, lists
// the cut-line colours in the table, shows the selected one in the information and setup boxes
// and blinking in the preview, and chooses the cut set's mode.
//
// Reading the page and refilling the table run one after the other on one worker of the group;
// the GUI thread never waits for it. While work is in flight the editor is disabled and shows
// its progress; it is enabled again when the last piece ends, failed or not. Results come back
// whole by a queued call; a page read for a job that is no longer the edited one is dropped.
class CutLineGroup final : public AbMappablePanel, public IfCutControlColleague
{
public:
    static constexpr const char* RDO_MODE_PLOTTER = CutLineRules::RDO_MODE_PLOTTER;
    static constexpr const char* RDO_MODE_TOOL = CutLineRules::RDO_MODE_TOOL;
    static constexpr const char* RDO_MODE_CONDITION = CutLineRules::RDO_MODE_CONDITION;
    static constexpr const char* RDO_MODE_DUMMY = CutLineRules::RDO_MODE_DUMMY;
    static constexpr const char* PNL_INFO = "pl___w800";
    static constexpr const char* PNL_SETUP = "pl___o044";
    static constexpr const char* PNL_TABLE = "pl______t";
    static constexpr const char* PNL_PREVIEW = "pl____prv";
    static constexpr const char* SPL_TABLE = "pp______t";
    static constexpr const char* SPL_PREV = "pp______p";
    static constexpr const char* BTN_UPDT = "bt512o021";
    static constexpr const char* KEY_SPLIT_TABLE = "CutLineSplitTable";
    static constexpr const char* KEY_SPLIT_PREVIEW = "CutLineSplitPreview";
    static constexpr int DEFAULT_SPLIT_TABLE = 200;
    static constexpr int DEFAULT_SPLIT_PREVIEW = 425;
    static constexpr const char* MSG_READ_FAILED = "EJ2_CUT005_CUT_COLOR_READ";

    // Reads a page's spot colours: names and KCMY values by spot index. The default reads the
    // job folder's pixel file.
    using ColorReader = std::function<void(JobDir& job, int page, CutLineRules::Names& names,
                                           CutLineRules::Values& values, std::shared_ptr<BmfIo>& reader)>;

    CutLineGroup(CutLinePanel* mediator, const QString& name);
    ~CutLineGroup() override;

    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSetEditJob(const EditJobLister::Job& job);
    void forceDisp() override;
    void forceSetProperty(const std::shared_ptr<PropCut>& set);
    void forceReflectProperty(const std::shared_ptr<PropCut>&) {}
    void forceCutLineDataClear();

    void reportSelecteCutLineInfo() {}
    void reportSelecteCutLineInfoChanged(std::optional<qint32> spot);
    void reportCancelSetup();
    void reportChangeDisplayMode(int mode);
    void reportCutLineDataUpdate(std::optional<qint32> spot);

    void loadProperty() override;
    void updateProperty() override;
    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The reader groups made from now on use; an empty one restores the pixel-file reader.
    static void setDefaultColorReader(ColorReader reader);
    // True while work of the worker is in flight.
    bool isBusy() const { return i_nBusy > 0; }
    std::optional<qint32> getSelectedSpot() const { return i_idxSpot; }
    const CutLineRules::Values& getValues() const { return i_vlSpot_m; }
    std::shared_ptr<PropCut> getProperty() const { return i_propCut; }
    CutLineTabler* getTabler() const { return i_tbrCut.get(); }
    CutLineTablePanel* getTablePanel() const { return i_pnlTable; }
    CutLineSetupPanel* getSetupPanel() const { return i_pnlSetup; }
    CutLineInfoPanel* getInfoPanel() const { return i_pnlInfo; }
    CutLinePreviewPanel* getPreview() const { return i_pnlPreview; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    using Step = std::function<void()>;
    // Runs the work on the worker and its answer on the GUI thread, with the editor disabled
    // in between.
    void _runSerial(std::function<Step()> work);
    void _beginBusy();
    void _endBusy();
    void _readColors();
    void _setCutLineJobImage(std::optional<qint32> spot);
    void _disp();
    void _setEnabled();

    std::shared_ptr<XmlPrint> i_prmPrint;
    CutLinePanel* i_mdtrCut;
    CutLineRules::Values i_vlSpot_m;
    bool i_bValues = false;
    EditJobLister::Job i_strctJob;
    int i_iSelectedPage = 1;
    std::shared_ptr<PropCut> i_propCut;
    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<BmfIo> i_ioBmf;
    bool i_bRead = false;
    std::optional<qint32> i_idxSpot;
    CutLineInfoPanel* i_pnlInfo = nullptr;
    CutLineSetupPanel* i_pnlSetup = nullptr;
    CutLineTablePanel* i_pnlTable = nullptr;
    CutLinePreviewPanel* i_pnlPreview = nullptr;
    std::unique_ptr<CutLineTabler> i_tbrCut;
    QSplitter* i_splTable = nullptr;
    QSplitter* i_splPrev = nullptr;
    QThreadPool* i_poolWork = nullptr;
    int i_nBusy = 0;
    ColorReader i_fnReader;
};

} // namespace rip
