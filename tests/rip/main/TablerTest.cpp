#include <algorithm>

#include "rip/dir/StoreTestSupport.h"

#include "rip/dir/DirClasses.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropAppValue.h"
#include "tovra/main/list/JobListPanel.h"
#include "tovra/main/table/JobTabler.h"
#include "rip/ui/NumberSpinnerTableCellEditor.h"
#include "cmn/widgets/NumberSpinner.h"

#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <atomic>
#include <random>
#include <thread>

namespace {

using rip::JobInfo;
using rip::JobStatLiteral;
using storetest::ROLL;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The main window as the tabler sees it: what it was asked to show.
class RecordingRoot final : public rip::IfJobTablerRoot
{
public:
    void updateJobCount() override { ++jobCounts; }
    void setProgressView(int printerNo, const QDateTime& key) override { shown.append({printerNo, key}); }
    void clearProgressView(int printerNo) override { cleared.append(printerNo); }
    void reportExecJobCountChanged(int) override { ++execCounts; }
    int getProgress() const override { return progress; }
    void setProgress(int value) override { progress = value; }
    QWidget* getGuidance() const override { return nullptr; }

    int jobCounts = 0;
    int execCounts = 0;
    int progress = 0;
    QList<QPair<int, QDateTime>> shown;
    QList<int> cleared;
};

class TablerTest : public storetest::StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        rip::DirClasses::registerClasses();
        rip::PropAppValue::disposeInstance();
        rip::AbJobTabler::setPowerOffSender([this](int printerNo, QWidget*) {
            powerOffs.append(printerNo);
            return powerOffWorks;
        });
    }

    void TearDown() override
    {
        tabler.reset();
        rip::AbJobTabler::setPowerOffSender({});
        rip::PropAppValue::disposeInstance();
        StoreTest::TearDown();
    }

    rip::ClDirControler& cl() { return *rip::ClDirControler::getInstance(); }

    QString newJob(const QString& name)
    {
        const QString key = create(cl(), outsideFile(name), true);
        EXPECT_FALSE(key.isEmpty());
        addPreviews(*cl().getJobDir(key), 1); // a spooled job
        return key;
    }

    void makeTabler()
    {
        tabler = std::make_unique<tovra::JobTabler>(&root, &list, QMap<int, QTableView*>{{ROLL, &exec}});
        tabler->setActiveTable(&list);
        tabler->setListModel(0);
    }

    rip::AbJobTableModel& listModel() { return *tabler->getListModel(0); }
    rip::ExecListTableModel& execModel() { return *tabler->getExecModel(ROLL); }

    QStringList keys(const rip::AbJobTableModel& model) const
    {
        QStringList k;
        for (const auto& r : model.getJobs())
            k.append(r->getSubDir());
        return k;
    }

    int shownCount(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        int n = 0;
        for (const auto& s : presenter->shown())
            n += s.text.startsWith(head) ? 1 : 0;
        return n;
    }

    // Joins the jobs into the first one's layout (one layout group).
    void group(const QStringList& jobs, int kind = JobStatLiteral::IDX_GRP_ARRANGED)
    {
        groupJobs(cl(), jobs, kind);
    }

    RecordingRoot root;
    QTableView list;
    QTableView exec;
    std::unique_ptr<tovra::JobTabler> tabler;
    QList<int> powerOffs;
    bool powerOffWorks = false;
};

TEST_F(TablerTest, StartUpListsTheJobFoldersOldestFirst)
{
    const QStringList jobs{newJob(QStringLiteral("b.ps")), newJob(QStringLiteral("a.ps")), newJob(QStringLiteral("c.ps"))};
    disposeStores();
    makeTabler();
    EXPECT_EQ(keys(listModel()), jobs);
    const auto row = listModel().getJob(0);
    EXPECT_EQ(row->getString(L(JobInfo::PRINTER)), QStringLiteral("Roll 1"));
    EXPECT_EQ(row->getInteger(L(JobInfo::CYCLE)), 1);
    EXPECT_FALSE(row->getString(L(JobInfo::STAT)).isEmpty());
    EXPECT_EQ(row->getString(L(JobInfo::FILE)), QStringLiteral("b.ps"));
    EXPECT_GT(root.jobCounts, 0);
}

