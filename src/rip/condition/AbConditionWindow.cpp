/*
 * Builds the window that edits the conditions of one printer and method, and runs long changes to
 * them on worker threads. init() must follow construction: it finds the store first, because the
 * panels and the adapter are handed i_ctlrCnd. Progress, enabling and panel refreshes go through
 * _onGui(), while runChange() moves work off to a thread and comes back in its finished signal.
 * i_nmChange counts the running changes; together with i_bDisposing it decides when the window may
 * delete itself. Position, size and dividers are read from and written back to the shared
 * PropConditionWindow settings.
 */
#include "rip/condition/AbConditionWindow.h"

#include "cmn/util/GuiThread.h"
#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/GuidancePane.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionGuidancePanel.h"
#include "rip/condition/ConditionListPanel.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionWindowAdapter.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/TitleUtil.h"
#include "rip/model/AbModelControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropConditionWindow.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QThread>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

QMutex c_lockHook;
AbConditionWindow::WorkerHook c_fnHook;

void handled()
{
    SimpleExceptionHandler::getInstance().handleCurrentException();
}

} // namespace

void AbConditionWindow::setWorkerHook(WorkerHook hook)
{
    QMutexLocker lock(&c_lockHook);
    c_fnHook = std::move(hook);
}

AbConditionWindow::AbConditionWindow(qint32 printerNo)
    : i_nmPrn(printerNo)
{
    // With this off, closing does not delete the window; deletion is left to dispose() and
    // _endChange(), because a running worker still reports to the object.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

AbConditionWindow::~AbConditionWindow()
{
    // A worker still running (the program ends) is waited for: its thread is a child.
    for (const QPointer<QThread>& thread : i_thr_l)
        if (!thread.isNull())
            thread->wait();
    // The store is told only when it still holds this window, so that a window registered in its
    // place is not signed off by mistake.
    if (i_ctlrCnd != nullptr && i_ctlrCnd->getConditionWindow() == this)
        i_ctlrCnd->notifyConditionWindowClosed();
}

void AbConditionWindow::init()
{
    _initConcrete();
    // The cast gives null both when there is no store and when the store is of another kind, so
    // one test covers the two.
    i_ctlrCnd = dynamic_cast<AbEditableConditionControler*>(
        ClassUtil::getConditionControlerInstance(i_nmPrn, i_idxMethod));
    if (i_ctlrCnd == nullptr)
        throw ClassCastException(QStringLiteral("the condition store of printer %1 and method %2 is not editable")
                                     .arg(i_nmPrn)
                                     .arg(i_idxMethod));
    build();
}

// ----- building -----

void AbConditionWindow::_buildFrame()
{
    AbMappableFrame::_buildFrame();
    setWindowTitle(TitleUtil::getConditionWindowTitle(i_nmPrn, i_idxMethod));
    _setIcon();
    // The dividers once the frame has its size.
    _applySplits();
}

void AbConditionWindow::_setIcon()
{
    try {
        if (AbModelControler* models = Controlers::getModelControler()) {
            const QImage icon = models->getModelIconImage(i_nmPrn);
            if (!icon.isNull())
                setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        }
    } catch (...) {
        handled();
    }
}

void AbConditionWindow::_createComponents()
{
    i_pnlLst = new ConditionListPanel(this, L(PNL_LIST), i_ctlrCnd);
    i_mprCmp.addComponent(i_pnlLst);
    i_pnlGrp = new ConditionPropGroup(this, L(PNL_GROUP), i_ctlrCnd, i_idxMethod);
    i_mprCmp.addComponent(i_pnlGrp);
    i_splHorz = SplitPaneFactory::getInstance().create(L(SPL_HORZ), this, Qt::Horizontal, i_pnlLst, i_pnlGrp);
    i_mprCmp.addComponent(i_splHorz);
    QWidget* bottom = PanelFactory::getInstance().create(L(PNL_BOTTOM));
    // A widget takes only one layout: the factory's must go before _layoutComponents() can install
    // its grid.
    delete bottom->layout();
    // The dividers stand where stored, even where that squeezes the parts below their size.
    bottom->setMinimumSize(1, 1);
    i_mprCmp.addComponent(bottom);
    i_pnlGuide = new ConditionGuidancePanel(this, QStringLiteral("pl______g"));
    i_mprCmp.addComponent(i_pnlGuide->forceGetGuidance());
    i_splVert = SplitPaneFactory::getInstance().create(L(SPL_VERT), this, Qt::Vertical, i_splHorz, bottom);
    i_mprCmp.addComponent(i_splVert);
    i_mprCmp.addComponent(ProgressBarFactory::getInstance().create(L(PRB_PROC)));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_CLOSE), this));
}

