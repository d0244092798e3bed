/*
 * Builds the window around the printer table and the message pane, keeps its layout in the
 * settings and decides when it may close. The close button, the close box and Escape all end in
 * _processCloseActionPerformed(), which refuses while a change runs, stores the layout, hides the
 * window and, outside environment mode, ends the program. During a change PrinterPanel drives the
 * window through reportPrinterChanging() and the progress methods.
 */
#include "tovra/model/PrnManageWindow.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/env/WindowBounds.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropPrnManageWindow.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"
#include "tovra/model/ModelControler.h"
#include "tovra/model/PrinterPanel.h"
#include "tovra/model/table/PrinterTableColumnModel.h"
#include "tovra/model/table/PrinterTabler.h"

#include <QLabel>
#include <QPushButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMutex>
#include <QProgressBar>
#include <QSplitter>

namespace tovra {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

QMutex c_lockExit;
PrnManageWindow::ExitHook c_fnExit;

void exitProgram(int code)
{
    PrnManageWindow::ExitHook hook;
    {
        // The hook is copied under the lock and called after its release, so a hook that itself
        // calls setExitHook() does not block on the mutex.
        QMutexLocker lock(&c_lockExit);
        hook = c_fnExit;
    }
    if (hook)
        hook(code);
    else
        QCoreApplication::exit(code);
}

} // namespace

void PrnManageWindow::setExitHook(ExitHook hook)
{
    QMutexLocker lock(&c_lockExit);
    c_fnExit = std::move(hook);
}

PrnManageWindow::PrnManageWindow(QWidget* owner, bool envMode)
    : AbMappableDialog(owner, rip::LiteralLocalizer::getInstance().getString(L(TITLE)))
    , i_bEnvMode(envMode)
{
    setSizeGripEnabled(true);
}

PrnManageWindow::~PrnManageWindow()
{
    // Only this window's own pane is withdrawn, so a pane set by another window stays in place and
    // no pointer to a deleted widget is left with the controller.
    if (ModelControler::isExistInstance() && ModelControler::getInstance().getGuidancePane() == i_pneGuide)
        ModelControler::getInstance().setGuidancePane(nullptr);
    // The table goes before the widgets it refers to.
    i_tbrPrn.reset();
}

void PrnManageWindow::_createComponents()
{
    i_mprCmp.addComponent(rip::PanelFactory::getInstance().create(L(PNL_TOP)));
    i_pnlPrn = new PrinterPanel(this, L(PNL_PRN), i_bEnvMode);
    i_mprCmp.addComponent(i_pnlPrn);
    i_pneGuide = rip::GuidancePaneFactory::getInstance().create(L(SPN_GUID), GUIDE_LINES, GUIDE_HEIGHT);
    i_mprCmp.addComponent(i_pneGuide);
    i_splVert = rip::SplitPaneFactory::getInstance().create(L(SPL_VERT), this, Qt::Vertical, i_pnlPrn, i_pneGuide);
    i_mprCmp.addComponent(i_splVert);
    i_mprCmp.addComponent(rip::ButtonFactory::getInstance().create(L(BTN_CLOS), this));
    i_mprCmp.addComponent(rip::ProgressBarFactory::getInstance().create(L(PRB_PROC)));
    // Needs i_pnlPrn, whose table view the tabler works on.
    _buildTable();
    // The model controller reports registering and removing here.
    ModelControler::getInstance().setGuidancePane(i_pneGuide);
}

void PrnManageWindow::_buildTable()
{
    i_tbrPrn = std::make_unique<PrinterTabler>(this, i_pnlPrn->getTable());
}

void PrnManageWindow::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->addWidget(i_splVert, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_CLOS)), 1, 0, Qt::AlignRight);
    grid->addWidget(getProgressBar(), 2, 0);
    i_splVert->setStretchFactor(0, 1);
    i_splVert->setStretchFactor(1, 0);
}

