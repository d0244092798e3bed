/*
 * Turns clicks and selections in the printer table into changes of the model controller's
 * printers, then brings the table up to date. Events arrive in update(), which picks one of three
 * paths: registering and removing go through _startChange() to a worker thread, while editing
 * properties runs to its end on the calling thread. Dialogs work on a clone of the printer, and
 * the change goes on only when the clone differs afterwards. The worker hands its widget work back
 * through a Poster, whose calls run in the order they were posted, so the window is released last.
 */
#include "tovra/model/PrinterPanel.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/widgets/TablePane.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/PropPlotter.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/AbOkDialog.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/TablePaneFactory.h"
#include "tovra/env/model/PrinterEnvDialog.h"
#include "tovra/env/model/PrinterPropertyDialog.h"
#include "tovra/env/model/PrinterRegisterDialog.h"
#include "tovra/model/ModelControler.h"
#include "tovra/model/PrnManageWindow.h"
#include "tovra/model/table/PrinterTableModel.h"
#include "tovra/model/table/PrinterTabler.h"

#include <QLabel>
#include <QCoreApplication>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QThread>

namespace tovra {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
const rip::MsgLocalizer& texts() { return rip::MsgLocalizer::getInstance(); }
bool handled() { return rip::SimpleExceptionHandler::getInstance().handleCurrentException(); }
} // namespace

PrinterPanel::PrinterPanel(PrnManageWindow* window, const QString& name, bool envMode)
    : AbMappablePanel(name)
    , i_mdtrRoot(window)
    , i_bEnvMode(envMode)
{
    // _setEnabled() finds the buttons by name in i_mprCmp and passes over missing ones without a
    // word, so it has to follow build().
    build();
    _setEnabled();
}

PrinterPanel::~PrinterPanel()
{
    // A change still running ends on its own; its posted calls are dropped with the panel.
    if (QThread* thread = i_thrChange.data()) {
        // Without a parent the thread object outlives the panel; Qt does not allow a QThread to be
        // destroyed while it still runs.
        thread->setParent(nullptr);
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
}

void PrinterPanel::_createComponents()
{
    cmn::TablePane* pane = rip::TablePaneFactory::getInstance().create(L(TBL_PRN), this);
    // Single selection is what lets _getSelectedPrinterNo() look at the first selected row alone.
    pane->getTable()->setSelectionMode(QAbstractItemView::SingleSelection);
    i_mprCmp.addComponent(pane);
    for (const char* name : {BTN_PORT, BTN_ADD, BTN_DEL})
        i_mprCmp.addComponent(rip::ButtonFactory::getInstance().create(L(name), this));
}

void PrinterPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->addWidget(i_mprCmp.getComponent(L(TBL_PRN)), 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    auto* buttons = new QGridLayout();
    buttons->setSpacing(5);
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_ADD)), 0, 0);
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_DEL)), 0, 1);
    // The empty column 2 takes the spare width, which keeps add and remove at the left and
    // BTN_PORT at the right edge.
    buttons->setColumnStretch(2, 1);
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_PORT)), 0, 3);
    grid->addLayout(buttons, 1, 0);
}

QTableView* PrinterPanel::getTable()
{
    auto* pane = dynamic_cast<cmn::TablePane*>(i_mprCmp.getComponent(L(TBL_PRN)));
    return pane ? pane->getTable() : nullptr;
}

bool PrinterPanel::isChanging() const
{
    // The QPointer clears itself when the finished thread object is deleted, so the null check
    // covers the time after a change as well as the time before the first one.
    return !i_thrChange.isNull() && i_thrChange->isRunning();
}

// A row index is not a printer number: the selected row is looked up in the table model and its
// NUMBER value returned, so row 0 may stand for printer 3. A missing table, no selection or a row
// the model does not have all give nullopt.
std::optional<int> PrinterPanel::_getSelectedPrinterNo() const
{
    QTableView* table = const_cast<PrinterPanel*>(this)->getTable();
    // The window makes its tabler after this panel, so the call that comes from the constructor in
    // environment mode finds none and counts as no selection.
    PrinterTabler* tabler = i_mdtrRoot ? i_mdtrRoot->getTabler() : nullptr;
    if (table == nullptr || tabler == nullptr || table->selectionModel() == nullptr)
        return std::nullopt;
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    const std::optional<PrinterInfo> info = tabler->getTableModel()->getPrinter(rows.first().row());
    if (!info)
        return std::nullopt;
    return info->getInteger(L(PrinterInfo::NUMBER));
}

