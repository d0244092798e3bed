/*
 * Builds one printer's status pages, tracks which one is shown and runs status refreshes off the
 * GUI thread. newInstance constructs, builds and first displays the panel; from then on update
 * routes tab changes and refresh clicks by the sender's object name. Both the tab handler and the
 * end of a refresh make i_curPnl redisplay itself through forceDisp. A refresh passes from the
 * button to a worker thread and returns as a queued call to _refreshDone, with i_bRefreshing
 * barring a second start in between. The destructor joins the worker, because the worker uses the
 * panel.
 */
#include "tovra/printer/AbPrnStatPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/MainWindow.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/literal/PrinterModels.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/AbStatusPanel.h"
#include "rip/printer/StatusPanelFactory.h"
#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/heater/AbHeaterPanel.h"
#include "rip/printer/ink/AbInkPanel.h"
#include "rip/printer/media/AbMediaPanel.h"
#include "rip/printer/version/VersionPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QMetaObject>
#include <QPushButton>

namespace tovra {

using namespace rip;

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

const QStringList& AbPrnStatPanel::getModelKeys()
{
    // Filled on the first call and kept; initialising a local static is thread-safe, and the
    // returned reference stays valid until the program ends.
    static const QStringList c_keys = [] {
        QStringList keys;
        for (const PrinterModels::Row& row : PrinterModels::getRows())
            keys.append(row.getKey());
        return keys;
    }();
    return c_keys;
}

void AbPrnStatPanel::registerClasses(const QString& package)
{
    using Factory = ClassUtil::WindowFactory<QWidget, QString, std::shared_ptr<PrinterEnv>, AbPrnStatControler*,
                                             PortControler*>;
    // The name must match the one PrnStatControler::createStatusView forms from package, code and
    // sub code. Package "tovra" and key "010201" give "zorvik.tovra.printer.StatPanel010201".
    for (const QString& key : getModelKeys())
        ClassUtil::registerWindowFactory<QWidget, QString, std::shared_ptr<PrinterEnv>, AbPrnStatControler*,
                                         PortControler*>(
            cmn::MessageFormat::format(QStringLiteral("zorvik.{0}.printer.{1}{2}"), package, L(CLASS_PREFIX), key),
            Factory([](QString name, std::shared_ptr<PrinterEnv> printer, AbPrnStatControler* stat,
                       PortControler* port) -> QWidget* { return newInstance(name, std::move(printer), stat, port); }));
}

AbPrnStatPanel* AbPrnStatPanel::newInstance(const QString& name, std::shared_ptr<PrinterEnv> printer,
                                            AbPrnStatControler* stat, PortControler* port)
{
    // Held by a unique_ptr until the end, so an exception from building, loading or the first
    // display frees the half-made panel. The caller receives a plain pointer and with it the
    // ownership.
    auto panel = std::make_unique<AbPrnStatPanel>(name, std::move(printer), stat, port);
    panel->build();
    panel->loadProperty();
    if (panel->i_curPnl != nullptr)
        panel->i_curPnl->forceDisp();
    return panel.release();
}

AbPrnStatPanel::AbPrnStatPanel(const QString& name, std::shared_ptr<PrinterEnv> printer, AbPrnStatControler* stat,
                               PortControler* port)
    : AbMappablePanel(name), i_envPrn(std::move(printer)), i_ctlrStat(stat), i_ctlrPort(port)
{
    // Without a printer or a model controler the properties stay null, which _createComponents
    // takes as neither vertical nor heater-adjustable.
    if (i_envPrn && Controlers::getModelControler() != nullptr)
        i_propModel = Controlers::getModelControler()->getModelProperty(*i_envPrn);
    QPalette back = palette();
    back.setColor(QPalette::Window, ColorLiteral::BACK_PANE);
    setPalette(back);
    setAutoFillBackground(true);
}

AbPrnStatPanel::~AbPrnStatPanel()
{
    // The worker calls back into this object, and destroying a std::thread that is still joinable
    // would terminate the program.
    _joinRefresh();
}

void AbPrnStatPanel::_joinRefresh()
{
    // Not joinable before the first refresh or after an earlier join, so repeated calls are
    // harmless. Otherwise the caller blocks until the worker returns.
    if (i_thrRefresh.joinable())
        i_thrRefresh.join();
}

QTabWidget* AbPrnStatPanel::getTabbedPane() const
{
    return i_mprCmp.get<QTabWidget>(L(TAB_STAT));
}

QPushButton* AbPrnStatPanel::getRefreshButton() const
{
    return i_mprCmp.get<QPushButton>(L(BTN_RFRH));
}

QList<AbStatusPanel*> AbPrnStatPanel::getPages() const
{
    // Stays empty while there is no tab widget; tabs that are not status pages are passed over.
    QList<AbStatusPanel*> pages;
    if (QTabWidget* tab = getTabbedPane())
        for (int i = 0; i < tab->count(); ++i)
            if (auto* page = dynamic_cast<AbStatusPanel*>(tab->widget(i)))
                pages.append(page);
    return pages;
}

void AbPrnStatPanel::_createComponents()
{
    cmn::StoppableTabbedPane* tab = TabbedPaneFactory::getInstance().create(L(TAB_STAT), this);
    i_mprCmp.addComponent(tab);
    // Keeps tab changes made while the pages are created from reaching update before i_curPnl is
    // set.
    tab->stopListener();
    const bool statusActive = i_ctlrPort != nullptr && i_ctlrPort->isStatusActive();
    StatusPanelFactory& factory = StatusPanelFactory::getInstance();
    QList<AbStatusPanel*> pages;
    // The order of these calls is the order in which the pages are set up. With an inactive status
    // port only media (vertical models) and ink can appear; with an active port and a vertical,
    // heater-adjustable model all five are requested. Without a printer there are none.
    if (i_envPrn) {
        const PrinterEnv& printer = *i_envPrn;
        if (statusActive)
            pages << factory.createGeneralPanel(L(PNL_GEN), this, tab, i_ctlrStat, i_ctlrPort, printer, i_propModel);
        if (i_propModel && i_propModel->isVertical())
            pages << factory.createMediaPanel(L(PNL_MDA), this, tab, i_ctlrStat, i_ctlrPort, printer, i_propModel);
        pages << factory.createInkPanel(L(PNL_INK), this, tab, i_ctlrStat, i_ctlrPort, printer, i_propModel);
        if (statusActive && i_propModel && i_propModel->isHeaterAdjustable())
            pages << factory.createHeaterPanel(L(PNL_HTR), this, tab, i_ctlrStat, i_ctlrPort, printer, i_propModel);
        if (statusActive)
            pages << factory.createVersionPanel(L(PNL_VER), this, tab, i_ctlrStat, i_ctlrPort, printer, i_propModel);
    }
    for (AbStatusPanel* page : std::as_const(pages)) {
        // A null from the factory means no such page, so it is neither mapped by name nor
        // registered as a listener.
        if (page == nullptr)
            continue;
        i_mprCmp.addComponent(page);
        if (i_ctlrStat != nullptr)
            i_ctlrStat->addPrnStatListener(page);
    }
    tab->startListener();
    if (tab->count() > 0)
        tab->setCurrentIndex(0);
    // Set directly, because the first tab may already be current and setCurrentIndex then signals
    // no change.
    i_curPnl = dynamic_cast<AbStatusPanel*>(tab->currentWidget());
    QPushButton* refresh = ButtonFactory::getInstance().create(L(BTN_RFRH), this);
    refresh->setEnabled(statusActive);
    i_mprCmp.addComponent(refresh);
}

void AbPrnStatPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 0);
    grid->setSpacing(0);
    grid->addWidget(getTabbedPane(), 0, 0);
    // The tabs take all spare height and the button row keeps its own.
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(getRefreshButton(), 1, 0, Qt::AlignRight);
}

void AbPrnStatPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(TAB_STAT))
        _processTabChanged(source);
    else if (name == QLatin1String(BTN_RFRH))
        _processRefreshActionPerformed(source);
}

void AbPrnStatPanel::_processTabChanged(QObject*)
{
    QTabWidget* tab = getTabbedPane();
    // Null when no tab is left or the current widget is not a status page; the code that uses
    // i_curPnl tests for that.
    i_curPnl = tab != nullptr ? dynamic_cast<AbStatusPanel*>(tab->currentWidget()) : nullptr;
    // Queued, so the page redisplays after the tab switch has been handled. With the page as
    // context object, the call is dropped if the page is destroyed first.
    if (AbStatusPanel* page = i_curPnl)
        QMetaObject::invokeMethod(page, [page] { page->forceDisp(); }, Qt::QueuedConnection);
}

void AbPrnStatPanel::changeCurrentTab(const QString& name)
{
    try {
        QTabWidget* tab = getTabbedPane();
        QWidget* page = i_mprCmp.getComponent(name);
        // The name may belong to a mapped component that is not a tab, such as the refresh button,
        // so membership in the tab widget is checked too.
        if (tab == nullptr || page == nullptr || tab->indexOf(page) < 0)
            return;
        // With the listener stopped, the switch does not also arrive through update, which would
        // queue a second redisplay. The direct call to _processTabChanged below also covers a page
        // that is already current, for which the tab widget reports no change.
        auto* stoppable = dynamic_cast<cmn::StoppableTabbedPane*>(tab);
        if (stoppable != nullptr)
            stoppable->stopListener();
        tab->setCurrentWidget(page);
        if (stoppable != nullptr)
            stoppable->startListener();
        _processTabChanged(tab);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbPrnStatPanel::_processRefreshActionPerformed(QObject*)
{
    // The flag is tested besides the disabled button, since a call can reach this method without a
    // click.
    if (i_ctlrStat == nullptr || i_bRefreshing.load())
        return;
    // A finished worker remains joinable, and assigning a new thread over it would terminate the
    // program. The wait is short: the flag is cleared only by _refreshDone, which the worker
    // queues as its last step.
    _joinRefresh();
    if (QPushButton* button = getRefreshButton())
        button->setEnabled(false);
    i_bRefreshing = true;
    AbPrnStatControler* stat = i_ctlrStat;
    // Fetched here so that the worker doesn't call the virtual getGuidance itself.
    QWidget* guidance = getGuidance();
    i_thrRefresh = std::thread([this, stat, guidance] {
        bool succeeded = false;
        try {
            succeeded = stat->refreshStatus(guidance);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        // The panel waits for this thread before it goes, so it exists when the call is queued;
        // a call still queued when it goes is dropped with it.
        QMetaObject::invokeMethod(this, [this, succeeded] { _refreshDone(succeeded); }, Qt::QueuedConnection);
    });
}

void AbPrnStatPanel::_refreshDone(bool succeeded)
{
    try {
        // After a failed reading the page is left as it is.
        if (succeeded && i_curPnl != nullptr)
            i_curPnl->forceDisp();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // Placed after the catch, so a display that throws still ends the refresh and the button can
    // come back.
    i_bRefreshing = false;
    if (QPushButton* button = getRefreshButton())
        button->setEnabled(i_ctlrPort != nullptr && i_ctlrPort->isStatusActive());
}

bool AbPrnStatPanel::isActivePanel(const AbStatusPanel* page)
{
    // The null test matters when no page is current: a null argument would otherwise equal
    // i_curPnl.
    return page != nullptr && page == i_curPnl;
}

void AbPrnStatPanel::reportInkSetupChanged()
{
    if (i_ctlrStat != nullptr)
        i_ctlrStat->fireInkSetupChanged();
}

void AbPrnStatPanel::reportMediaSetupChanged()
{
    if (i_ctlrStat != nullptr)
        i_ctlrStat->fireMediaSetupChanged();
}

QWidget* AbPrnStatPanel::getGuidance()
{
    return MainWindow::getGuidance();
}

// These five messages share the virtual getGuidance, so overriding it moves them all to another
// parent.
void AbPrnStatPanel::showAdvice(const QString& text) { MsgIssue::advice(getGuidance(), text); }
void AbPrnStatPanel::showError(const QString& text) { MsgIssue::error(getGuidance(), text); }
void AbPrnStatPanel::showInfo(const QString& text) { MsgIssue::info(getGuidance(), text); }
void AbPrnStatPanel::showQuietInfo(const QString& text) { MsgIssue::quietInfo(getGuidance(), text); }
void AbPrnStatPanel::showWarning(const QString& text) { MsgIssue::warning(getGuidance(), text); }

} // namespace tovra
