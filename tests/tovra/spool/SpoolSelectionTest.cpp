// The workstation's spool file selection in a temporary installation with registered
// printers and their print conditions: printers, methods by model, conditions by method, the
// file-type filters, and what is remembered for the next dialog and the next start.

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/job/JobControler.h"
#include "rip/dir/JobDir.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/job/JobClasses.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/table/JobInfo.h"
#include "rip/spool/AbSpoolFileSelector.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/table/JobTabler.h"
#include "tovra/spool/ConditionAccessory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <QFileInfo>
#include <QLabel>

namespace {

using namespace choosertest;
using rip::MethodLiteral;
using rip::PropAppValue;
using tovra::ConditionAccessory;
using tovratest::L;

// Each test registers printers in a fresh installation, sets the remembered values it needs, and
// only then builds a selector, because the selector takes its first choices from them. The lists
// are found by object name inside the selector's accessory and worked either directly or while the
// dialog is open. Results are checked on three sides: what the lists show, what the selector
// returns and what PropAppValue has stored.
class SpoolSelectionTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        // The current printer name is static and outlives any selector. It is cleared before and
        // after each test, or the choice made in one test would preselect a printer in the next.
        ConditionAccessory::setCurrentPrinterName(QString());
    }

    void TearDown() override
    {
        ConditionAccessory::setCurrentPrinterName(QString());
        rip::VxDirControler::disposeInstance();
        InstallationTest::TearDown();
    }

    // Registers a printer with its default conditions; its number.
    int addPrinter(const QString& name, const QString& model)
    {
        // The tests assert the returned number, which runs from 1 in the order of registration;
        // later calls name the printer by it.
        return models().addPrinter(newPrinter(name, model, rip::OutPortLiteral::PORT_FILE));
    }

    void addCondition(int printerNo, qint32 method, const QString& name)
    {
        // Conditions belong to a pair of printer and method, so a name added here appears only
        // while both are selected. The function is void because ASSERT_TRUE requires it.
        ASSERT_TRUE(rip::ClassUtil::getConditionControlerInstance(printerNo, method)->addCondition(name, true, nullptr));
    }

    static std::unique_ptr<rip::AbSpoolFileSelector> selector()
    {
        // The factory hands back a raw pointer; wrapping it at once makes the test the owner, and
        // the selector goes when the test leaves its scope.
        return std::unique_ptr<rip::AbSpoolFileSelector>(rip::ClassUtil::createSpoolFileSelectorInstance());
    }

    static cmn::StoppableList* list(rip::AbSpoolFileSelector& s, const char* name)
    {
        // The name has to be that of a ListPane below the accessory, as the result of findChild is
        // dereferenced directly.
        return s.getAccessory()->findChild<cmn::ListPane*>(L(name))->getList();
    }
    static QStringList entries(const cmn::StoppableList* l)
    {
        QStringList out;
        // Row order is kept, so comparisons with this list also check the order in which entries
        // are offered.
        for (int i = 0; i < l->count(); ++i)
            out.append(l->item(i)->text());
        return out;
    }
    static QString selected(const cmn::StoppableList* l)
    {
        const int row = l->getSelectedIndex();
        // No selection is reported as a negative row and becomes a null string here.
        return row < 0 ? QString() : l->item(row)->text();
    }
    // Clicks the entry as the operator does (selects it while the dialog is not shown).
    static void pick(cmn::StoppableList* l, const QString& text)
    {
        // Entries are found by their full text, and the first match is taken if there are several.
        const QList<QListWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        if (!l->isVisible()) {
            // A hidden list has no usable click position, so the index is set directly. Tests that
            // never open the dialog take this path.
            l->setSelectedIndex(l->row(found.first()));
            return;
        }
        // visualItemRect is relative to the viewport, so an entry scrolled out of view would lie
        // outside it and the click would miss.
        l->scrollToItem(found.first());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(found.first()).center());
    }
    static cmn::StoppableCheckBox* copyBox(rip::AbSpoolFileSelector& s)
    {
        return s.getAccessory()->findChild<cmn::StoppableCheckBox*>(L(ConditionAccessory::CHK_COPY));
    }
    static QString methodName(qint32 method) { return rip::MethodLiteral::getMethodName(method); }

    // Runs the dialog of the selector with the action and returns once it is closed.
    static void run(rip::AbSpoolFileSelector& s, std::function<void(rip::FileChooser*)> action)
    {
        // The action has to be registered before show(), which does not return until the dialog is
        // closed.
        whenShown(std::move(action));
        s.show();
    }
};

} // namespace

