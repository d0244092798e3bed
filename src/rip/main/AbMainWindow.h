#pragma once

#include "rip/ui/AbMappableFrame.h"

#include <QMap>
#include <QMutex>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTabWidget;

namespace cmn {
class GuidancePane;
class StoppableTabbedPane;
}

namespace rip {

class AbExecJobPanel;
class AbJobListPanel;
class AbJobTabler;
class IfJobTablerRoot;
class IfMainWindow;
class AbMainWindowActions;
class AbMainWindowMenus;
class AbModelControler;
class ActionMapper;
class CpuStatPanel;
class DiskStatPanel;
class HeapStatPanel;
class MainGuidancePanel;
class PhysicalMemoryStatPanel;
class VirtualMemoryStatPanel;

// The workstation's one top-level frame in normal mode: a strip with the statistic panels, the
// vendor logo and the emergency button; a vertical split with the tabbed pane (the job list tab
// first, then one execution tab per registered printer in printer-number order) above the
// guidance area; the progress bar across the bottom. The product variant supplies the actions,
// menus, tabler, tabs, title and icon.
//
// Built in two phases: construct, then build() (actions, menus, frame, title, then disabled
// while the tables are filled and the commands bound, registered as the program's main window,
// enabled again and the hot folders started). Closing the window runs the File exit command.
//
// Threads: widget work only on the GUI thread. The job pipeline calls the progress-bar
// operations, setProgressView, clearProgressView, reportExecJobCountChanged and
// activatePrinterPanel from its workers: they are handed to the GUI thread.
class AbMainWindow : public AbMappableFrame
{
public:
    static constexpr const char* TAB_LIST = "tp_______";
    static constexpr const char* PNL_LIST = "pl___t000";
    static constexpr const char* PNL_PRN = "pl____p{0,number,##00}";
    static constexpr const char* SPL_VERT = "pp_______";
    static constexpr const char* PRB_PROC = "pb000____";
    static constexpr const char* BTN_EMGN = "bt000o051";
    static constexpr const char* LBL_LOGO = "lb_______";
    static constexpr const char* PNL_DISK = "pn____dsk";
    static constexpr const char* PNL_HEAP = "pn____hep";
    static constexpr const char* PNL_PHYM = "pn____phy";
    static constexpr const char* PNL_VIRM = "pn____vir";
    static constexpr const char* PNL_CPU = "pn____cpu";
    static constexpr const char* PTN_TITLE_DOC = "{0}";
    static constexpr const char* PTN_TITLE = "{0}  [{1}]";
    // The emergency button takes no further click for this long after one.
    static constexpr int EMERGENCY_PAUSE_MSEC = 3000;

    explicit AbMainWindow(const QString& vendor);
    ~AbMainWindow() override;

    using AbMappableFrame::update;

    ActionMapper* getActionMapper() const;
    QMenu* getExecPopup() const;
    QMenu* getListPopup() const;
    cmn::GuidancePane* getGuidance() const;
    QTableView* getListTable() const;
    int getMethod() const;
    AbJobTabler* getTabler() const { return i_tbrJob.get(); }
    const QString& getVendor() const { return i_sVendor; }
    cmn::StoppableTabbedPane* getTabbedPane() const { return i_tabList; }
    QPushButton* getEmergencyButton() const { return i_btnEmgn; }

    DiskStatPanel* getDiskStatPanel() const { return i_pnlDisk; }
    HeapStatPanel* getHeapStatPanel() const { return i_pnlHeap; }
    PhysicalMemoryStatPanel* getPhysicalMemoryStatPanel() const { return i_pnlPhyMem; }
    VirtualMemoryStatPanel* getVirtualMemoryStatPanel() const { return i_pnlVirMem; }
    CpuStatPanel* getCpuStatPanel() const { return i_pnlCpu; }
    // The execution tab of a printer; null when it has none.
    AbExecJobPanel* getPrinterPanel(int printerNo) const;
    QList<int> getPrinterPanelNumbers() const;