void PrinterPanel::_setEnabled()
{
    auto enable = [this](const char* name, bool on) {
        if (QWidget* w = i_mprCmp.getComponent(L(name)))
            w->setEnabled(on);
    };
    // Here the buttons stay on even with no row selected, which is why _processRemove() and
    // _processProperty() look for a selection themselves.
    if (!i_bEnvMode) {
        for (const char* name : {BTN_ADD, BTN_DEL, BTN_PORT})
            enable(name, true);
        return;
    }
    enable(BTN_ADD, false);
    enable(BTN_DEL, false);
    bool cutting = false;
    if (const std::optional<int> n = _getSelectedPrinterNo()) {
        const std::shared_ptr<rip::AbPropModel> model = ModelControler::getInstance().getModelProperty(*n);
        // A printer whose model is not found counts as not cutting, and the button stays off.
        cutting = model && model->getBoolean(L(rip::AbPropModel::F_CUTTING));
    }
    enable(BTN_PORT, cutting);
}

void PrinterPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source == nullptr)
        return;
    // Exceptions of the three actions are caught here, because Qt does not support them passing
    // through its event delivery.
    try {
        const QString name = source->objectName();
        if (name == QLatin1String(TBL_PRN)) {
            // A double click shows up as a press with click count 2; a press with count 1 matches
            // neither branch.
            if (event.getType() == cmn::ComponentEvent::MousePressed && event.getClickCount() == 2)
                _processProperty();
            else if (event.getType() == cmn::ComponentEvent::ValueChanged)
                _setEnabled();
        } else if (name == QLatin1String(BTN_PORT)) {
            _processProperty();
        } else if (name == QLatin1String(BTN_ADD)) {
            _processRegister();
        } else if (name == QLatin1String(BTN_DEL)) {
            _processRemove();
        }
    } catch (...) {
        handled();
    }
}

// --- registering

void PrinterPanel::_processRegister()
{
    ModelControler& models = ModelControler::getInstance();
    // Checked before the dialog opens: with a maximum of 4 and 4 printers present, 4 >= 4 ends in
    // the advice and nothing is created.
    if (models.getPrinterCount() >= rip::AppStat::getInstance().getMaxPrinter()) {
        rip::MsgIssue::advice(texts().getString(L(MSG_MAX_OVER)));
        return;
    }
    auto printer = std::make_shared<rip::PrinterEnv>();
    printer->createDefaultPortProperties();
    // The dialog gets the clone while the fresh printer stays as the yardstick; if both are still
    // equal afterwards, nothing is registered.
    const std::shared_ptr<rip::PrinterEnv> copy = printer->clone();
    rip::AbOkDialog::open<PrinterRegisterDialog>(i_mdtrRoot, copy);
    if (copy->equals(printer.get()))
        return;
    // The edited values have to be in printer before the thread starts, since the lambda below
    // shares that object and not the clone.
    copy->copy(printer.get());
    _startChange([this, printer](const Poster& post) { _register(printer, post); });
}

void PrinterPanel::_register(const std::shared_ptr<rip::PrinterEnv>& printer, const Poster& post)
{
    // Runs on the worker thread. Zero or less counts as a failed registration, so a valid printer
    // number is at least 1.
    const int n = ModelControler::getInstance().addPrinter(printer);
    if (n <= 0)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the printer was not registered"));
    // The number is captured by value because the call runs later on the GUI thread, when this
    // method may have returned.
    post([this, n] {
        if (PrinterTabler* tabler = i_mdtrRoot->getTabler())
            tabler->addPrinter(n);
        i_mdtrRoot->showInfo(texts().getString(L(MSG_FINISH)));
    });
}

// --- removing