TEST_F(SpoolSelectionTest, SeparationMethodsAreOfferedOnlyForAModelThatCanSeparate)
{
    ASSERT_EQ(addPrinter("Sep", "010201"), 1);
    ASSERT_EQ(addPrinter("Plain", "010301"), 2);
    // Stored before the selector is built, so that method 1 is what it finds remembered. With the
    // model of printer 1 that method is available and is kept.
    PropAppValue::getInstance().set(L(PropAppValue::METHOD), qint32(MethodLiteral::IDX_APP_SEP));

    auto s = selector();
    ASSERT_TRUE(s);
    cmn::StoppableList* printers = list(*s, ConditionAccessory::LST_PRINTER);
    cmn::StoppableList* methods = list(*s, ConditionAccessory::CMB_METHOD);
    cmn::StoppableList* conditions = list(*s, ConditionAccessory::CMB_CONDITION);
    EXPECT_EQ(s->getAccessory()->findChild<QLabel*>(L(ConditionAccessory::LBL_PRINTER))->text(), "Printer");
    // The first printer, with the remembered method and that method's condition.
    EXPECT_EQ(entries(printers), QStringList({"Sep", "Plain"}));
    EXPECT_EQ(selected(printers), "Sep");
    EXPECT_EQ(entries(methods), QStringList({methodName(0), methodName(1), methodName(2), methodName(3)}));
    EXPECT_EQ(selected(methods), methodName(1));
    // The condition list follows the method: under method 1 printer 1 has only this entry, while
    // its colour condition is not offered.
    EXPECT_EQ(entries(conditions), QStringList({"Sep$A"}));
    EXPECT_EQ(s->getPrinterNo(), 1);
    EXPECT_EQ(s->getMethod(), 1);
    EXPECT_EQ(s->getCondition(), "Sep$A");

    // The lambda uses the list pointers taken above; they stay valid because the selector outlives
    // the dialog run.
    run(*s, [&](rip::FileChooser*) {
        pick(printers, "Plain");
        // No separations for this model: the remembered method falls back to colour.
        EXPECT_EQ(entries(methods), QStringList({methodName(0), methodName(3)}));
        // Method 1 is not among the entries 0 and 3 offered here, so the selection moves to 0 and
        // the conditions are refilled for it.
        EXPECT_EQ(selected(methods), methodName(0));
        EXPECT_EQ(entries(conditions), QStringList({"Plain"}));
        EXPECT_EQ(s->getPrinterNo(), 2);
        EXPECT_EQ(s->getMethod(), 0);
        EXPECT_EQ(s->getCondition(), "Plain");
        pick(printers, "Sep");
        EXPECT_EQ(entries(methods).size(), 4);
        // Going back to the first printer offers all four methods again but does not bring method
        // 1 back: the fallback has replaced the earlier choice.
        EXPECT_EQ(selected(methods), methodName(0));
    });
    // The fallback is also what is stored, although the operator never clicked a method.
    EXPECT_EQ(PropAppValue::getInstance().getInteger(L(PropAppValue::METHOD)), 0);
}

