#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/main/list/JobListDropTargetAdapter.h"
#include "rip/main/table/JobTableRows.h"
#include "rip/ui/AbTabablePanel.h"

#include <QMap>

#include <functional>

class QLabel;

namespace cmn {
class NumberTextField;
class StoppableComboBox;
class StoppableSlider;
class TablePane;
}

namespace rip {

class AbJobTabler;
class AbMainWindow;
class HotStatPanel;

// The job list tab: the jobs of one method at a time in the job-list table, the method
// choice, the number of jobs shown, the hot-folder switch and the row-height slider. A click
// on a row marks its layout group, a click on a column header sorts the list (the selected
// jobs stay selected, a pending copies edit is committed first), a double click opens the
// job in the editor; files dropped on the tab are opened as print jobs or restored from job
// archives.
class AbJobListPanel : public AbTabablePanel, public cmn::IfTableOwner
{
public:
    static constexpr const char* PNL_LIST = "pl____lst";
    static constexpr const char* LBL_MTHD = "lb___c205";
    static constexpr const char* CMB_MTHD = "mx002____";
    static constexpr const char* NUM_JOB = "xf____job";
    static constexpr const char* UNT_JOB = "lb___u151";
    static constexpr const char* PNL_HOT = "pl____hot";
    static constexpr const char* TBL_JOBS = "tl_______";
    static constexpr const char* SDR_LIST = "sd000____";
    static constexpr int DEFAULT_ROW_H = 10;
    // The job edit action a double click on a row forces.
    static constexpr const char* ACT_EDIT = "ac006o129";

    static int rowHeightOf(int sliderValue) { return JobTableRows::rowHeightOf(sliderValue); }

    AbJobListPanel(AbMainWindow* root, const QString& name, QTabWidget* tab);
    ~AbJobListPanel() override;

    // The tabler whose list models the table shows (set by the main window once it exists).
    void setTabler(AbJobTabler* tabler) { i_tbrJob = tabler; }
    AbJobTabler* getTabler() const { return i_tbrJob; }
    // What a drop of print files and of job archives starts (the input-file dialog and the
    // restore dialog of the intake).
    void setDropSteps(JobListDropTargetAdapter::FilesStep open, JobListDropTargetAdapter::FilesStep restore);
    // What a double click on a row runs (the job edit action).
    void setRowAction(std::function<void()> action) { i_fnRowAction = std::move(action); }

    // Fills the method choice (once the tabler exists).
    virtual void forceInitTable();
    virtual void forceInitDropTarget();
    virtual int getMethod() const { return i_idxMethod; }
    QTableView* getTable() override;
    // The job count shows the rows of the shown method's list, whichever tab is active.
    virtual void updateJobCount();
    // The hot-folder switch shows whether the folders are watched.
    void updateHotState();
    // The number shown as the job count.
    int getShownJobCount() const;
    JobListDropTargetAdapter* getDropAdapter() const { return i_dropThis; }

    // A click on the header over the model column: commits a pending copies edit, sorts, keeps
    // the selected jobs selected.
    void sortByColumn(int column);

    void loadProperty() override;
    void updateProperty() override;
    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    // What File > Open and File > Restore do, with the dropped files preselected.
    void _processFileOpen(const QStringList& files);
    void _processJobRestore(const QStringList& files);

    AbMainWindow* i_mdtrRoot;
    AbJobTabler* i_tbrJob = nullptr;
    QMap<QString, int> i_lstMethod_m;
    int i_idxMethod = 0;
    QWidget* i_pnlList = nullptr;
    QLabel* i_lblMthd = nullptr;
    cmn::StoppableComboBox* i_cmbMthd = nullptr;
    cmn::NumberTextField* i_numJob = nullptr;
    QLabel* i_untJob = nullptr;
    HotStatPanel* i_pnlHot = nullptr;
    cmn::TablePane* i_tblJobs = nullptr;
    cmn::StoppableSlider* i_sdrList = nullptr;
    JobListDropTargetAdapter* i_dropThis = nullptr;
    JobListDropTargetAdapter::FilesStep i_fnOpen;
    JobListDropTargetAdapter::FilesStep i_fnRestore;
    std::function<void()> i_fnRowAction;
};

} // namespace rip
