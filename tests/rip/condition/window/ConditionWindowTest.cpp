// The print-condition window offscreen: opening, geometry, closing during a change, the tab
// sets, the list's add and remove checks, the hot-folder tab and the spool tab.

#include "ConditionWindowSupport.h"

#include "rip/condition/PropHotPanel.h"
#include "rip/instance/TitleUtil.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/logging/LogCapture.h"
#include "rip/condition/PropSpoolPanel.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSplitter>

using namespace conditiontest;
using rip::PropCondition;

namespace {

// Gives the object names of the pages in tab order, so comparing the result checks both which tabs
// exist and their sequence. Object names are used because the captions come from the localizer.
QStringList tabNames(rip::AbConditionWindow* w)
{
    QStringList out;
    QTabWidget* pane = w->getPropGroup()->getTabPane();
    for (int i = 0; i < pane->count(); ++i)
        out.append(pane->widget(i)->objectName());
    return out;
}


} // namespace

TEST_F(ConditionWindowTest, TwoPressesOpenOneWindowTitledForThePrinterAndMethod)
{
    rip::AbConditionWindow* first = open(ROLL, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    // The second request has to return the very pointer of the first, not merely an equal window.
    EXPECT_EQ(open(ROLL, 0), first);
    EXPECT_EQ(first->windowTitle(), rip::TitleUtil::getConditionWindowTitle(ROLL, 0));
    EXPECT_EQ(first->getMethod(), 0);
    // Another method of the printer has a window of its own.
    rip::AbConditionWindow* separation = open(ROLL, 1);
    ASSERT_TRUE(separation);
    EXPECT_NE(separation, first);
    EXPECT_EQ(separation->getMethod(), 1);
    // Deleted directly instead of through the close button. The store must still notice that its
    // window is gone, which the next check asks for.
    delete separation;
    EXPECT_FALSE(storeOf(ROLL, 1)->isConditionWindowAlive());
}

TEST_F(ConditionWindowTest, OpensWithTheDefaultGeometryAndRestoresTheSavedOne)
{
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    auto* vert = find<QSplitter>(w, rip::AbConditionWindow::SPL_VERT);
    auto* horz = find<QSplitter>(w, rip::AbConditionWindow::SPL_HORZ);
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(440, 400));
    EXPECT_EQ(vert->sizes().value(0), 300);
    EXPECT_EQ(horz->sizes().value(0), 150);

    w->move(30, 40);
    w->resize(600, 500);
    // The pending move and resize have to be handled first, because the splitter sizes below are
    // worked out from the height and width the splitters have afterwards.
    QCoreApplication::processEvents();
    // QSplitter spreads any surplus or shortage over its panes, so the second value is exactly
    // what the first pane and the handle leave over. With a height of 450 and a handle of 5 that
    // is 125, and the first pane stays at 320.
    vert->setSizes({320, vert->height() - 320 - vert->handleWidth()});
    horz->setSizes({200, horz->width() - 200 - horz->handleWidth()});
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching a dangling pointer.
    const QPointer<rip::AbConditionWindow> gone(w);
    click(button(w, rip::AbConditionWindow::BTN_CLOSE));
    // A deletion requested with deleteLater waits in the event queue. Sending the posted
    // DeferredDelete events here carries it out before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(storeOf(ROLL, 0)->isConditionWindowAlive());

    // One file for every window: another method opens where this one closed.
    rip::PropConditionWindow::disposeInstance();
    // The settings instance was disposed just before, so the geometry of this window has to come
    // from what the close stored and not from values still held in memory.
    rip::AbConditionWindow* again = open(ROLL, 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pos(), QPoint(30, 40));
    EXPECT_EQ(again->size(), QSize(600, 500));
    EXPECT_EQ(find<QSplitter>(again, rip::AbConditionWindow::SPL_VERT)->sizes().value(0), 320);
    EXPECT_EQ(find<QSplitter>(again, rip::AbConditionWindow::SPL_HORZ)->sizes().value(0), 200);
}

