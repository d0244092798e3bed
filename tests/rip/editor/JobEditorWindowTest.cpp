// The job editor window as the job list's edit command opens it: its construction, its tabs by
// family, its edit modes, redisplays, the tile switch and its closing rules.

#include "EditorWindowSupport.h"

#include "rip/dir/ApDirControler.h"
#include "rip/dir/RpDirControler.h"
#include "rip/editor/ApEditor010401.h"
#include "rip/editor/ClEditor010401.h"
#include "rip/editor/ClEditor030201.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/EditorGeneralPanel.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "support/UndefinedTexts.h"

#include <QFile>
#include <QSplitter>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace editortest;

namespace {

class JobEditorWindowTest : public WindowTest
{
protected:
    // A standby job of that store, with its previews.
    QString newJobIn(rip::AbEditableDirControler& store, const QString& name, int pages = 1)
    {
        const QString key = create(store, outsideFile(name));
        EXPECT_FALSE(key.isEmpty());
        addPreviews(*store.getJobDir(key), pages);
        store.setJobStatus(key, rip::JobStatLiteral::IDX_JOB_STANDBY);
        return key;
    }
    rip::AbJobEditor* openJobs(int printerNo, const QStringList& jobs, const QStringList& more = {})
    {
        return openWindow(printerNo, 0, group(jobs), more);
    }
    int countOf(const QString& line) const { return int(tabLog().count(line)); }
};

// Build steps in order: the frame is shown before the tabs get the status listener, the
// guidance is cleared before the opening repairs speak, then targets, the appended jobs, the
// listener at the printer, the redisplay.
TEST_F(JobEditorWindowTest, BuildsInOrder)
{
    rollModel->set(L(rip::AbPropModel::F_CUTTING), true);
    const QString a = newJob(L("a.ps")), b = newJob(L("b.ps"));
    QStringList statusCalls;
    stats[ROLL]->onListener = [&statusCalls](const QString& what) {
        statusCalls.append(what);
        tabLog().append(L("status.") + what);
    };
    // A line written before the clearing (at the status listener hand-over) must be gone.
    registerRecordingTab(L(rip::EditorTabs::VR_CL_IMAGE));
    rip::EditorTabs::registerTab(L(rip::EditorTabs::VR_CL_IMAGE),
                                 [](rip::AbJobEditor* e, QString name, QTabWidget* pane, qint32 mode) -> QWidget* {
                                     auto* t = new RecordingTab(L("VrClImageEditPanel"), e, name, pane, mode);
                                     t->onListener = [e] { e->showInfo(L("before the clearing")); };
                                     return t;
                                 });
    const QString layout = group({a});
    // The device-adjust set of the layout is gone: the opening repair advises.
    controler().setMethod(0);
    controler().setPrinterNo(ROLL);
    rip::AbJobEditor* e = openWindow(ROLL, 0, layout, {b});
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->getJobLister().getJobs().size(), 2);

    const QStringList expected{
        L("VrClImageEditPanel.loadProperty"),          L("ClJobsColorEditPanel.loadProperty"),
        L("ClConditionsPanel.loadProperty"),           L("CutControlPanel.loadProperty"),
        L("VrClImageEditPanel.forceSetPrnStatListener(shown)"),
        L("VrClImageEditPanel.forceSetTarget"),        L("ClJobsColorEditPanel.forceSetTarget"),
        L("ClConditionsPanel.forceSetTarget"),         L("CutControlPanel.forceSetTarget"),
        L("VrClImageEditPanel.forceArrangementAddJob(1)"),
        L("status.remove"),                            L("status.add"),
        L("VrClImageEditPanel.forceDisp")};
    QStringList seen = tabLog();
    seen.removeAll(L("VrClImageEditPanel.forceDisp")); // tab changes while building are ignored below
    QStringList ordered;
    for (const QString& line : tabLog())
        if (expected.contains(line) && !ordered.contains(line))
            ordered.append(line);
    EXPECT_EQ(ordered, expected);
    EXPECT_FALSE(guidance(e).contains(L("before the clearing")));
    EXPECT_EQ(statusCalls, (QStringList{L("remove"), L("add")}));
    // The listener the printer now holds passes media events to the layout tab on the GUI thread.
    ASSERT_EQ(e->getPrnStatListener()->getPrnStatRelatedObjects().size(), 1);
    auto* layoutTab = tab(e, 0);
    std::thread([&] { e->getPrnStatListener()->mediaStatusChanged(rip::PrnStatEvent(static_cast<rip::AbPrnStat*>(nullptr))); }).join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(layoutTab->mediaOnGuiThread);
    EXPECT_EQ(countOf(L("VrClImageEditPanel.mediaStatusChanged")), 1);
    EXPECT_EQ(e->windowTitle().isEmpty(), false);
    // Every caption has its text: title, buttons, labels, tab titles, tooltips.
    const QStringList undefined = testsupport::undefinedTexts(e);
    EXPECT_TRUE(undefined.isEmpty()) << undefined.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(e->getTabbedPane()->tabText(0).isEmpty());
}

