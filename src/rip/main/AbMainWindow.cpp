#include "rip/main/AbMainWindow.h"

#include "cmn/util/GuiThread.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/IfTableOwner.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/editor/IfEditorShell.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/MainWindow.h"
#include "rip/job/JobControler.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/AbMainWindowMenus.h"
#include "rip/main/EditorShell.h"
#include "rip/main/MainGuidancePanel.h"
#include "rip/main/MainWindowAdapter.h"
#include "rip/ui/ShellLayout.h"
#include "rip/main/exec/AbExecJobPanel.h"
#include "rip/main/list/AbJobListPanel.h"
#include "rip/main/stat/CpuStatPanel.h"
#include "rip/main/stat/DiskStatPanel.h"
#include "rip/main/stat/HeapStatPanel.h"
#include "rip/main/stat/PhysicalMemoryStatPanel.h"
#include "rip/main/stat/VirtualMemoryStatPanel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/MainWindowBridge.h"
#include "rip/dir/AbDirControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/CpuStatControler.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

// The window side of the end of the program (Epilogue).
class WindowControl final : public Epilogue::IfWindowControl
{
public:
    explicit WindowControl(AbMainWindow* window) : i_win(window) {}

    void disableWindows() override
    {
        QPointer<AbMainWindow> window = i_win;
        cmn::GuiThread::invoke(qApp, [window] {
            if (window)
                window->setEnabled(false);
        });
    }
    void startProgress() override
    {
        if (i_win)
            i_win->startProgress();
    }

private:
    QPointer<AbMainWindow> i_win;
};

// The editor reaches the job lists of the main window's job tabler through this (the main
// window of the process, as MainWindow holds it).
EditorShell& editorShell()
{
    static EditorShell c_shell([]() -> AbJobTabler* {
        AbMainWindow* window = MainWindow::getWindow();
        return window ? window->getTabler() : nullptr;
    });
    return c_shell;
}

} // namespace

AbMainWindow::AbMainWindow(const QString& vendor) : i_sVendor(vendor), i_ctlrModel(Controlers::getModelControler())
{
}

AbMainWindow::~AbMainWindow()
{
    if (MainWindow::getWindow() == this) {
        AbRipNativeParent::setMainWindowSink({});
        Epilogue::setWindowControl(nullptr);
        MainWindow::setIfMainWindow(nullptr);
        if (IfEditorShell::get() == &editorShell())
            IfEditorShell::install(nullptr);
        MainWindow::setWindow(nullptr, nullptr);
    }
    if (i_tbrJob)
        AbDirControler::setJobTabler(nullptr);
    _unregisterStatPanels();
}

// ------------------------------------------------------------------ construction

void AbMainWindow::_buildFrame()
{
    _buildAction();
    _buildMenu();
    AbMappableFrame::_buildFrame();
    _setIcon();
    _setTitle();
    setEnabled(false);
    MainWindow::setWindow(this, getGuidance(), this);
    IfEditorShell::install(&editorShell());
    i_bridge = std::make_unique<MainWindowBridge>(this);
    MainWindow::setIfMainWindow(i_bridge.get());
    // A binding without a component of its own shows its warnings and advice in the guidance line.
    AbRipNativeParent::setMainWindowSink([](AbRipNativeParent::ShowKind kind, const QString& text) {
        IfMainWindow& window = MainWindow::getIfMainWindow();
        if (kind == AbRipNativeParent::ShowKind::Warning)
            window.showWarning(text);
        else
            window.showAdvice(text);
        return true;
    });
    Epilogue::setWindowControl(std::make_shared<WindowControl>(this));
    _buildTable();
    startProgress();
    if (i_pnlList != nullptr)
        i_pnlList->forceInitDropTarget();
    if (i_actsThis)
        i_actsThis->setEnabler();
    stopProgress();
    setProgress(0);
    setEnabled(true);
    _startHotFolders();
}