TEST_F(TablerTest, IncompleteFoldersGoOnlyWhenDeleteOnSpoolErrorIsOn)
{
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove);
        disposeStores();
        rip::PropAppValue::getInstance().set(L(rip::PropAppValue::DEL_ON_SPOOL_ERR),
                                             remove ? QStringLiteral("true") : QStringLiteral("false"));
        const QString bad = newJob(remove ? QStringLiteral("bad1.ps") : QStringLiteral("bad2.ps"));
        const QString folder = jobPath(0, bad);
        ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/JobDir.properties")));
        QFile::remove(folder + QStringLiteral("/JobDir.properties.bak"));
        disposeStores();
        const int before = shownCount("IJ1_JOB026_KEPT_BAD_INF");
        makeTabler();
        EXPECT_FALSE(listModel().isExistJob(bad));
        EXPECT_EQ(QFileInfo::exists(folder), !remove);
        // A file without the attributes that say what it is stays whole, and the operator is
        // told where.
        EXPECT_EQ(shownCount("IJ1_JOB026_KEPT_BAD_INF") - before, 1);
        const QString kept = remove ? i_env->getErrDir(0) + QLatin1Char('/') + bad : folder;
        EXPECT_TRUE(QFileInfo::exists(kept + QLatin1Char('/') + (remove ? QStringLiteral("bad1.ps") : QStringLiteral("bad2.ps"))));
        const auto shown = presenter->shown();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& m) { return m.text.contains(kept); }));
        tabler.reset();
    }
}

// A job whose spool the program's end cut short (no previews yet) is neither deleted nor set
// aside: it stays for its spool to run again, and the operator is told.
TEST_F(TablerTest, AJobWhoseSpoolWasCutShortStaysToBeSpooledAgain)
{
    const QString good = newJob(QStringLiteral("done.ps"));
    const QString key = create(cl(), outsideFile(QStringLiteral("cut.ps")), true);
    ASSERT_FALSE(key.isEmpty());
    disposeStores();
    makeTabler();
    EXPECT_TRUE(listModel().isExistJob(good));
    EXPECT_TRUE(QFileInfo::exists(jobPath(0, key) + QStringLiteral("/cut.ps")));
    EXPECT_FALSE(QFileInfo::exists(i_env->getErrDir(0) + QLatin1Char('/') + key));
    // The two messages begin alike: told apart by their whole text.
    const QString respool = rip::MsgLocalizer::getInstance().getFormatString(L("IJ1_JOB027_RESPOOL"), QStringLiteral("cut.ps"));
    QStringList texts;
    for (const auto& m : presenter->shown())
        texts << m.text;
    EXPECT_EQ(texts.count(respool), 1) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("was kept")).isEmpty()) << texts.join('\n').toStdString();
}

TEST_F(TablerTest, JobsOfARemovedPrinterAreSetAsideNotDeleted)
{
    const QString good = newJob(QStringLiteral("good.ps"));
    const QString orphan = newJob(QStringLiteral("orphan.ps"));
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(orphan);
    job->getPropDir().set(QString::fromLatin1(rip::PropJobDir::MODEL_CODE), QStringLiteral("9999"));
    ASSERT_TRUE(job->savePropDir());
    disposeStores();
    makeTabler();
    EXPECT_TRUE(listModel().isExistJob(good));
    EXPECT_FALSE(listModel().isExistJob(orphan));
    const QString aside = rip::AbJobTabler::getRemovedPrinterDir(0) + QLatin1Char('/') + orphan;
    EXPECT_TRUE(QFileInfo::exists(aside + QStringLiteral("/JobDir.properties")));
    EXPECT_FALSE(QFileInfo::exists(jobPath(0, orphan)));
    EXPECT_EQ(shownCount("IJ2_JOB025_KEEP_REMOVED_PRN"), 1);
    bool named = false;
    for (const auto& s : presenter->shown())
        named = named || s.text.contains(rip::AbJobTabler::getRemovedPrinterDir(0));
    EXPECT_TRUE(named);
}