// The tabs of each family in order; a class nobody registered leaves its tab out.
TEST_F(JobEditorWindowTest, TabsPerFamily)
{
    struct Case {
        const char* name;
        int printer;
        qint32 method;
        bool cutting;
        QStringList tabs;
    };
    const QList<Case> cases{
        {"flatbed colour, cutting", FLAT, 0, true,
         {L("FlClImageEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel"), L("PrintArea030201"),
          L("CutControlPanel")}},
        {"roll colour, cutting", ROLL, 0, true,
         {L("VrClImageEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel"), L("CutControlPanel")}},
        {"roll colour", ROLL, 0, false, {L("VrClImageEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel")}},
        {"roll application separation", ROLL, 1, true,
         {L("VrApImageEditPanel"), L("ApColorEditPanel"), L("ApConditionsPanel")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabLog().clear();
        (c.printer == ROLL ? rollModel : flatModel)->set(L(rip::AbPropModel::F_CUTTING), c.cutting);
        rip::AbEditableDirControler& store =
            c.method == 1 ? static_cast<rip::AbEditableDirControler&>(*rip::ApDirControler::getInstance()) : cl();
        const QString job = newJobIn(store, L("%1.ps").arg(c.name));
        rip::AbJobEditor* e = openWindow(c.printer, c.method, store.getJobDir(job)->getLayoutDir());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(tabKinds(e), c.tabs);
        EXPECT_EQ(e->getTabbedPane()->widget(0)->objectName(), L("pl___t200"));
        delete e;
    }
    // No tab class registered: the window opens without tabs and closes.
    for (const QString& c : tabClasses())
        rip::ClassUtil::unregisterClass(c);
    rip::AbJobEditor* e = openJobs(ROLL, {newJob(L("bare.ps"))});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getTabbedPane()->count(), 0);
    QPointer<rip::AbJobEditor> window(e);
    QTest::mouseClick(e->getGeneralPanel()->getCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(disposed(window));
    EXPECT_FALSE(controler().isJobEditorAlive());
}

// The per-model class comes from the printer's model and the method; none for a method
// without editors.
TEST_F(JobEditorWindowTest, EditorClassByModelAndMethod)
{
    rip::AbJobEditor* e = openJobs(FLAT, {newJob(L("f.ps"))});
    EXPECT_NE(dynamic_cast<rip::ClEditor030201*>(e), nullptr);
    delete e;
    const QString ap = newJobIn(*rip::ApDirControler::getInstance(), L("ap.ps"));
    e = openWindow(ROLL, 1, rip::ApDirControler::getInstance()->getJobDir(ap)->getLayoutDir());
    EXPECT_NE(dynamic_cast<rip::ApEditor010401*>(e), nullptr);
    EXPECT_EQ(e->getEditMode(), rip::AbJobEditor::JOB_EDIT_MODE_PAGE);
    delete e;
    for (qint32 method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(openWindow(FLAT, method, L("0001")), nullptr);
    }
}

// Both sides print on roll media only: a flatbed editor drops the duplex value its layout
// brought from a roll printer, so that sizes and places are worked out for one side; a roll
// editor keeps it.
TEST_F(JobEditorWindowTest, AFlatbedLayoutKeepsNoDuplexValue)
{
    for (const int printer : {FLAT, ROLL}) {
        SCOPED_TRACE(printer == FLAT ? "flatbed" : "roll");
        const QString key = newJob(L("duplex.ps"));
        const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(cl().getJobDir(key)->getLayoutDir());
        layout->getLayoutParam()->setDuplexPrint(1);
        ASSERT_TRUE(layout->saveLayoutParam());
        rip::AbJobEditor* e = openJobs(printer, {key});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getEditingLayoutParam()->getDuplexPrint().value_or(-1), printer == FLAT ? 0 : 1);
        if (printer == FLAT) {
            const rip::EditJobLister::Jobs jobs = e->getJobLister().getJobs();
            EXPECT_NO_THROW(rip::ArrangementCondition::getExtendArrangementRect(
                *e->getEditingAreaParam(), *e->getEditingLayoutParam(), *e->getEditingPrintParam(), jobs));
        }
        delete e;
    }
}

// The edit mode from the first job, and the colour tab that goes with it.
TEST_F(JobEditorWindowTest, EditModeFromTheFirstJob)
{
    rollModel->set(L(rip::AbPropModel::F_TILING), true);
    struct Case {
        const char* name;
        int pages;
        bool pagesEditable;
        bool tiled;
        qint32 groupKind;
        qint32 mode;
        QStringList tabs;
    };
    using E = rip::AbJobEditor;
    const QList<Case> cases{
        {"two pages", 2, true, false, 0, E::JOB_EDIT_MODE_PAGE,
         {L("VrClImageEditPanel"), L("ClPagesColorEditPanel"), L("ClConditionsPanel")}},
        {"two pages, not editable by page", 2, false, false, 0, E::JOB_EDIT_MODE_JOBS,
         {L("VrClImageEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel")}},
        {"tiled", 1, true, true, 0, E::JOB_EDIT_MODE_TILE,
         {L("VrTileEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel")}},
        {"composite", 1, true, false, 2, E::JOB_EDIT_MODE_COMPOSITE,
         {L("VrClImageEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel")}},
        {"tiled composite", 1, true, true, 2, E::JOB_EDIT_MODE_TILE,
         {L("VrTileEditPanel"), L("ClJobsColorEditPanel"), L("ClConditionsPanel")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabLog().clear();
        rollModel->pagesEditable = c.pagesEditable;
        const QString job = newJob(L("%1.ps").arg(c.name), c.pages);
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(job);
        dir->getEditParam()->setTiling(c.tiled);
        ASSERT_TRUE(dir->saveEditParam());
        const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(dir->getLayoutDir());
        layout->getLayoutParam()->setGroupKind(c.groupKind);
        ASSERT_TRUE(layout->saveLayoutParam());
        // A job appended to a tiling editor (appending makes a layout a plain group).
        const QStringList more = c.tiled ? QStringList{newJob(L("more %1.ps").arg(c.name))} : QStringList{};
        rip::AbJobEditor* e = openWindow(ROLL, 0, dir->getLayoutDir(), more);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getEditMode(), c.mode);
        EXPECT_EQ(tabKinds(e), c.tabs);
        if (c.tiled) {
            EXPECT_EQ(e->getTabbedPane()->widget(0)->objectName(), L("pl___t203"));
            EXPECT_EQ(e->getImageEditPanel(), nullptr);
            // Nothing asks a layout tab to place the appended job.
            for (const QString& line : tabLog())
                EXPECT_FALSE(line.contains(L("forceArrangementAddJob"))) << line.toStdString();
        }
        delete e;
    }
}

// Only the selected tab redraws, and only for the documents it shows.
TEST_F(JobEditorWindowTest, DocumentRefreshRedisplaysTheSelectedTabOnly)
{
    rollModel->set(L(rip::AbPropModel::F_CUTTING), true);
    flatModel->set(L(rip::AbPropModel::F_CUTTING), true);
    enum Doc { EDIT, PRINT, AREA, LAYOUT };
    struct Case {
        int printer;
        qint32 method;
        const char* selected;
        Doc doc;
        bool redrawn;
    };
    const QList<Case> cases{
        // roll colour
        {ROLL, 0, "pl___t200", EDIT, true},    {ROLL, 0, "pl___t201", EDIT, true},
        {ROLL, 0, "pl___t202", EDIT, true},    {ROLL, 0, "pl___t210", EDIT, true},
        {ROLL, 0, "pl___t200", PRINT, false},  {ROLL, 0, "pl___t201", PRINT, true},
        {ROLL, 0, "pl___t202", PRINT, true},   {ROLL, 0, "pl___t210", PRINT, false},
        {ROLL, 0, "pl___t200", AREA, true},    {ROLL, 0, "pl___t202", AREA, false},
        {ROLL, 0, "pl___t200", LAYOUT, false},
        // flatbed colour: the area also redraws the print-area tab
        {FLAT, 0, "pl___p500", AREA, true},    {FLAT, 0, "pl___t200", AREA, true},
        {FLAT, 0, "pl___t202", AREA, false},   {FLAT, 0, "pl___p500", EDIT, false},
        {FLAT, 0, "pl___t200", PRINT, false},
        // RIP separation: the print document also redraws the layout tab
        {ROLL, 2, "pl___t200", PRINT, true},   {ROLL, 2, "pl___t201", PRINT, true},
        {ROLL, 1, "pl___t200", PRINT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printer << " method " << c.method << " " << c.selected << " doc " << c.doc);
        rip::AbEditableDirControler& store =
            c.method == 1   ? static_cast<rip::AbEditableDirControler&>(*rip::ApDirControler::getInstance())
            : c.method == 2 ? static_cast<rip::AbEditableDirControler&>(*rip::RpDirControler::getInstance())
                            : cl();
        const QString job = newJobIn(store, L("r.ps"));
        rip::AbJobEditor* e = openWindow(c.printer, c.method, store.getJobDir(job)->getLayoutDir());
        ASSERT_NE(e, nullptr);
        QWidget* selected = e->getTabbedPane()->findChild<QWidget*>(L(c.selected));
        ASSERT_NE(selected, nullptr);
        e->getTabbedPane()->setCurrentWidget(selected);
        tabLog().clear();
        const rip::AbXmlProperty* doc = nullptr;
        switch (c.doc) {
        case EDIT: doc = e->getEditingAllEditParams().first().get(); break;
        case PRINT: doc = e->getEditingPrintParam().get(); break;
        case AREA: doc = e->getEditingAreaParam().get(); break;
        case LAYOUT: doc = e->getEditingLayoutParam().get(); break;
        }
        e->refreshParamRelatedColleague(*doc);
        const QString kind = dynamic_cast<RecordingTab*>(selected)->kind;
        QStringList redrawn;
        for (const QString& line : tabLog())
            if (line.endsWith(L(".forceDisp")))
                redrawn.append(line);
        EXPECT_EQ(redrawn, c.redrawn ? QStringList{kind + L(".forceDisp")} : QStringList{});
        delete e;
    }
}

// Selecting another tab redraws exactly that tab.
TEST_F(JobEditorWindowTest, SelectingATabRedrawsIt)
{
    rip::AbJobEditor* e = openJobs(ROLL, {newJob(L("a.ps"))});
    ASSERT_NE(e, nullptr);
    tabLog().clear();
    QTabBar* bar = e->getTabbedPane()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(e->getTabbedPane()->currentIndex(), 2);
    EXPECT_EQ(tabLog(), QStringList{L("ClConditionsPanel.forceDisp")});
}

// Three jobs with two appended from other layouts: five records; only the two join the working
// layout and have their special-colour settings normalised.
TEST_F(JobEditorWindowTest, AppendedJobsJoinTheWorkingLayoutNormalised)
{
    const QStringList own{newJob(L("a.ps")), newJob(L("b.ps")), newJob(L("c.ps"))};
    const QStringList more{newJob(L("d.ps")), newJob(L("e.ps"))};
    for (const QString& j : own + more) {
        cl().getJobDir(j)->getEditParam()->setSpecialInkEmphasis(true);
        ASSERT_TRUE(cl().getJobDir(j)->saveEditParam());
    }
    const QString layout = group(own);
    rip::AbJobEditor* e = openWindow(ROLL, 0, layout, more);
    ASSERT_NE(e, nullptr);
    const rip::EditJobLister::Jobs jobs = e->getJobLister().getJobs();
    ASSERT_EQ(jobs.size(), 5);
    // The stored layout is untouched, the working one holds all five.
    EXPECT_EQ(cl().getLayoutDir(layout)->getLayoutParam()->queryJobIterator().hasNext(), true);
    QStringList working;
    QListIterator<rip::PositionJob> it = e->getEditingLayoutParam()->queryJobIterator();
    while (it.hasNext())
        working.append(it.next().getSubDir());
    EXPECT_EQ(working, own + more);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The print document names no special colour set: emphasis off for the appended ones.
        EXPECT_EQ(jobs[i]->getEditParam()->getSpecialInkEmphasis().value_or(false), i < 3);
        EXPECT_TRUE(controler().isEditingJob(jobs[i]->getSubDir()));
    }
    EXPECT_GE(countOf(L("VrClImageEditPanel.forceArrangementAddJob(2)")), 1);
}

// Jobs appended to the open window (Job > Edit with the editor open): the information, the
// layout tab retargeted and asked to place them, the colour tab retargeted; in tile mode there
// is no layout tab to ask, and the jobs are still added.
TEST_F(JobEditorWindowTest, AppendingToTheOpenWindow)
{
    rollModel->set(L(rip::AbPropModel::F_TILING), true);
    for (bool tiled : {false, true}) {
        SCOPED_TRACE(tiled);
        const QString a = newJob(L("a.ps"));
        cl().getJobDir(a)->getEditParam()->setTiling(tiled);
        ASSERT_TRUE(cl().getJobDir(a)->saveEditParam());
        rip::AbJobEditor* e = openJobs(ROLL, {a});
        ASSERT_NE(e, nullptr);
        tabLog().clear();
        const QString b = newJob(L("b.ps"));
        e->addJobDir({b});
        EXPECT_EQ(e->getJobLister().getJobs().size(), 2);
        EXPECT_TRUE(controler().isEditingJob(b));
        EXPECT_TRUE(guidance(e).contains(text(rip::AbJobEditor::MSG_ADD_JOB)));
        EXPECT_EQ(countOf(L("VrClImageEditPanel.forceArrangementAddJob(1)")), tiled ? 0 : 1);
        EXPECT_EQ(countOf(L("VrClImageEditPanel.forceSetTarget")), tiled ? 0 : 1);
        EXPECT_EQ(countOf(L("ClJobsColorEditPanel.forceSetTarget")), 1);
        delete e;
    }
}

// Starting tiling from the layout tab: the tiling tab takes index 0, and is selected after the
// tabs were retargeted; the colour tab stays the same object. Cancelling tiling swaps back.
TEST_F(JobEditorWindowTest, TileSwitchSwapsTheFirstTab)
{
    rollModel->set(L(rip::AbPropModel::F_TILING), true);
    rip::AbJobEditor* e = openJobs(ROLL, {newJob(L("a.ps"))});
    ASSERT_NE(e, nullptr);
    QWidget* colour = e->getColorEditPanel();
    QPointer<QWidget> layoutTab = e->getImageEditPanel();
    e->getTabbedPane()->setCurrentIndex(2);
    e->getEditingAllEditParams().first()->setTiling(true);
    tabLog().clear();
    e->reportEditModeChanged();
    EXPECT_EQ(e->getEditMode(), rip::AbJobEditor::JOB_EDIT_MODE_TILE);
    ASSERT_NE(e->getTileEditPanel(), nullptr);
    EXPECT_EQ(e->getTabbedPane()->indexOf(e->getTileEditPanel()), 0);
    EXPECT_EQ(e->getImageEditPanel(), nullptr);
    EXPECT_EQ(e->getColorEditPanel(), colour);
    EXPECT_EQ(e->getTabbedPane()->count(), 3);
    EXPECT_EQ(e->getTabbedPane()->tabText(0).isEmpty(), false);
    // The retargeting runs after the swap, on the GUI thread.
    EXPECT_EQ(countOf(L("VrTileEditPanel.forceSetTarget")), 0);
    QCoreApplication::processEvents();
    QStringList after;
    for (const QString& line : tabLog())
        if (line.contains(L("forceSetTarget")) || line.endsWith(L("forceDisp")))
            after.append(line);
    EXPECT_EQ(after.first(), L("VrTileEditPanel.forceSetTarget"));
    EXPECT_EQ(after.last(), L("VrTileEditPanel.forceDisp"));
    EXPECT_EQ(e->getTabbedPane()->currentIndex(), 0);
    EXPECT_TRUE(disposed(QPointer<rip::AbJobEditor>(e)) == false);
    EXPECT_TRUE(layoutTab.isNull());
    // The tiling tab follows the media; the old tab is no longer told.
    EXPECT_EQ(e->getPrnStatListener()->getPrnStatRelatedObjects(), QList<QObject*>{e->getTileEditPanel()});

    e->getEditingAllEditParams().first()->setTiling(false);
    e->reportEditModeChanged();
    QCoreApplication::processEvents();
    ASSERT_NE(e->getImageEditPanel(), nullptr);
    EXPECT_EQ(e->getTabbedPane()->indexOf(e->getImageEditPanel()), 0);
    EXPECT_EQ(e->getTileEditPanel(), nullptr);
}

// Closing: nothing changed closes at once; after a change the question comes and "No" keeps
// every change; yes writes the geometry and releases the jobs.
TEST_F(JobEditorWindowTest, CancelAsksOnlyAfterAChange)
{
    const QString a = newJob(L("a.ps"));
    rip::AbJobEditor* e = openJobs(ROLL, {a});
    ASSERT_NE(e, nullptr);
    // No settings file yet: the defaults.
    EXPECT_EQ(e->pos(), QPoint(0, 0));
    EXPECT_EQ(e->size(), QSize(900, 750));
    EXPECT_EQ(e->getSplitPane()->sizes().first(), 610);
    QPointer<rip::AbJobEditor> window(e);
    QTest::mouseClick(e->getGeneralPanel()->getCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(disposed(window));
    EXPECT_FALSE(controler().isEditingJob(a));
    EXPECT_TRUE(QFile::exists(i_env->queryEnvDir_() + L(rip::PropEditorWindow::MY_FILE_NAME)));

    e = openJobs(ROLL, {a});
    ASSERT_NE(e, nullptr);
    window = e;
    e->getEditingAllEditParams().first()->setRotate(90);
    answerNext(QMessageBox::No);
    QTest::mouseClick(e->getGeneralPanel()->getCancelButton(), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith(head(rip::AbJobEditor::MSG_CANCEL)));
    EXPECT_FALSE(disposed(window));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->getEditingAllEditParams().first()->getRotate(), 90);
    EXPECT_TRUE(controler().isEditingJob(a));

    answerNext(QMessageBox::Yes);
    e->close();
    EXPECT_TRUE(disposed(window));
    EXPECT_FALSE(controler().isEditingJob(a));
    EXPECT_EQ(cl().getJobStatus(a), rip::JobStatLiteral::IDX_JOB_STANDBY);
}

// Hot folders being changed keep the window open with its jobs marked; exhausted memory closes
// it without asking, also from a window event.
TEST_F(JobEditorWindowTest, HotFoldersKeepItOpenOutOfMemoryClosesIt)
{
    const QString a = newJob(L("a.ps"));
    rip::AbJobEditor* e = openJobs(ROLL, {a});
    ASSERT_NE(e, nullptr);
    QPointer<rip::AbJobEditor> window(e);
    e->getEditingAllEditParams().first()->setRotate(90);
    rip::AppStat::getInstance().setHotFolderChanging(true);
    e->close();
    EXPECT_TRUE(guidance(e).contains(head(rip::AbJobEditor::MSG_CANT_EXIT_HOT)));
    EXPECT_FALSE(disposed(window));
    EXPECT_TRUE(controler().isEditingJob(a));
    EXPECT_EQ(cl().getJobStatus(a), rip::JobStatLiteral::IDX_JOB_EDIT);
    rip::AppStat::getInstance().setHotFolderChanging(false);

    rip::AppStat::getInstance().setOutOfMemory(true);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(e, &activate);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(disposed(window));
    EXPECT_FALSE(controler().isEditingJob(a));
}

// The window's settings are written back on a confirmed close and read at the next opening.
TEST_F(JobEditorWindowTest, GeometryIsWrittenBackOnClose)
{
    rip::AbJobEditor* e = openJobs(ROLL, {newJob(L("a.ps"))});
    ASSERT_NE(e, nullptr);
    e->move(40, 50);
    e->resize(800, 700);
    QCoreApplication::processEvents();
    const QList<int> sizes = e->getSplitPane()->sizes();
    e->getSplitPane()->setSizes({500, sizes.at(0) + sizes.at(1) - 500});
    const QRect frame(e->pos(), e->size());
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rip::PropEditorWindow::disposeInstance();
    rip::PropEditorWindow& settings = rip::PropEditorWindow::getInstance();
    EXPECT_EQ(settings.getInteger(L("X")), frame.x());
    EXPECT_EQ(settings.getInteger(L("Width")), frame.width());
    EXPECT_EQ(settings.getInteger(L("EditorSplit")), 500);
}

} // namespace