void AbMainWindow::_startHotFolders()
{
    try {
        AbHotControler* hot = ClassUtil::getHotControlerInstance();
        if (hot == nullptr)
            return;
        // Its messages go to the guidance line from now on, not to the start-up window's pane.
        hot->setMessageComponent(getGuidance());
        hot->startAllFolder();
        if (i_pnlList != nullptr)
            i_pnlList->updateHotState();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbMainWindow::_createComponents()
{
    AppStat& stat = AppStat::getInstance();
    i_pnlDisk = new DiskStatPanel(DiskStatControler::getInstance().getStatus(), L(PNL_DISK));
    i_mprCmp.addComponent(i_pnlDisk);
    if (stat.isDispHeapStatus()) {
        i_pnlHeap = new HeapStatPanel(MemStatControler::getInstance().getHeapStatus(), L(PNL_HEAP));
        i_mprCmp.addComponent(i_pnlHeap);
    }
    if (stat.isDispPhysicalMemoryStatus()) {
        i_pnlPhyMem = new PhysicalMemoryStatPanel(MemStatControler::getInstance().getMemStatus(), L(PNL_PHYM));
        i_mprCmp.addComponent(i_pnlPhyMem);
    }
    if (stat.isDispVirtualMemoryStatus()) {
        i_pnlVirMem = new VirtualMemoryStatPanel(MemStatControler::getInstance().getMemStatus(), L(PNL_VIRM));
        i_mprCmp.addComponent(i_pnlVirMem);
    }
    if (stat.isDispCpuStatus()) {
        i_pnlCpu = new CpuStatPanel(CpuStatControler::getInstance().getStatus(), L(PNL_CPU));
        i_mprCmp.addComponent(i_pnlCpu);
    }
    for (QWidget* panel : std::initializer_list<QWidget*>{i_pnlDisk, i_pnlHeap, i_pnlPhyMem, i_pnlVirMem, i_pnlCpu})
        if (panel != nullptr)
            ShellLayout::setLoweredBevel(panel);
    _registerStatPanels();

    i_lblLogo = LabelFactory::getInstance().create(L(LBL_LOGO));
    const QImage logo = ResourceLoader::getInstance().getLogoImage(i_sVendor);
    if (!logo.isNull())
        i_lblLogo->setPixmap(QPixmap::fromImage(logo));
    i_mprCmp.addComponent(i_lblLogo);

    i_btnEmgn = ButtonFactory::getInstance().create(L(BTN_EMGN), this);
    QPalette palette = i_btnEmgn->palette();
    palette.setColor(QPalette::ButtonText, ColorLiteral::COLOR_EMERGENCY);
    i_btnEmgn->setPalette(palette);
    i_mprCmp.addComponent(i_btnEmgn);

    i_tabList = TabbedPaneFactory::getInstance().create(L(TAB_LIST), this);
    i_mprCmp.addComponent(i_tabList);
    i_pnlGuide = new MainGuidancePanel(this);
    i_splVert = SplitPaneFactory::getInstance().create(L(SPL_VERT), this, Qt::Vertical, i_tabList, i_pnlGuide);
    i_mprCmp.addComponent(i_splVert);
    i_prbProc = ProgressBarFactory::getInstance().create(L(PRB_PROC));
    i_mprCmp.addComponent(i_prbProc);
}

void AbMainWindow::_registerStatPanels()
{
    DiskStatControler::getInstance().addDiskStatListener(i_pnlDisk);
    if (i_pnlHeap)
        MemStatControler::getInstance().addHeapStatListener(i_pnlHeap);
    if (i_pnlPhyMem)
        MemStatControler::getInstance().addMemStatListener(i_pnlPhyMem);
    if (i_pnlVirMem)
        MemStatControler::getInstance().addMemStatListener(i_pnlVirMem);
    if (i_pnlCpu)
        CpuStatControler::getInstance().addCpuStatListener(i_pnlCpu);
}

void AbMainWindow::_unregisterStatPanels()
{
    if (DiskStatControler::isExistInstance())
        DiskStatControler::getInstance().removeDiskStatListener(i_pnlDisk);
    if (MemStatControler::isExistInstance()) {
        MemStatControler::getInstance().removeHeapStatListener(i_pnlHeap);
        MemStatControler::getInstance().removeMemStatListener(i_pnlPhyMem);
        MemStatControler::getInstance().removeMemStatListener(i_pnlVirMem);
    }
    if (CpuStatControler::isExistInstance())
        CpuStatControler::getInstance().removeCpuStatListener(i_pnlCpu);
}

void AbMainWindow::_layoutComponents()
{
    if (i_mnusThis)
        if (QMenuBar* bar = i_mnusThis->getMenuBar())
            setMenuBar(bar);
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* strip = new QWidget(content);
    _layoutStatusComponents(strip);
    ShellLayout::addCell(grid, strip, 0, 0, QMargins(3, 0, 3, 0), Qt::AlignRight, ShellLayout::HORIZONTAL);
    ShellLayout::addCell(grid, i_splVert, 1, 0, QMargins(1, 1, 1, 1), Qt::AlignCenter, ShellLayout::BOTH);
    grid->setRowStretch(1, 1);
    ShellLayout::addCell(grid, i_prbProc, 3, 0, QMargins(), Qt::AlignCenter, ShellLayout::HORIZONTAL);
    i_splVert->setStretchFactor(0, 1);
    i_splVert->setStretchFactor(1, 0);
    setCentralWidget(content);
}

void AbMainWindow::_layoutStatusComponents(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    QList<QWidget*> panels;
    for (QWidget* p : std::initializer_list<QWidget*>{i_pnlDisk, i_pnlHeap, i_pnlPhyMem, i_pnlVirMem, i_pnlCpu})
        if (p != nullptr)
            panels.append(p);
    const int count = static_cast<int>(panels.size());
    for (int i = 0; i < count; ++i) {
        ShellLayout::addCell(grid, panels.at(i), i / 2, i % 2, QMargins(), Qt::AlignRight, ShellLayout::HORIZONTAL);
        grid->setColumnStretch(i % 2, count > 1 ? 5 : 10);
    }
    const QMargins left10(10, 0, 0, 0);
    if (count < 3) {
        ShellLayout::addCell(grid, i_btnEmgn, 0, 2, left10, Qt::AlignRight, ShellLayout::NONE);
        ShellLayout::addCell(grid, i_lblLogo, 0, 3, left10, Qt::AlignRight, ShellLayout::NONE);
    } else {
        ShellLayout::addCell(grid, i_lblLogo, 0, 2, left10, Qt::AlignRight, ShellLayout::NONE);
        ShellLayout::addCell(grid, i_btnEmgn, 1, 2, left10, Qt::AlignRight, ShellLayout::HORIZONTAL);
    }
}

void AbMainWindow::_loadProperty()
{
    PropMainWindow& settings = PropMainWindow::getInstance();
    move(settings.getInteger(L(PropMainWindow::X)), settings.getInteger(L(PropMainWindow::Y)));
    resize(settings.getInteger(L(PropMainWindow::WIDTH)), settings.getInteger(L(PropMainWindow::HEIGHT)));
    const int split = settings.getInteger(L(PropMainWindow::SPLIT_V));
    if (i_splVert != nullptr && split > 0) {
        const int total = qMax(settings.getInteger(L(PropMainWindow::HEIGHT)), split + 1);
        i_splVert->setSizes({split, qMax(1, total - split)});
    }
    AbMappableFrame::_loadProperty();
}

void AbMainWindow::_addListeners()
{
    AbMappableFrame::_addListeners();
    new MainWindowAdapter(this);
}

bool AbMainWindow::updateProperty()
{
    PropMainWindow& settings = PropMainWindow::getInstance();
    const QRect frame = geometry();
    settings.set(L(PropMainWindow::X), static_cast<qint32>(frame.x()));
    settings.set(L(PropMainWindow::Y), static_cast<qint32>(frame.y()));
    settings.set(L(PropMainWindow::WIDTH), static_cast<qint32>(frame.width()));
    settings.set(L(PropMainWindow::HEIGHT), static_cast<qint32>(frame.height()));
    if (i_splVert != nullptr && !i_splVert->sizes().isEmpty())
        settings.set(L(PropMainWindow::SPLIT_V), static_cast<qint32>(i_splVert->sizes().constFirst()));
    AbMappableFrame::updateProperty();
    return settings.saveProperty();
}

// ------------------------------------------------------------------ queries

ActionMapper* AbMainWindow::getActionMapper() const
{
    return i_actsThis ? i_actsThis->getActionMapper() : nullptr;
}

QMenu* AbMainWindow::getExecPopup() const
{
    return i_mnusThis ? i_mnusThis->getExecPopup() : nullptr;
}

QMenu* AbMainWindow::getListPopup() const
{
    return i_mnusThis ? i_mnusThis->getListPopup() : nullptr;
}

cmn::GuidancePane* AbMainWindow::getGuidance() const
{
    return i_pnlGuide ? i_pnlGuide->forceGetGuidance() : nullptr;
}

QTableView* AbMainWindow::getListTable() const
{
    return i_pnlList ? i_pnlList->getTable() : nullptr;
}

int AbMainWindow::getMethod() const
{
    return i_pnlList ? i_pnlList->getMethod() : 0;
}

AbExecJobPanel* AbMainWindow::getPrinterPanel(int printerNo) const
{
    return _getPrinterPanel(printerNo);
}

QList<int> AbMainWindow::getPrinterPanelNumbers() const
{
    QMutexLocker guard(&i_lockPrn);
    return i_pnlPrn_m.keys();
}

AbExecJobPanel* AbMainWindow::_getPrinterPanel(int printerNo) const
{
    try {
        QMutexLocker guard(&i_lockPrn);
        return i_pnlPrn_m.value(_getPrinterKey(printerNo)).data();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

QString AbMainWindow::_getPrinterPanelDesc(int printerNo) const
{
    return cmn::MessageFormat::format(L(PNL_PRN), printerNo);
}

void AbMainWindow::_registerPrinterPanel(int printerNo, AbExecJobPanel* panel)
{
    if (panel == nullptr)
        return;
    {
        QMutexLocker guard(&i_lockPrn);
        i_pnlPrn_m.insert(_getPrinterKey(printerNo), panel);
        i_tblPrn_m.insert(_getPrinterKey(printerNo), panel->getTable());
    }
    i_mprCmp.addComponent(panel);
}

// ------------------------------------------------------------------ messages

void AbMainWindow::showError(const QString& text)
{
    MsgIssue::error(getGuidance(), text);
}

void AbMainWindow::showWarning(const QString& text)
{
    MsgIssue::warning(getGuidance(), text);
}

void AbMainWindow::showInfo(const QString& text)
{
    MsgIssue::info(getGuidance(), text);
}

void AbMainWindow::showQuietInfo(const QString& text)
{
    MsgIssue::quietInfo(getGuidance(), text);
}

void AbMainWindow::showAdvice(const QString& text)
{
    MsgIssue::advice(getGuidance(), text);
}

void AbMainWindow::_clearGuidance()
{
    if (cmn::GuidancePane* pane = getGuidance())
        pane->clear();
}

// ------------------------------------------------------------------ progress

void AbMainWindow::_onGuiThread(std::function<void()> step)
{
    cmn::GuiThread::invoke(this, std::move(step));
}

int AbMainWindow::getProgress() const
{
    return i_prbProc ? i_prbProc->value() : 0;
}

bool AbMainWindow::isProgressIndeterminate() const
{
    return i_prbProc != nullptr && i_prbProc->minimum() == 0 && i_prbProc->maximum() == 0;
}

void AbMainWindow::startProgress()
{
    _onGuiThread([this] {
        if (i_prbProc)
            i_prbProc->setRange(0, 0);
    });
}

void AbMainWindow::stopProgress()
{
    _onGuiThread([this] {
        if (i_prbProc)
            i_prbProc->setRange(0, 100);
    });
}

void AbMainWindow::setProgress(int value)
{
    _onGuiThread([this, value] {
        if (i_prbProc)
            i_prbProc->setValue(value);
    });
}

void AbMainWindow::clearProgress()
{
    setProgress(0);
}

// ------------------------------------------------------------------ execution tabs

void AbMainWindow::activatePrinterPanel(int printerNo)
{
    _onGuiThread([this, printerNo] {
        try {
            AbExecJobPanel* panel = _getPrinterPanel(printerNo);
            if (panel == nullptr || i_tabList == nullptr)
                return;
            i_tabList->setCurrentWidget(panel);
            _processTabChanged(i_tabList);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    });
}

void AbMainWindow::setProgressView(int printerNo, QWidget* view)
{
    QPointer<QWidget> shown(view);
    _onGuiThread([this, printerNo, shown] {
        if (AbExecJobPanel* panel = _getPrinterPanel(printerNo))
            panel->setProgressView(shown.data());
    });
}

void AbMainWindow::clearProgressView(int printerNo)
{
    _onGuiThread([this, printerNo] {
        if (AbExecJobPanel* panel = _getPrinterPanel(printerNo))
            panel->clearProgressView();
    });
}

void AbMainWindow::reportExecJobCountChanged(int printerNo)
{
    _onGuiThread([this, printerNo] {
        try {
            if (AbExecJobPanel* panel = _getPrinterPanel(printerNo))
                panel->forceUpdateJobCount();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    });
}

void AbMainWindow::updateJobCount()
{
    _onGuiThread([this] {
        if (i_pnlList)
            i_pnlList->updateJobCount();
    });
}

void AbMainWindow::reportActionStart()
{
    // A cell being edited in the job list gives up its focus, which commits the typed value.
    QTableView* table = getListTable();
    if (table == nullptr)
        return;
    // A cell editor lives on the table's viewport.
    if (QWidget* editor = QApplication::focusWidget(); editor != nullptr && table->viewport()->isAncestorOf(editor))
        editor->clearFocus();
}

// ------------------------------------------------------------------ events

void AbMainWindow::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(TAB_LIST))
        _processTabChanged(qobject_cast<QWidget*>(source));
    else if (name == QLatin1String(BTN_EMGN))
        _processEmergencyActionPerformed();
}

void AbMainWindow::_processTabChanged(QWidget*)
{
    if (i_tabList == nullptr || i_tbrJob == nullptr)
        return;
    if (auto* owner = dynamic_cast<cmn::IfTableOwner*>(i_tabList->currentWidget()))
        if (QTableView* table = owner->getTable())
            i_tbrJob->setActiveTable(table);
}

void AbMainWindow::_processEmergencyActionPerformed()
{
    if (i_btnEmgn == nullptr || !i_btnEmgn->isEnabled())
        return;
    // Further clicks are not taken for a while; the GUI thread goes on meanwhile.
    i_btnEmgn->setEnabled(false);
    QTimer::singleShot(EMERGENCY_PAUSE_MSEC, i_btnEmgn, [button = i_btnEmgn] { button->setEnabled(true); });
    // Every job is cancelled; a structure's lock is not taken on the GUI thread, which its
    // workers may be waiting for.
    QThread* stop = QThread::create([] {
        try {
            JobControler::getInstance().cancelAllJobs();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    });
    QObject::connect(stop, &QThread::finished, stop, &QObject::deleteLater);
    stop->start();
}

} // namespace rip