TEST_F(TablerTest, ExecutionSelectionAfterRemoval)
{
    const QStringList jobs{newJob(QStringLiteral("1.ps")), newJob(QStringLiteral("2.ps")), newJob(QStringLiteral("3.ps"))};
    makeTabler();
    const QDateTime base = QDateTime::currentDateTime();
    for (int i = 0; i < jobs.size(); ++i)
        tabler->addVxlJob(*cl().getJobDir(jobs.at(i)), base.addSecs(i));
    // The first row becomes selected and its view shown; later rows do not change that.
    ASSERT_EQ(root.shown.size(), 1);
    EXPECT_EQ(root.shown.first().second, base);
    auto selected = [&] {
        const QModelIndexList rows = exec.selectionModel()->selectedRows();
        return rows.size() == 1 ? execModel().getJob(rows.first().row())->getSubDir() : QString();
    };
    exec.selectRow(2);
    tabler->removeExecJob(*cl().getJobDir(jobs.at(2)));
    EXPECT_EQ(selected(), jobs.at(1)); // the new last row
    tabler->removeExecJob(*cl().getJobDir(jobs.at(0)));
    EXPECT_EQ(selected(), jobs.at(1)); // an unselected job leaves, the selected one stays
    EXPECT_EQ(root.shown.last().second, base.addSecs(1));
    tabler->removeExecJob(*cl().getJobDir(jobs.at(1)));
    EXPECT_EQ(execModel().getRowCount(), 0);
    EXPECT_EQ(root.cleared, (QList<int>{ROLL}));
}

TEST_F(TablerTest, PowerOffIsSentOnceWhenTheJobLeaves)
{
    const QString key = newJob(QStringLiteral("off.ps"));
    makeTabler();
    cl().setJobPowerOff(key);
    tabler->addVxlJob(*cl().getJobDir(key), QDateTime::currentDateTime());
    tabler->removeExecJob(*cl().getJobDir(key)); // the command fails
    EXPECT_EQ(powerOffs, (QList<int>{ROLL}));
    EXPECT_FALSE(cl().isJobPowerOffSpecifing(key));
    EXPECT_EQ(shownCount("EJ1_JOB151_POWER_OFF"), 1);
    tabler->addVxlJob(*cl().getJobDir(key), QDateTime::currentDateTime());
    tabler->removeExecJob(*cl().getJobDir(key));
    EXPECT_EQ(powerOffs.size(), 1);
}

TEST_F(TablerTest, GroupMarkingAndCopiesSpreadOverTheLayout)
{
    const QStringList jobs{newJob(QStringLiteral("g1.ps")), newJob(QStringLiteral("g2.ps")), newJob(QStringLiteral("g3.ps"))};
    const QString alone = newJob(QStringLiteral("alone.ps"));
    group(jobs);
    makeTabler();
    const int row = listModel().getJobIndex(jobs.at(1));
    tabler->updateListGroupByRow(row);
    const QString groupKey = L(JobInfo::GROUP);
    for (const QString& key : jobs)
        EXPECT_FALSE(listModel().getJob(listModel().getJobIndex(key))->getString(groupKey).isEmpty());
    EXPECT_TRUE(listModel().getJob(listModel().getJobIndex(alone))->getString(groupKey).isEmpty());
    tabler->updateListGroupByRow(-1); // below the last row: marks stay
    EXPECT_FALSE(listModel().getJob(row)->getString(groupKey).isEmpty());

    tabler->changeCycle(row, 5);
    for (const QString& key : jobs)
        EXPECT_EQ(listModel().getJob(listModel().getJobIndex(key))->getInteger(L(JobInfo::CYCLE)), 5);
    tabler->changeCycle(listModel().getJobIndex(alone), 4);
    EXPECT_EQ(listModel().getJob(listModel().getJobIndex(jobs.at(0)))->getInteger(L(JobInfo::CYCLE)), 5);
    EXPECT_EQ(listModel().getJob(listModel().getJobIndex(alone))->getInteger(L(JobInfo::CYCLE)), 4);
}