void PrinterPanel::_processRemove()
{
    const std::optional<int> n = _getSelectedPrinterNo();
    if (!n)
        return;
    const std::shared_ptr<rip::PrinterEnv> printer = ModelControler::getInstance().getPrinter(*n);
    // If the controller has no such printer, the question is still asked, with an empty name.
    const QString name = printer ? printer->getPrinterName() : QString();
    const QString question = rip::MsgIssue::concat(texts().getFormatString(L(MSG_REMOVE), name),
                                                   texts().getFormatString(L(MSG_JOB_DEL_TOO), name),
                                                   texts().getString(L(MSG_CONFIRM_OK)));
    // Only the answer 0 goes on to the removal; with any other result the printer stays.
    if (rip::MsgIssue::infoYesNo(i_mdtrRoot, question) != 0)
        return;
    // The printer confirmed is the one removed, whatever is selected by the time the thread runs.
    const int confirmed = *n;
    _startChange([this, confirmed](const Poster& post) { _remove(confirmed, post); });
}

void PrinterPanel::_remove(int printerNo, const Poster& post)
{
    if (!ModelControler::getInstance().removePrinter(printerNo))
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the printer was not removed"));
    post([this, printerNo] {
        if (PrinterTabler* tabler = i_mdtrRoot->getTabler())
            tabler->removePrinter(printerNo);
        i_mdtrRoot->showInfo(texts().getString(L(MSG_FINISH)));
    });
}

// --- the worker thread of both

void PrinterPanel::_startChange(std::function<void(const Poster&)> work)
{
    // Marked before the thread starts, so that no second change and no close slips in between.
    rip::AppStat::getInstance().setHotFolderChanging(true);
    // A disabled window takes no more clicks, which matters because i_thrChange has room for one
    // thread only.
    i_mdtrRoot->reportPrinterChanging(true);
    i_mdtrRoot->startProgress();
    // The thread reaches the panel only through this: a call posted to the GUI thread, made
    // there only while the panel exists.
    const QPointer<PrinterPanel> self(this);
    // With qApp as the context the call lands in the GUI thread's event loop, whichever thread
    // posts it. The pointer is tested there too, on the thread that destroys the panel, so the
    // panel cannot vanish between the test and the call.
    const Poster post = [self](std::function<void()> call) {
        QMetaObject::invokeMethod(
            qApp, [self, call = std::move(call)] {
                if (!self.isNull())
                    call();
            },
            Qt::QueuedConnection);
    };
    QThread* thread = QThread::create([this, work, post] {
        // An exception must not leave a thread's function, so a failed change is handled on the
        // worker itself.
        try {
            work(post);
        } catch (...) {
            handled();
        }
        // Posted outside the try block so that it follows success and failure alike; otherwise a
        // failed change would leave the window disabled. After a registration the GUI thread thus
        // sees the new row and the message first, then the release.
        post([this] {
            i_mdtrRoot->stopProgress();
            i_mdtrRoot->reportPrinterChanging(false);
            rip::AppStat::getInstance().setHotFolderChanging(false);
        });
    });
    thread->setParent(this);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Set before start(), so isChanging() can see the thread from its first moment.
    i_thrChange = thread;
    thread->start();
}

// --- properties

void PrinterPanel::_processProperty()
{
    const std::optional<int> n = _getSelectedPrinterNo();
    if (!n)
        return;
    try {
        ModelControler& models = ModelControler::getInstance();
        const std::shared_ptr<rip::PrinterEnv> printer = models.getPrinter(*n);
        if (!printer)
            return;
        // As in registering, the dialog changes only the clone, and an unchanged clone ends the
        // method without any file being written.
        const std::shared_ptr<rip::PrinterEnv> copy = printer->clone();
        if (i_bEnvMode)
            rip::AbOkDialog::open<PrinterEnvDialog>(i_mdtrRoot, copy);
        else
            rip::AbOkDialog::open<PrinterPropertyDialog>(i_mdtrRoot, copy);
        if (copy->equals(printer.get()))
            return;
        copy->copy(printer.get());
        if (!models.savePrinterProperty(*n))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the printer file was not saved"));
        // Asked for after the copy, so that the port settings saved are those the printer has now.
        if (const std::shared_ptr<rip::AbPropOutPort> port = printer->getCurrentPortProperty())
            if (!port->saveProperty())
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the port settings were not saved"));
        if (const std::shared_ptr<rip::PropPlotter> plotter = printer->getPropPlotter())
            if (!plotter->saveProperty())
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the plotter settings were not saved"));
        if (PrinterTabler* tabler = i_mdtrRoot->getTabler())
            tabler->changePrinter(*n);
    } catch (...) {
        handled();
    }
}

} // namespace tovra