    // Messages on the guidance area (showAdvice too; the kind decides sound and colour).
    void showError(const QString& text);
    void showWarning(const QString& text);
    void showInfo(const QString& text);
    void showQuietInfo(const QString& text);
    void showAdvice(const QString& text);

    // The progress bar (from any thread).
    int getProgress() const;
    bool isProgressIndeterminate() const;
    void startProgress();
    void stopProgress();
    void setProgress(int value);
    void clearProgress();

    // The execution tabs, by printer number (from any thread); a number without a tab is
    // passed over.
    void activatePrinterPanel(int printerNo);
    void setProgressView(int printerNo, QWidget* view);
    void clearProgressView(int printerNo);
    void reportExecJobCountChanged(int printerNo);
    void updateJobCount();

    // Called by the action set before every command but the exit: a pending number edit of
    // the job list is committed.
    virtual void reportActionStart();

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Stores the geometry and the split; the result of saving the settings file.
    bool updateProperty() override;

protected:
    virtual void _buildAction() = 0;
    virtual void _buildMenu() = 0;
    virtual void _buildTable() = 0;
    virtual void _clearGuidance();
    virtual AbExecJobPanel* _createPrinterPanel(int printerNo) = 0;
    virtual int _getPrinterKey(int printerNo) const { return printerNo; }
    virtual QString _getPrinterPanelDesc(int printerNo) const;
    virtual void _processEmergencyActionPerformed();
    virtual void _processTabChanged(QWidget* source);
    virtual void _registerPrinterPanel(int printerNo, AbExecJobPanel* panel);
    virtual void _setIcon() = 0;
    // The window title (the variant's; set right after the frame is built).
    virtual void _setTitle() = 0;

    void _addListeners() override;
    void _buildFrame() override;
    void _createComponents() override;
    void _layoutComponents() override;
    void _loadProperty() override;

    const QString i_sVendor;
    AbModelControler* i_ctlrModel;
    mutable QMutex i_lockPrn;
    QMap<int, QPointer<AbExecJobPanel>> i_pnlPrn_m;
    QMap<int, QTableView*> i_tblPrn_m;
    std::unique_ptr<AbMainWindowActions> i_actsThis;
    std::unique_ptr<AbMainWindowMenus> i_mnusThis;
    // What the tabler asks of the window; made before the tabler and kept as long.
    std::unique_ptr<IfJobTablerRoot> i_rootTbr;
    std::unique_ptr<AbJobTabler> i_tbrJob;
    // The window as workers reach it (MainWindow::getIfMainWindow) while it is the main window.
    std::unique_ptr<IfMainWindow> i_bridge;
    AbJobListPanel* i_pnlList = nullptr;
    MainGuidancePanel* i_pnlGuide = nullptr;
    DiskStatPanel* i_pnlDisk = nullptr;
    HeapStatPanel* i_pnlHeap = nullptr;
    PhysicalMemoryStatPanel* i_pnlPhyMem = nullptr;
    VirtualMemoryStatPanel* i_pnlVirMem = nullptr;
    CpuStatPanel* i_pnlCpu = nullptr;
    cmn::StoppableTabbedPane* i_tabList = nullptr;
    QSplitter* i_splVert = nullptr;
    QProgressBar* i_prbProc = nullptr;
    QPushButton* i_btnEmgn = nullptr;
    QLabel* i_lblLogo = nullptr;

private:
    // The last step of the construction: every hot folder is watched from now on, and its
    // messages go to the guidance line.
    void _startHotFolders();
    AbExecJobPanel* _getPrinterPanel(int printerNo) const;
    void _layoutStatusComponents(QWidget* panel);
    // Runs the step on the GUI thread (at once when already there).
    void _onGuiThread(std::function<void()> step);
    void _registerStatPanels();
    void _unregisterStatPanels();
};

} // namespace rip