TEST_F(SpoolSelectionTest, PrinterDataMethodEmptiesTheConditionsAndLeavesTheVxlFilter)
{
    ASSERT_EQ(addPrinter("Sep", "010201"), 1);
    // Gives the colour method two conditions, so that a refill of the list can be told from a list
    // holding just the default.
    addCondition(1, MethodLiteral::IDX_COLOR, "Banner");
    const QString dir = i_env->queryInstallDir() + "/Input";
    // The upper-case extension is deliberate input for the file list.
    for (const char* name : {"a.ps", "b.vxl", "c.TIF"})
        ASSERT_TRUE(testsupport::writeFile(dir + "/" + name, "data"));
    PropAppValue::getInstance().set(L(PropAppValue::INPUT_DIR), dir);

    auto s = selector();
    cmn::StoppableList* methods = list(*s, ConditionAccessory::CMB_METHOD);
    cmn::StoppableList* conditions = list(*s, ConditionAccessory::CMB_CONDITION);
    // The accept-all filter stands first, followed by six type filters. The order matters, since
    // tests choose filters by position, as in pickFilter(c, 3).
    const QStringList editable{"All Files", rip::LiteralLocalizer::getInstance().getString("d000"),
                               rip::LiteralLocalizer::getInstance().getString("d001"),
                               rip::LiteralLocalizer::getInstance().getString("d002"),
                               rip::LiteralLocalizer::getInstance().getString("d003"),
                               rip::LiteralLocalizer::getInstance().getString("d004"),
                               rip::LiteralLocalizer::getInstance().getString("d005")};
    EXPECT_EQ(filterDescriptions(s->getFileChooser()), editable);
    // With no method stored the dialog starts on colour. Banner was added after the default
    // condition but is expected before it.
    EXPECT_EQ(entries(conditions), QStringList({"Banner", "Sep"}));
    run(*s, [&](rip::FileChooser* c) {
        EXPECT_EQ(choosertest::shown(c, {"a.ps", "b.vxl", "c.TIF"}).size(), 3);
        pick(methods, methodName(MethodLiteral::IDX_VXL));
        EXPECT_TRUE(entries(conditions).isEmpty());
        // Null, not just empty: this is how the selector says that there is no condition.
        EXPECT_TRUE(s->getCondition().isNull());
        EXPECT_EQ(s->getMethod(), MethodLiteral::IDX_VXL);
        EXPECT_EQ(filterDescriptions(c), QStringList({"All Files", rip::LiteralLocalizer::getInstance().getString("d006")}));
        // With nothing remembered the accept-all filter is chosen; the printer-data one shows
        // only printer-data files.
        EXPECT_EQ(c->getFileFilter(), c->getAcceptAllFileFilter());
        // Position 1 is the only filter beside accept-all while this method is selected.
        pickFilter(c, 1);
        EXPECT_EQ(choosertest::shown(c, {"b.vxl"}), QStringList({"b.vxl"}));
        pick(methods, methodName(MethodLiteral::IDX_COLOR));
        // Leaving the method rebuilds the whole filter list and the conditions, so nothing of the
        // reduced state stays behind.
        EXPECT_EQ(filterDescriptions(c), editable);
        EXPECT_EQ(entries(conditions), QStringList({"Banner", "Sep"}));
    });
}

TEST_F(SpoolSelectionTest, APrinterWithoutConditionsLeavesNoCurrentCondition)
{
    ASSERT_EQ(addPrinter("Sep", "010201"), 1);
    ASSERT_EQ(addPrinter("Bare", "010301"), 2);
    // Registration gives a printer default conditions, so a printer without any has to be made by
    // removing them. Only the colour method is emptied, which is the one selected in this test.
    rip::AbConditionControler* bare = rip::ClassUtil::getConditionControlerInstance(2, MethodLiteral::IDX_COLOR);
    for (const QString& name : bare->enumAllCondition())
        ASSERT_TRUE(bare->removeCondition(name, nullptr));
    // Names a condition that printer 1 has and printer 2 lacks, so a leftover would be seen after
    // the switch.
    PropAppValue::getInstance().set(L(PropAppValue::CONDITION_CL), QStringLiteral("Sep"));

    auto s = selector();
    EXPECT_EQ(s->getCondition(), "Sep");
    // The dialog is not open, so pick() sets the index instead of clicking; the selector has to
    // react to that just the same.
    pick(list(*s, ConditionAccessory::LST_PRINTER), "Bare");
    // The condition of the other printer does not stay behind.
    EXPECT_TRUE(entries(list(*s, ConditionAccessory::CMB_CONDITION)).isEmpty());
    EXPECT_TRUE(s->getCondition().isNull());
    EXPECT_EQ(s->getPrinterNo(), 2);
    // The remembered condition stays for the printers that have it.
    EXPECT_EQ(PropAppValue::getInstance().getString(L(PropAppValue::CONDITION_CL)), "Sep");
}

