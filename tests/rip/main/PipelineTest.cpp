// A file spooled through the job controller with the job tabler as the pipeline's job list:
// the job's row appears in the job list and in its printer's execution list and walks through
// its statuses as the structure runs.

#include "rip/job/StructureSupport.h"

#include "rip/condition/AbConditionControler.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/PropCondition.h"
#include "tovra/main/table/JobTabler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>

using namespace structuretest;

namespace {

// Lets a test store a condition directly through the base class's _putProperty; adding, copying
// and removing are refused.
class Conditions final : public rip::AbConditionControler
{
public:
    Conditions(int printerNo, int method) : AbConditionControler(printerNo, method) {}
    void put(const QString& name, std::shared_ptr<rip::PropCondition> condition) { _putProperty(name, std::move(condition)); }
    bool addCondition(const QString&, bool, QWidget*) override { return false; }
    bool copyCondition(const QString&, const QString&, QWidget*) override { return false; }
    bool removeCondition(const QString&, QWidget*) override { return false; }
};

// Ignores what the tabler reports except the keys passed to setProgressView, which views keeps in
// call order, repeats included.
class Root final : public rip::IfJobTablerRoot
{
public:
    void updateJobCount() override {}
    void setProgressView(int, const QDateTime& key) override { views.append(key); }
    void clearProgressView(int) override {}
    void reportExecJobCountChanged(int) override {}
    int getProgress() const override { return 0; }
    void setProgress(int) override {}
    QWidget* getGuidance() const override { return nullptr; }
    QList<QDateTime> views;
};

class PipelineTest : public StructureTest
{
protected:
    // The base SetUp comes first because the lines after it use what the base fixture offers. The
    // source hands out a raw pointer, so i_cond has to live as long as the source is set.
    void SetUp() override
    {
        StructureTest::SetUp();
        i_cond = std::make_shared<Conditions>(ROLL, 0);
        rip::ClassUtil::setConditionControlerSource(0, [this](qint32) -> rip::AbConditionControler* { return i_cond.get(); });
        // The condition belongs to the fixture; the empty deleter keeps the shared pointer from
        // deleting it when the last copy goes.
        i_cond->put(QStringLiteral("Poster"), std::shared_ptr<rip::PropCondition>(&condition(), [](auto*) {}));
        i_builder.spool = [this](int printerNo, const QueueBuilder::Job& job, const QueueBuilder::Key& key) {
            auto s = std::make_shared<rip::StrctKivSpool>(printerNo, key, job);
            spooled(*job);
            // Each step is built with the one before it as predecessor: prerip has none, analyze
            // gets prerip and the inspection gets analyze.
            auto prerip = std::make_shared<FakeRequest>("prerip", MethodKind::KivPreRip, printerNo, s, nullptr, i_rec);
            s->addMethod(prerip);
            auto analyze = std::make_shared<FakeRequest>("analyze", MethodKind::PsAnalyze, printerNo, s, prerip, i_rec);
            s->addMethod(analyze);
            s->addMethod(std::make_shared<FakeInspect>(i_rec, Script{}, s, analyze));
            return s;
        };
    }

    void TearDown() override
    {
        // The tabler goes first because it was given pointers to root and the table views, and the
        // source is cleared while i_cond still exists.
        tabler.reset();
        rip::ClassUtil::setConditionControlerSource(0, {});
        StructureTest::TearDown();
    }

    // Runs the GUI thread's events until the condition holds.
    static bool serveUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
    {
        // The condition is tested before the time, so one that already holds succeeds at once, and
        // a timeout is reported only after a failed test. Each round serves events for about 5 ms
        // at most.
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // One more round delivers what was still queued when the condition came true.
        QCoreApplication::processEvents();
        return true;
    }

    std::shared_ptr<Conditions> i_cond;
    Root root;
    QTableView list;
    QTableView exec;
    std::unique_ptr<tovra::JobTabler> tabler;
};

TEST_F(PipelineTest, ASpooledFileWalksThroughItsStatusesInTheLists)
{
    tabler = std::make_unique<tovra::JobTabler>(&root, &list, QMap<int, QTableView*>{{ROLL, &exec}});
    tabler->install();
    rip::AbJobTableModel& model = *tabler->getListModel(0);
    QStringList statuses;
    int execRowsSeen = 0;
    // Connected before the spool starts, so that no early change is missed. A status is added only
    // when it differs from the last one: A, A, B is kept as A, B.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] {
        for (const auto& row : model.getJobs()) {
            const QString stat = row->getString(QString::fromLatin1(rip::JobInfo::STAT));
            if (statuses.isEmpty() || statuses.last() != stat)
                statuses.append(stat);
        }
        // The execution list is empty again at the end, so its largest row count has to be sampled
        // during the run.
        execRowsSeen = std::max(execRowsSeen, tabler->getExecModel(ROLL)->getRowCount());
    });

    const QString file = outsideFile(QStringLiteral("poster.ps"));
    ASSERT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), true));
    ASSERT_TRUE(serveUntil([&] { return tableEmpty() && tabler->getExecModel(ROLL)->getRowCount() == 0; }));

    ASSERT_EQ(model.getRowCount(), 1);
    const auto row = model.getJob(0);
    EXPECT_EQ(row->getString(QString::fromLatin1(rip::JobInfo::FILE)), QStringLiteral("poster.ps"));
    EXPECT_EQ(row->getString(QString::fromLatin1(rip::JobInfo::STAT)),
              rip::JobStatLiteral::getStatusName(rip::JobStatLiteral::IDX_JOB_STANDBY));
    EXPECT_GE(statuses.size(), 2) << statuses.join(QStringLiteral(" > ")).toStdString();
    EXPECT_EQ(execRowsSeen, 1);           // it stood in the printer's execution list while it ran
    EXPECT_EQ(root.views.size(), 1);      // and its progress view was shown there
}

} // namespace
