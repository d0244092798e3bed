#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/ui/AbTabablePanel.h"

class QLabel;

namespace cmn {
class TablePane;
}

namespace rip {

class AbMainWindow;

// The job list tab, the first tab of the main window: the jobs of one job method at a time in
// the job-list table "tl_______", which carries the main window's list pop-up menu.
class AbJobListPanel : public AbTabablePanel, public cmn::IfTableOwner
{
public:
    static constexpr const char* PNL_LIST = "pl____lst";
    static constexpr const char* TBL_JOBS = "tl_______";

    AbJobListPanel(AbMainWindow* root, const QString& name, QTabWidget* tab);

    // Called by the main window once the job tabler exists.
    virtual void forceInitTable();
    virtual void forceInitDropTarget();
    // The job method whose list is shown (the current-mode setting "Method" at first).
    virtual int getMethod() const { return i_idxMethod; }
    QTableView* getTable() override;
    virtual void updateJobCount();

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    AbMainWindow* i_mdtrRoot;
    int i_idxMethod = 0;
    cmn::TablePane* i_tblJobs = nullptr;
};

} // namespace rip
