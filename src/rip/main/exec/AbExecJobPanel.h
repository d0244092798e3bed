#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/main/table/JobTableRows.h"
#include "rip/ui/AbTabablePanel.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <memory>

class QMenu;
class QScrollArea;
class QSplitter;
class QTableView;

namespace cmn {
class StoppableSlider;
class TablePane;
}

namespace rip {

class AbMainWindow;
class AbPrnStatControler;
class PrinterEnv;
class ProgressView;
class ProgressViewModel;

// A printer's execution tab: its execution table (the jobs queued or running on the printer,
// filled by the job tabler), a slider for the table's row height, and below them the progress
// view of the job chosen in the table.
//
// The tab shows one progress view at a time; the view is made on the GUI thread for the job
// structure's progress model and goes when another job is shown or the view is cleared.
class AbExecJobPanel : public AbTabablePanel, public cmn::IfTableOwner
{
public:
    static constexpr const char* PNL_EXEC = "pl______1";
    static constexpr const char* TBL_EXEC = "tl_______";
    static constexpr const char* SDR_LIST = "sd000____";
    static constexpr const char* SPN_PRGS = "sp_______";
    static constexpr const char* SPL_VERT = "pp______v";
    static constexpr const char* SPL_HORI = "pp______h";
    // The job property action a double click on a row forces.
    static constexpr const char* ACT_PROPERTY = "ac005o122";
    static constexpr int DEFAULT_SPLIT_V = 300;
    static constexpr int DEFAULT_ROW_H = 10;

    // The row height of a slider value: 3 × value + 12 pixels.
    static int rowHeightOf(int sliderValue) { return JobTableRows::rowHeightOf(sliderValue); }

    AbExecJobPanel(AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo);

    int getPrinterNo() const { return i_nmPrn; }
    int getTabIndex() const { return i_idxTab; }
    QTableView* getTable() override;
    // Shows the progress view of the job structure registered under the key; a key without a
    // running structure leaves the view as it is.
    virtual void setProgressView(const QDateTime& key);
    // Shows a view the caller made (the panel takes it over).
    virtual void setProgressView(QWidget* view);
    virtual void clearProgressView();
    QWidget* getProgressView() const;
    // The model of the view shown, null when none.
    std::shared_ptr<ProgressViewModel> getShownModel() const;

    // The pop-up menu of the table (the main window's execution pop-up).
    void setPopupMenu(QMenu* menu) { i_mnuPopup = menu; }
    // What a double click on a row runs (the job property action).
    void setRowAction(std::function<void()> action) { i_fnRowAction = std::move(action); }

    // The tab shows the number of the printer's jobs again.
    virtual void forceUpdateJobCount() = 0;

    void loadProperty() override;
    void updateProperty() override;
    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _buildPanel() override;
    void _createComponents() override;
    void _layoutComponents() override;
    // The component placed above the progress view (the base: the table panel).
    virtual QWidget* _upperComponent();
    void _showRowView(int row);

    AbMainWindow* i_mdtrRoot;
    const int i_nmPrn;
    std::shared_ptr<PrinterEnv> i_envPrn;
    AbPrnStatControler* i_ctlrStat = nullptr;
    int i_idxTab = -1;
    QWidget* i_pnlExec = nullptr;
    cmn::TablePane* i_tblExec = nullptr;
    cmn::StoppableSlider* i_sdrList = nullptr;
    QScrollArea* i_spnPrgs = nullptr;
    QSplitter* i_splVert = nullptr;
    QMenu* i_mnuPopup = nullptr;
    std::function<void()> i_fnRowAction;
};

} // namespace rip