TEST_F(TablerTest, PrinterChangeToTheSameModelKeepsTheJobs)
{
    auto twin = std::make_shared<rip::PrinterEnv>(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"),
                                                  QStringLiteral("Roll"), QStringLiteral("Roll"));
    twin->setPrinterName(QStringLiteral("Roll 3"));
    twin->setPropModel(rollModel);
    models.add(3, twin, rollModel);
    const QStringList jobs{newJob(QStringLiteral("p1.ps")), newJob(QStringLiteral("p2.ps"))};
    group(jobs);
    makeTabler();
    ASSERT_TRUE(tabler->changePrinter(listModel().getJobIndex(jobs.at(0)), 3));
    for (const QString& key : jobs) {
        EXPECT_EQ(cl().getJobDir(key)->getPrinterNo(), 3);
        EXPECT_EQ(listModel().getJob(listModel().getJobIndex(key))->getString(L(JobInfo::PRINTER)), QStringLiteral("Roll 3"));
    }
    EXPECT_TRUE(presenter->asked().isEmpty());
    EXPECT_EQ(shownCount("IJ1_JOB140_CHG_PRN"), 1);
    EXPECT_EQ(shownCount("AJ1_JOB141_CHG_PRN"), 0);
}

TEST_F(TablerTest, PrinterChangeToAnotherModelAsksFirstAndChangesNothingOnNo)
{
    const QStringList jobs{newJob(QStringLiteral("m1.ps")), newJob(QStringLiteral("m2.ps"))};
    group(jobs);
    makeTabler();
    EXPECT_FALSE(tabler->changePrinter(listModel().getJobIndex(jobs.at(0)), jobdocs::FLAT)); // the presenter says No
    EXPECT_EQ(presenter->asked().size(), 1);
    for (const QString& key : jobs)
        EXPECT_EQ(cl().getJobDir(key)->getPrinterNo(), ROLL);
    EXPECT_EQ(shownCount("IJ1_JOB140_CHG_PRN"), 0);
    // A job of the layout that is not at rest refuses the change before anything is asked.
    cl().setJobStatus(jobs.at(1), JobStatLiteral::IDX_EXEC_PRINT);
    EXPECT_FALSE(tabler->changePrinter(listModel().getJobIndex(jobs.at(0)), jobdocs::FLAT));
    EXPECT_EQ(presenter->asked().size(), 1);
}

// Answers every question Yes and keeps what was shown.
class YesPresenter final : public rip::IfMsgPresenter
{
public:
    void showMessage(QWidget*, const QString& text, rip::MsgKind, const QString&) override { shown.append(text); }
    int showConfirm(QWidget*, const QString& text, rip::MsgKind, const QString&) override
    {
        asked.append(text);
        return 0;
    }
    QStringList shown;
    QStringList asked;
};

// The flatbed printer has no print conditions in this installation, so resetting a job for it
// fails: the layout must stay whole on the roll printer.
TEST_F(TablerTest, AFailedResetPutsTheWholeGroupBackOnItsPrinter)
{
    const QStringList jobs{newJob(QStringLiteral("y1.ps")), newJob(QStringLiteral("y2.ps"))};
    group(jobs);
    makeTabler();
    auto yes = std::make_shared<YesPresenter>();
    const auto before = rip::MsgIssue::setPresenter(yes);
    const bool changed = tabler->changePrinter(listModel().getJobIndex(jobs.at(0)), jobdocs::FLAT);
    rip::MsgIssue::setPresenter(before);
    EXPECT_FALSE(changed);
    EXPECT_EQ(yes->asked.size(), 1);
    for (const QString& key : jobs) {
        EXPECT_EQ(cl().getJobDir(key)->getPrinterNo(), ROLL) << key.toStdString();
        EXPECT_EQ(rip::PropJobDir(jobPath(0, key)).getInteger(QString::fromLatin1(rip::PropJobDir::PRINTER_NO)), ROLL);
        EXPECT_EQ(listModel().getJob(listModel().getJobIndex(key))->getString(L(JobInfo::PRINTER)), QStringLiteral("Roll 1"));
    }
    const QString reset = rip::MsgLocalizer::getInstance().getString(QStringLiteral("AJ1_JOB141_CHG_PRN"));
    const QString head = reset.left(reset.indexOf(QLatin1Char('{')));
    bool told = false;
    for (const QString& text : yes->shown)
        told = told || text.startsWith(head);
    EXPECT_FALSE(told);
}

