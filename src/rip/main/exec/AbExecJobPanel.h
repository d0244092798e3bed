#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/ui/AbTabablePanel.h"

#include <QPointer>

class QSplitter;

namespace cmn {
class TablePane;
}

namespace rip {

class AbMainWindow;

// A printer's execution tab: the printer's queued and running jobs in its table, carrying the
// main window's execution pop-up menu, and beside it the progress view of the job chosen in
// the table.
class AbExecJobPanel : public AbTabablePanel, public cmn::IfTableOwner
{
public:
    static constexpr const char* TBL_EXEC = "tl_______";

    AbExecJobPanel(AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo);

    int getPrinterNo() const { return i_nmPrn; }
    QTableView* getTable() override;

    // Shows a job's progress view (the panel does not own it); null clears.
    virtual void setProgressView(QWidget* view);
    virtual void clearProgressView();
    QWidget* getProgressView() const { return i_pnlView.data(); }
    // The tab shows the number of the printer's jobs again.
    virtual void forceUpdateJobCount() = 0;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    AbMainWindow* i_mdtrRoot;
    const int i_nmPrn;
    cmn::TablePane* i_tblExec = nullptr;
    QSplitter* i_splView = nullptr;
    QPointer<QWidget> i_pnlView;
};

} // namespace rip