void PrnManageWindow::_loadProperty()
{
    rip::PropPrnManageWindow& state = rip::PropPrnManageWindow::getInstance();
    rip::WindowBounds::apply(*this, state);
    const int divider = state.getInteger(L(rip::PropPrnManageWindow::SPLIT_V));
    // The splitter may still be lower than the stored divider, so the total is at least divider +
    // GUIDE_HEIGHT. A divider of 300 with a height of 200 gives a total of 350 and sizes 300 and
    // 50; with a height of 500 the sizes are 300 and 200.
    const int total = qMax(i_splVert->height(), divider + GUIDE_HEIGHT);
    i_splVert->setSizes({divider, qMax(0, total - divider)});
    AbMappableDialog::_loadProperty();
}

bool PrnManageWindow::updateProperty()
{
    rip::PropPrnManageWindow& state = rip::PropPrnManageWindow::getInstance();
    rip::WindowBounds::store(*this, state);
    const QList<int> sizes = i_splVert->sizes();
    state.set(L(rip::PropPrnManageWindow::SPLIT_V), qint32(sizes.value(0)));
    // The column widths have to be in the settings before saveProperty() below writes them out.
    if (i_tbrPrn)
        i_tbrPrn->getColumnModel()->storeWidths();
    AbMappableDialog::updateProperty();
    return state.saveProperty();
}

QProgressBar* PrnManageWindow::getProgressBar() const
{
    return dynamic_cast<QProgressBar*>(i_mprCmp.getComponent(L(PRB_PROC)));
}

void PrnManageWindow::showAdvice(const QString& text) { rip::MsgIssue::advice(i_pneGuide, text); }
void PrnManageWindow::showError(const QString& text) { rip::MsgIssue::error(i_pneGuide, text); }
void PrnManageWindow::showInfo(const QString& text) { rip::MsgIssue::info(i_pneGuide, text); }
void PrnManageWindow::showQuietInfo(const QString& text) { rip::MsgIssue::quietInfo(i_pneGuide, text); }
void PrnManageWindow::showWarning(const QString& text) { rip::MsgIssue::warning(i_pneGuide, text); }

void PrnManageWindow::reportPrinterChanging(bool changing)
{
    setEnabled(!changing);
}

void PrnManageWindow::startProgress()
{
    // A range from 0 to 0 makes QProgressBar show a busy indicator, as the work reports no steps.
    if (QProgressBar* bar = getProgressBar())
        bar->setRange(0, 0);
}

void PrnManageWindow::stopProgress()
{
    if (QProgressBar* bar = getProgressBar()) {
        // A real range ends the busy display, and the value 0 leaves the bar empty.
        bar->setRange(0, 100);
        bar->setValue(0);
    }
}

void PrnManageWindow::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == QLatin1String(BTN_CLOS) &&
        event.getType() == cmn::ComponentEvent::ActionPerformed)
        _processCloseActionPerformed();
}

void PrnManageWindow::closeEvent(QCloseEvent* event)
{
    // Refused in every case, since the close path hides the window itself; an accepted event would
    // close it even during a change.
    event->ignore();
    _processCloseActionPerformed();
}

void PrnManageWindow::reject()
{
    // QDialog's own reject() would hide the window at once, without the check for a running change
    // and without storing the layout.
    _processCloseActionPerformed();
}

void PrnManageWindow::_processCloseActionPerformed()
{
    // Both tests are needed to cover the whole change: the mark is cleared by a call queued for
    // the GUI thread and so can outlast the worker, while isChanging() watches the worker itself.
    if (rip::AppStat::getInstance().isHotFolderChanging() || (i_pnlPrn && i_pnlPrn->isChanging()))
        return;
    // A failure to store the layout is handled here and does not keep the window open.
    try {
        updateProperty();
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    setResult(QDialog::Accepted);
    hide();
    // Without a hook this only asks the event loop to end and returns, so the lines below still
    // run.
    if (!i_bEnvMode)
        exitProgram(0);
    // hide() does not trigger Qt's delete-on-close, so it is done by hand, and deferred because
    // the window is still inside its own handler.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

} // namespace tovra