TEST_F(TablerTest, HeaderSortCommitsCopiesAndKeepsTheSelectedJobs)
{
    const QStringList jobs{newJob(QStringLiteral("c.ps")), newJob(QStringLiteral("a.ps")), newJob(QStringLiteral("b.ps"))};
    QTabWidget tabs;
    auto* panel = new tovra::JobListPanel(nullptr, QString::fromLatin1(tovra::JobListPanel::THIS_NAME), &tabs);
    panel->build();
    tabler = std::make_unique<tovra::JobTabler>(&root, panel->getTable(), QMap<int, QTableView*>{{ROLL, &exec}});
    panel->setTabler(tabler.get());
    panel->forceInitTable();
    tabs.show();
    QTableView* table = panel->getTable();
    ASSERT_EQ(table->model(), &listModel());
    EXPECT_EQ(panel->getShownJobCount(), 3);
    const int copies = listModel().getKeyColumn(L(JobInfo::CYCLE));
    const QModelIndex cell = listModel().index(listModel().getJobIndex(jobs.at(1)), copies);
    table->setCurrentIndex(cell);
    table->edit(cell);
    ASSERT_EQ(rip::AbJobTabler::getEditingRow(table), cell.row());
    auto* editor = dynamic_cast<rip::NumberSpinnerTableCellEditor*>(table->itemDelegateForColumn(copies));
    ASSERT_NE(editor, nullptr);
    auto* spinner = dynamic_cast<cmn::NumberSpinner*>(editor->getComponent());
    ASSERT_NE(spinner, nullptr);
    spinner->getTextField()->setText(QStringLiteral("7"));
    table->selectionModel()->clearSelection();
    for (const QString& key : {jobs.at(0), jobs.at(2)})
        table->selectionModel()->select(listModel().index(listModel().getJobIndex(key), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    panel->sortByColumn(listModel().getKeyColumn(L(JobInfo::FILE)));
    EXPECT_EQ(keys(listModel()), (QStringList{jobs.at(1), jobs.at(2), jobs.at(0)}));
    EXPECT_EQ(listModel().getJob(0)->getInteger(L(JobInfo::CYCLE)), 7);
    QStringList selected;
    for (const QModelIndex& i : table->selectionModel()->selectedRows())
        selected.append(listModel().getJob(i.row())->getSubDir());
    selected.sort();
    QStringList wanted{jobs.at(0), jobs.at(2)};
    wanted.sort();
    EXPECT_EQ(selected, wanted);
}

TEST_F(TablerTest, WorkersAndTheGuiThreadLeaveTheModelAsThePipelineLeftIt)
{
    constexpr int kWorkers = 4;
    constexpr int kJobs = 6;
    QList<QStringList> owned;
    for (int w = 0; w < kWorkers; ++w) {
        QStringList mine;
        for (int j = 0; j < kJobs; ++j)
            mine.append(newJob(QStringLiteral("w%1_%2.ps").arg(w).arg(j)));
        owned.append(mine);
    }
    disposeStores();
    makeTabler();
    for (const QStringList& mine : owned)
        for (const QString& key : mine)
            tabler->removeListJob(*cl().getJobDir(key));
    QCoreApplication::processEvents();
    ASSERT_EQ(listModel().getRowCount(), 0);

    // Each worker adds, re-reports and removes its jobs; what it leaves listed is the record.
    std::atomic<int> done{0};
    QList<QStringList> record(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            std::mt19937 rnd(w);
            QStringList listed;
            for (int round = 0; round < 40; ++round) {
                const QString key = owned.at(w).at(rnd() % kJobs);
                const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
                if (!listed.contains(key)) {
                    tabler->addJob(*job);
                    tabler->addVxlJob(*job, QDateTime::currentDateTime());
                    listed.append(key);
                } else if (rnd() % 2) {
                    tabler->changeJobStatus(*job);
                } else {
                    tabler->removeJob(*job);
                    listed.removeAll(key);
                }
            }
            record[w] = listed;
            ++done;
        });
    }
    const int file = listModel().getKeyColumn(L(JobInfo::FILE));
    while (done.load() < kWorkers) {
        QCoreApplication::processEvents();
        listModel().sort(file);
        if (listModel().getRowCount() > 0)
            list.selectRow(listModel().getRowCount() / 2);
    }
    for (auto& t : workers)
        t.join();
    QCoreApplication::processEvents();
    QStringList expected;
    for (const QStringList& r : record)
        expected.append(r);
    expected.sort();
    QStringList listed = keys(listModel());
    listed.sort();
    EXPECT_EQ(listed, expected);
    QStringList running = keys(execModel());
    running.sort();
    EXPECT_EQ(running, expected);
}

} // namespace