TEST_F(SpoolSelectionTest, CancelKeepsTheChosenFilterAndApprovalGivesThePathsAndTheirFolder)
{
    ASSERT_EQ(addPrinter("Sep", "010201"), 1);
    const QString dir = i_env->queryInstallDir() + "/Input";
    for (const char* name : {"a.tif", "b.ps"})
        ASSERT_TRUE(testsupport::writeFile(dir + "/" + name, "data"));
    PropAppValue::getInstance().set(L(PropAppValue::INPUT_DIR), dir);

    auto first = selector();
    run(*first, [&](rip::FileChooser* c) {
        pickFilter(c, 3);    // TIFF
        cancel(c);
    });
    // After a cancel the optional holds no value, which differs from holding an empty list.
    EXPECT_FALSE(first->getPaths().has_value());
    // What is stored is an extension rather than a filter position, so it can be matched again
    // when the filter list is rebuilt.
    EXPECT_EQ(PropAppValue::getInstance().getString(L(PropAppValue::FILE_FILTER)), "tif");

    // Remembered in any case; an unknown extension gives the accept-all filter.
    struct Row
    {
        const char* remembered;
        // Position in the filter list, with 0 for accept-all.
        int chosen;
    };
    // Matching ignores case and accepts either spelling of an extension: TIF and tiff both lead to
    // position 3, the filter picked above, and jpeg leads to 6. No filter knows doc, so 0 is left.
    for (const Row& row : {Row{"TIF", 3}, Row{"tiff", 3}, Row{"jpeg", 6}, Row{"doc", 0}}) {
        // Has to precede selector(), because the filter is chosen while the selector is being
        // built.
        PropAppValue::getInstance().set(L(PropAppValue::FILE_FILTER), L(row.remembered));
        auto s = selector();
        rip::FileChooser* c = s->getFileChooser();
        EXPECT_EQ(c->getChoosableFileFilters().indexOf(c->getFileFilter()), row.chosen) << row.remembered;
    }

    PropAppValue::getInstance().set(L(PropAppValue::FILE_FILTER), L("tif"));
    auto second = selector();
    // Given in reverse alphabetical order to show that the paths come back as selected, not
    // sorted. b.ps does not fit the remembered TIFF filter and must still be returned.
    second->setSelectedFiles({dir + "/b.ps", dir + "/a.tif"});
    run(*second, [](rip::FileChooser* c) { approve(c); });
    ASSERT_TRUE(second->getPaths().has_value());
    QStringList names;
    const QStringList paths = *second->getPaths();
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    EXPECT_EQ(names, QStringList({"b.ps", "a.tif"}));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, in which case two spellings would name the same folder.
    EXPECT_EQ(QFileInfo(PropAppValue::getInstance().getString(L(PropAppValue::INPUT_DIR))).canonicalFilePath(),
              QFileInfo(dir).canonicalFilePath());
    EXPECT_EQ(PropAppValue::getInstance().getString(L(PropAppValue::FILE_FILTER)), "tif");
}

TEST_F(SpoolSelectionTest, ChoicesAreRememberedAcrossARestartExceptThePrinter)
{
    for (const char* name : {"One", "Two"}) {
        // Both printers get the same model and the same extra conditions, so after the restart the
        // remembered names exist on printer One too, although they were picked on Two.
        const int n = addPrinter(name, "010201");
        addCondition(n, MethodLiteral::IDX_COLOR, "Banner");
        addCondition(n, MethodLiteral::IDX_RIP_SEP, "Proof");
    }
    auto s = selector();
    run(*s, [&](rip::FileChooser*) {
        // The order of the picks counts: the condition list shows the entries of the current
        // printer and method, so Proof can be picked only after the method has changed, and Banner
        // only before.
        pick(list(*s, ConditionAccessory::LST_PRINTER), "Two");
        pick(list(*s, ConditionAccessory::CMB_CONDITION), "Banner");
        pick(list(*s, ConditionAccessory::CMB_METHOD), methodName(MethodLiteral::IDX_RIP_SEP));
        pick(list(*s, ConditionAccessory::CMB_CONDITION), "Proof");
        // The box starts checked, so one click turns copying off.
        copyBox(*s)->click();
    });
    EXPECT_EQ(s->getPrinterNo(), 2);
    EXPECT_EQ(s->getMethod(), MethodLiteral::IDX_RIP_SEP);
    EXPECT_EQ(s->getCondition(), "Proof");
    EXPECT_FALSE(s->getForceCopy());

    // The next dialog of this run keeps the printer too.
    EXPECT_EQ(selected(list(*selector(), ConditionAccessory::LST_PRINTER)), "Two");

    // A new start: the values are read again, the printer choice is gone.
    disposeSingletons();
    // The name is static and not one of the stored values, so the test clears it to match a newly
    // started process.
    ConditionAccessory::setCurrentPrinterName(QString());
    // Called for its effect alone; the printers registered earlier are expected in the next
    // selector's list.
    models();
    auto after = selector();
    EXPECT_EQ(selected(list(*after, ConditionAccessory::LST_PRINTER)), "One");
    EXPECT_EQ(after->getMethod(), MethodLiteral::IDX_RIP_SEP);
    EXPECT_EQ(after->getCondition(), "Proof");
    EXPECT_FALSE(after->getForceCopy());
    EXPECT_FALSE(copyBox(*after)->isChecked());
    // Each editable method remembers its own condition.
    EXPECT_EQ(PropAppValue::getInstance().getString(L(PropAppValue::CONDITION_CL)), "Banner");
    // Colour and the other separation method use different keys, so picking Proof did not
    // overwrite Banner.
    EXPECT_EQ(PropAppValue::getInstance().getString(L(PropAppValue::CONDITION_RP)), "Proof");
    pick(list(*after, ConditionAccessory::CMB_METHOD), methodName(MethodLiteral::IDX_COLOR));
    // The condition comes from the colour key as soon as the method changes, without a pick in the
    // condition list.
    EXPECT_EQ(after->getCondition(), "Banner");
}