void AbConditionWindow::_layoutComponents()
{
    QWidget* bottom = i_mprCmp.getComponent(L(PNL_BOTTOM));
    auto* grid = new QGridLayout(bottom);
    // Tight, so that the guidance keeps its height under the stored divider.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    grid->addWidget(i_pnlGuide, 0, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_CLOSE)), 0, 1);
    grid->addWidget(getProgressBar(), 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    i_mprCmp.getComponent(L(BTN_CLOSE))->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The lower parts keep their size when the frame grows; the list and the tabs share the
    // width it gains.
    i_splHorz->setStretchFactor(0, 1);
    i_splHorz->setStretchFactor(1, 2);
    i_splVert->setStretchFactor(0, 1);
    i_splVert->setStretchFactor(1, 0);
    i_splHorz->setChildrenCollapsible(false);
    i_splVert->setChildrenCollapsible(false);
    setCentralWidget(i_splVert);
}

void AbConditionWindow::_loadProperty()
{
    const PropConditionWindow& state = PropConditionWindow::getInstance();
    // As stored, without range checks.
    move(state.getInteger(L(PropConditionWindow::X)), state.getInteger(L(PropConditionWindow::Y)));
    resize(state.getInteger(L(PropConditionWindow::WIDTH)), state.getInteger(L(PropConditionWindow::HEIGHT)));
    // After resize(), because the divider sizes are worked out from the height and width the
    // splitters have by then.
    _applySplits();
    AbMappableFrame::_loadProperty();
}

void AbConditionWindow::_applySplits()
{
    // The splitters take their final size first, so that the dividers stand where stored.
    if (layout() != nullptr)
        layout()->activate();
    const PropConditionWindow& state = PropConditionWindow::getInstance();
    const int splitV = state.getInteger(L(PropConditionWindow::SPLIT_V));
    const int splitH = state.getInteger(L(PropConditionWindow::SPLIT_H));
    const int height = qMax(i_splVert->height(), splitV + 1);
    const int width = qMax(i_splHorz->width(), splitH + 1);
    // With a height of 600, a stored divider at 400 and a handle 5 wide, the parts get 400 and
    // 195.
    i_splVert->setSizes({splitV, height - splitV - i_splVert->handleWidth()});
    i_splHorz->setSizes({splitH, width - splitH - i_splHorz->handleWidth()});
}

void AbConditionWindow::_addListeners()
{
    AbMappableFrame::_addListeners();
    i_adptWin = new ConditionWindowAdapter(this, i_ctlrCnd);
}

bool AbConditionWindow::updateProperty()
{
    PropConditionWindow& state = PropConditionWindow::getInstance();
    state.set(L(PropConditionWindow::X), qint32(pos().x()));
    state.set(L(PropConditionWindow::Y), qint32(pos().y()));
    state.set(L(PropConditionWindow::WIDTH), qint32(width()));
    state.set(L(PropConditionWindow::HEIGHT), qint32(height()));
    // The size of the first part is the divider position, the same value that _applySplits() puts
    // back.
    state.set(L(PropConditionWindow::SPLIT_V), qint32(i_splVert->sizes().value(0)));
    state.set(L(PropConditionWindow::SPLIT_H), qint32(i_splHorz->sizes().value(0)));
    AbMappableFrame::updateProperty();
    return state.saveProperty();
}

QProgressBar* AbConditionWindow::getProgressBar() const
{
    return qobject_cast<QProgressBar*>(i_mprCmp.getComponent(L(PRB_PROC)));
}

// ----- the store's side -----

QWidget* AbConditionWindow::getGuidance()
{
    return i_pnlGuide ? i_pnlGuide->forceGetGuidance() : nullptr;
}

void AbConditionWindow::showAdvice(const QString& text) { MsgIssue::advice(getGuidance(), text); }
void AbConditionWindow::showError(const QString& text) { MsgIssue::error(getGuidance(), text); }
void AbConditionWindow::showInfo(const QString& text) { MsgIssue::info(getGuidance(), text); }
void AbConditionWindow::showQuietInfo(const QString& text) { MsgIssue::quietInfo(getGuidance(), text); }
void AbConditionWindow::showWarning(const QString& text) { MsgIssue::warning(getGuidance(), text); }

// The bar has no animations of its own: each runs as the running display.
void AbConditionWindow::showForwardAnimation() { startProgress(); }
void AbConditionWindow::showForwardReverseAnimation() { startProgress(); }
void AbConditionWindow::showReverseAnimation() { startProgress(); }
void AbConditionWindow::showReverseForwardAnimation() { startProgress(); }

void AbConditionWindow::startProgress()
{
    // A range of 0 to 0 turns a QProgressBar into a busy display without a percentage.
    _onGui([this] {
        if (QProgressBar* bar = getProgressBar())
            bar->setRange(0, 0);
    });
}

void AbConditionWindow::stopProgress()
{
    _onGui([this] {
        if (QProgressBar* bar = getProgressBar()) {
            bar->setRange(0, 100);
            bar->setValue(0);
        }
    });
}

void AbConditionWindow::setWindowEnabled(bool enabled)
{
    _onGui([this, enabled] { setEnabled(enabled); });
}

void AbConditionWindow::toFront()
{
    _onGui([this] {
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    });
}

void AbConditionWindow::dispose()
{
    _onGui([this] {
        if (i_ctlrCnd != nullptr && i_ctlrCnd->getConditionWindow() == this)
            i_ctlrCnd->notifyConditionWindowClosed();
        // Set before the count is looked at: with changes still running the deletion is left to
        // _endChange(), which acts only when it finds this flag.
        i_bDisposing = true;
        hide();
        // A running worker still reports here: the window goes when the last one has ended.
        if (i_nmChange == 0)
            deleteLater();
    });
}

void AbConditionWindow::_onGui(std::function<void()> call)
{
    // The catch lies inside the passed call, so an exception is dealt with where the call runs and
    // does not escape into Qt's event loop, which does not support that.
    cmn::GuiThread::invoke(this, [call = std::move(call)] {
        try {
            call();
        } catch (...) {
            handled();
        }
    });
}

// ----- the colleagues -----

void AbConditionWindow::reportConditionSelectionChanged(std::shared_ptr<PropCondition> condition)
{
    // The shared pointer is captured by value, so the settings live until the call has run. The
    // target has to be set before the panel is asked to display.
    _onGui([this, condition] {
        i_pnlGrp->forceSetTarget(condition);
        i_pnlGrp->forceDisp();
    });
}

void AbConditionWindow::reportHotFolderChanging(bool, QObject*)
{
    _onGui([this] {
        if (QWidget* close = i_mprCmp.getComponent(L(BTN_CLOSE)))
            close->setEnabled(!AppStat::getInstance().isHotFolderChanging());
        i_pnlLst->forceDisp();
        i_pnlGrp->forceDisp();
    });
}

void AbConditionWindow::reportNewConditionCreated(std::shared_ptr<PropCondition>)
{
}

void AbConditionWindow::reportPropertyChanged()
{
    _onGui([this] { i_pnlLst->forcePropertyUpdate(); });
}

// Runs work on a new thread and done afterwards on the window's thread. Call it on the window's
// thread: the counter has no lock, and Qt refuses a parent that lives in another thread. Done also
// runs when work has thrown, so it must not take success for granted.
void AbConditionWindow::runChange(QObject* source, std::function<void()> work, std::function<void()> done)
{
    // Counted in before the thread starts, so that no second change and no close slips in.
    auto change = std::make_shared<AppStat::HotFolderChange>();
    ++i_nmChange;
    reportHotFolderChanging(true, source);
    startProgress();
    WorkerHook hook;
    {
        QMutexLocker lock(&c_lockHook);
        hook = c_fnHook;
    }
    // An exception that left the thread function would end the program, hence the catch. One
    // thrown by the hook skips work.
    QThread* thread = QThread::create([work = std::move(work), hook] {
        try {
            if (hook)
                hook();
            work();
        } catch (...) {
            handled();
        }
    });
    thread->setParent(this);
    // The destructor waits on this list; a QThread destroyed as a child while still running would
    // abort the program.
    i_thr_l.append(thread);
    // The source may be deleted while the worker runs; the pointer then reads null instead of
    // dangling.
    const QPointer<QObject> from(source);
    // With this as the context and a queued connection, the handler runs in the window's event
    // loop, so it can touch widgets and the counter, and it is dropped if the window has gone.
    QObject::connect(thread, &QThread::finished, this,
                     [this, thread, change, done = std::move(done), from] {
                         i_thr_l.removeAll(thread);
                         thread->deleteLater();
                         // Kept apart from the steps below, so that a failing done still lets the
                         // progress stop and the change be counted out.
                         try {
                             if (done)
                                 done();
                         } catch (...) {
                             handled();
                         }
                         stopProgress();
                         // The change ends before the report, because reportHotFolderChanging()
                         // asks AppStat for the state and would otherwise still find this change.
                         // The count drops before _endChange(), which deletes only at 0.
                         change->end();
                         --i_nmChange;
                         reportHotFolderChanging(false, from.data());
                         _endChange();
                     },
                     Qt::QueuedConnection);
    thread->start();
}

void AbConditionWindow::_endChange()
{
    // With two changes running at dispose(), the first to end leaves a count of 1 and the window
    // stays; the second brings it to 0 and the window goes.
    if (i_bDisposing && i_nmChange == 0)
        deleteLater();
}

void AbConditionWindow::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source == nullptr || event.getType() != cmn::ComponentEvent::ActionPerformed)
        return;
    if (source->objectName() == QLatin1String(BTN_CLOSE)) {
        // As if the close box had been pressed.
        close();
    }
}

} // namespace rip