TEST_F(ConditionWindowTest, ClosingIsRefusedWhileAChangeRunsAndThenSavesTheGeometry)
{
    // The gate holds the change at a known point from waitArrived() until gate.open(). Everything
    // checked in between therefore sees a change that is still running, whatever the speed of the
    // machine.
    gate.install();
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    add(w, "Poster");
    ASSERT_TRUE(gate.waitArrived());
    QPushButton* closeButton = button(w, rip::AbConditionWindow::BTN_CLOSE);
    EXPECT_FALSE(closeButton->isEnabled());
    EXPECT_FALSE(button(w, rip::ConditionListPanel::BTN_ADD)->isEnabled());
    EXPECT_FALSE(button(w, rip::ConditionListPanel::BTN_REMOVE)->isEnabled());
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator without a
    // percentage. The maximum is back at 100 once the change has ended.
    EXPECT_EQ(w->getProgressBar()->maximum(), 0);
    // The close box while the condition is being made.
    w->move(12, 34);
    w->close();
    // If the refused close had posted a deletion all the same, it would be carried out here and
    // the next checks would notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(storeOf(ROLL, 0)->getConditionWindow(), w);
    EXPECT_TRUE(i_presenter->messages().isEmpty() || !shown(rip::ConditionListPanel::MSG_CREATED, "Poster"));

    gate.open();
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(closeButton->isEnabled());
    EXPECT_FALSE(rip::AppStat::getInstance().isHotFolderChanging());
    EXPECT_EQ(w->getProgressBar()->maximum(), 100);
    const QPointer<rip::AbConditionWindow> gone(w);
    click(closeButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(storeOf(ROLL, 0)->isConditionWindowAlive());
    rip::PropConditionWindow::disposeInstance();
    // The window was moved to 12, 34 while the change ran, and the close at that moment was
    // refused. The later close is the one that stores the position.
    EXPECT_EQ(rip::PropConditionWindow::getInstance().getInteger(L(rip::PropConditionWindow::X)), 12);
    EXPECT_EQ(rip::PropConditionWindow::getInstance().getInteger(L(rip::PropConditionWindow::Y)), 34);
}

TEST_F(ConditionWindowTest, TheEditorClosingDuringAChangeRemovesTheWindowOnceTheChangeEnded)
{
    gate.install();
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    const QPointer<rip::AbConditionWindow> window(w);
    add(w, "Poster");
    ASSERT_TRUE(gate.waitArrived());
    w->move(56, 78);
    // Unlike w->close() in the test before, this is not refused while the change runs. The store
    // lets go of the window and it is hidden at once, but the object stays until the change has
    // ended.
    rip::EditorControler::getInstance().notifyEditorClosed(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gone for the store and the operator, still there for its worker.
    EXPECT_FALSE(storeOf(ROLL, 0)->isConditionWindowAlive());
    // An ASSERT, because the next line goes through the pointer.
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    gate.open();
    // Each pass delivers the posted deletions before it looks at the pointer. The wait ends as
    // soon as the window is gone, so the 20000 ms are only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }, 20000));
    EXPECT_FALSE(rip::AppStat::getInstance().isHotFolderChanging());
    // Closing the editor does not cancel the change: the condition that was being made is in the
    // store afterwards.
    EXPECT_TRUE(storeOf(ROLL, 0)->enumAllCondition().contains("Poster"));
    // The geometry was not saved on this road.
    rip::PropConditionWindow::disposeInstance();
    // The window stood at 56 when the editor closed, so reading 0 shows that this position was not
    // written.
    EXPECT_EQ(rip::PropConditionWindow::getInstance().getInteger(L(rip::PropConditionWindow::X)), 0);
}

// A setting tab whose class cannot be made is a broken installation: the failure is logged
// and the program is ended abnormally.
TEST_F(ConditionWindowTest, ASettingTabThatCannotBeMadeEndsTheProgram)
{
    // The cut tab is left out of this list, so its class is the one that cannot be made. The
    // ASSERT below makes sure of that, since with the class registered there would be no failure
    // to observe.
    standIns({L("ClPropImagePanel"), L("KivClPropColorPanel"), L("KivClPropPrintPanel")});
    const QString cut = rip::AbPropAppliablePanel::getTabClassName(L("PropCutPanel"));
    ASSERT_FALSE(rip::ClassUtil::isRegistered(cut));
    // The handler logs once the environment is loaded, as in the workstation.
    const bool loaded = rip::FoundationEnv::isEnvLoaded();
    rip::FoundationEnv::setEnvLoaded(true);
    const std::shared_ptr<cmn::Logger> logger = rip::AppLogger::getLogger();
    const std::optional<cmn::Level> level = logger->getLevel();
    // With every level let through, the configured level cannot hold back the entry looked for
    // below.
    logger->setLevel(cmn::Level::ALL);
    auto log = std::make_shared<testlog::RecordingHandler>();
    logger->addHandler(log);
    // The logger and the loaded flag outlive this test. The guard puts them back on every way out,
    // including a failing ASSERT, which returns from the function early.
    const auto restore = qScopeGuard([&] {
        logger->removeHandler(log);
        logger->setLevel(level);
        rip::FoundationEnv::setEnvLoaded(loaded);
    });
    rip::AbConditionWindow* w = open(ROLL, 0);
    ASSERT_TRUE(w);
    // The end of the program is only recorded here, exactly once and with false, so the test runs
    // on. The window is still returned, without the tab that failed.
    EXPECT_EQ(ends, QList<bool>{false});
    EXPECT_TRUE(log->lines().join(L("\n")).contains(cut)) << "the missing class is logged";
    EXPECT_FALSE(tabNames(w).contains(L("pl___t210")));
    ends.clear();
    delete w;

    // A model without a cut tab builds without it.
    w = open(NO_CUT, 0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(ends.isEmpty());
}

TEST_F(ConditionWindowTest, TheTabsFollowTheModelAndTheCore)
{
    standInsKiv();
    struct Case
    {
        int printer;
        QStringList tabs;
    };
    // The three models differ at the end of the list: FLAT has pl___p500 in front of pl___t210,
    // and NO_CUT has neither of the two.
    const Case cases[] = {
        {ROLL, {"pl___c810", "pl___t200", "pl___t201", "pl___t202", "pl___t210"}},
        {FLAT, {"pl___c810", "pl___t200", "pl___t201", "pl___t202", "pl___p500", "pl___t210"}},
        {NO_CUT, {"pl___c810", "pl___t200", "pl___t201", "pl___t202"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        rip::AbConditionWindow* w = open(c.printer, 0);
        ASSERT_TRUE(w);
        EXPECT_EQ(tabNames(w), c.tabs);
        QTabWidget* pane = w->getPropGroup()->getTabPane();
        // The localizer keys are the object names without their pl___ prefix, so pl___c810 is
        // looked up as c810.
        EXPECT_EQ(pane->tabText(0), rip::LiteralLocalizer::getInstance().getString(L("c810")));
        EXPECT_EQ(pane->tabText(1), rip::LiteralLocalizer::getInstance().getString(L("t200")));
        delete w;
    }
    // Without the Kiv core the colour and print tabs of that core's names, and the spool tab
    // second.
    rip::AppStat::getInstance().setCoreDesc(L("Cpsi"));
    ASSERT_EQ(rip::AppStat::getInstance().getCore(), 0);
    standIns({"CpsiClPropColorPanel", "CpsiClPropPrintPanel"});
    rip::AbConditionWindow* w = open(NO_CUT, 0);
    ASSERT_TRUE(w);
    // The parentheses around the list are needed: the preprocessor would otherwise take the commas
    // inside the braces as separators of macro arguments.
    EXPECT_EQ(tabNames(w), (QStringList{"pl___c810", "pl___c847", "pl___t200", "pl___t201", "pl___t202"}));
}