TEST_F(SpoolSelectionTest, AFileOpenedThroughTheSelectionBecomesAJob)
{
    ASSERT_EQ(addPrinter("Sep", "010201"), 1);
    const QString dir = i_env->queryInstallDir() + "/Input";
    const QString file = dir + "/plot.vxl";
    ASSERT_TRUE(testsupport::writeFile(file, "printer data"));
    // Set before the store is fetched and its keys are read, so that the job is created below this
    // folder.
    i_env->setJobRootDirectory(i_env->queryInstallDir() + "/Jobs");
    rip::AbDirControler* store = rip::ClassUtil::getDirControlerInstance(MethodLiteral::IDX_VXL);
    ASSERT_NE(store, nullptr);
    // Taken before spooling so that the new job shows up as a difference of exactly one key.
    const QStringList before = store->getJobKeySet();

    auto s = selector();
    // The file is selected beforehand; inside the dialog only the method is changed before
    // approving.
    s->setSelectedFiles({file});
    run(*s, [&](rip::FileChooser* c) {
        pick(list(*s, ConditionAccessory::CMB_METHOD), methodName(MethodLiteral::IDX_VXL));
        approve(c);
    });
    ASSERT_TRUE(s->getForceCopy());
    // As the open command and a drop on the job list spool the chosen files.
    const std::optional<QStringList> paths = s->getPaths();
    ASSERT_TRUE(paths.has_value());
    // For this method getCondition() is null, and startSpool has to accept it.
    for (const QString& path : *paths)
        EXPECT_TRUE(rip::JobControler::getInstance().startSpool(s->getPrinterNo(), path, s->getMethod(),
                                                                s->getCondition(), s->getForceCopy()));

    // Read without running the event loop: the job directory must already exist when startSpool
    // returns, unlike the colour job further down, which is waited for.
    const QStringList after = store->getJobKeySet();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The last key is taken as that of the new job; the checks of printer number and file name
    // below confirm it.
    const std::shared_ptr<rip::JobDir> job = store->getJobDir(after.last());
    ASSERT_TRUE(job);
    EXPECT_EQ(job->getPrinterNo(), 1);
    EXPECT_EQ(job->getInputFileName(), "plot.vxl");
    // Copied in: the operator's file stays where it was.
    EXPECT_TRUE(QFileInfo::exists(file));
}

namespace {

// The main window as the job tabler sees it: nothing but the list.
class ListOnlyRoot final : public rip::IfJobTablerRoot
{
public:
    // The tabler needs a root to report to, but these tests look at the table model, so reports
    // are dropped, progress stays at 0 and there is no guidance widget.
    void updateJobCount() override {}
    void setProgressView(int, const QDateTime&) override {}
    void clearProgressView(int) override {}
    void reportExecJobCountChanged(int) override {}
    int getProgress() const override { return 0; }
    void setProgress(int) override {}
    QWidget* getGuidance() const override { return nullptr; }
};

} // namespace

// The demo's printer with its default conditions, the RIP engine in the installation and the
// job tabler as the pipeline's job list: a colour PostScript page chosen in the dialog is
// pre-ripped into a job whose row stands in the list at standby.
TEST_F(SpoolSelectionTest, AColourPostScriptFileOpenedThroughTheSelectionStandsInTheJobList)
{
    // The model code is put together from two constants, and the printer must get number 1 like
    // any first printer.
    const QString model = QString::fromLatin1(tovra::DemoInstallation::MODEL_CODE)
                          + QString::fromLatin1(tovra::DemoInstallation::MODEL_SUB_CODE);
    ASSERT_EQ(addPrinter(QString::fromLatin1(tovra::DemoInstallation::PRINTER_NAME), model), 1);
    const QString root = i_env->queryInstallDir();
    linkEngine();
    i_env->setJobRootDirectory(root + "/Jobs");
    // Drops a builder left from earlier use, so that the one used here is created after the engine
    // is linked and the job folder set. It is disposed of again at the end.
    rip::KivJobBuilder::disposeInstance();
    rip::JobClasses::registerClasses();
    // A small page of cyan.
    const QString file = root + "/Input/poster.ps";
    // PostScript units are 1/72 inch, so the page measures 1 by 0.5 inch and is filled completely,
    // which keeps the ripping short.
    ASSERT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n"
                                             "<< /PageSize [72 36] >> setpagedevice\n"
                                             "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\nshowpage\n"));

    ListOnlyRoot window;
    QTableView listView;
    // Held by pointer so that it can be destroyed at a chosen moment, before the job builder and
    // before the window and view it was given.
    auto tabler = std::make_unique<tovra::JobTabler>(&window, &listView, QMap<int, QTableView*>{});
    // Must come before startSpool, so that the tabler is already in place as the job list when the
    // job is announced.
    tabler->install();

    auto s = selector();
    s->setSelectedFiles({file});
    run(*s, [&](rip::FileChooser* c) {
        pick(list(*s, ConditionAccessory::CMB_METHOD), methodName(MethodLiteral::IDX_COLOR));
        approve(c);
    });
    ASSERT_EQ(s->getMethod(), MethodLiteral::IDX_COLOR);
    // A colour job is spooled with a condition, so an empty one ends the test here instead of
    // failing later in the engine.
    ASSERT_FALSE(s->getCondition().isEmpty());
    const std::optional<QStringList> paths = s->getPaths();
    ASSERT_TRUE(paths.has_value());
    ASSERT_EQ(paths->size(), 1);
    ASSERT_TRUE(rip::JobControler::getInstance().startSpool(s->getPrinterNo(), paths->first(), s->getMethod(),
                                                            s->getCondition(), s->getForceCopy()));

    // Refers to a model obtained from the tabler and is not used after tabler.reset().
    rip::AbJobTableModel& rows = *tabler->getListModel(MethodLiteral::IDX_COLOR);
    const QString standby = rip::JobStatLiteral::getStatusName(rip::JobStatLiteral::IDX_JOB_STANDBY);
    const QString statKey = QString::fromLatin1(rip::JobInfo::STAT);
    QElapsedTimer timer;
    timer.start();
    // Three things must hold together: no job executing, exactly one row, and that row at standby.
    // The row count is tested before getJob(0), so an empty table is never indexed.
    auto settled = [&] {
        return rip::JobControler::getInstance().getExecutingJobCount() == 0 && rows.getRowCount() == 1
               && rows.getJob(0)->getString(statKey) == standby;
    };
    // The job goes on after startSpool has returned, and its reports reach the table through the
    // event loop, so the loop is run in slices of up to 5 ms. After 30 seconds waiting ends
    // without an error of its own; the checks below then fail on whatever state was reached.
    while (!settled() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more pass delivers events still queued when the condition became true, so the checks see
    // the final row.
    QCoreApplication::processEvents();
    // An assertion rather than an expectation, because the next lines read row 0.
    ASSERT_EQ(rows.getRowCount(), 1);
    EXPECT_EQ(rows.getJob(0)->getString(QString::fromLatin1(rip::JobInfo::FILE)), "poster.ps");
    EXPECT_EQ(rows.getJob(0)->getString(statKey), standby);

    // Jobs are stopped first, then the list they report to goes, and the builder last.
    rip::JobControler::getInstance().cancelAllJobs();
    tabler.reset();
    rip::KivJobBuilder::disposeInstance();
}
