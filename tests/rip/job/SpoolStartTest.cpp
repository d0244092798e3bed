// Starting a spool through the job controller, the hot-folder leftover of a spool, and the
// success of a RIP-and-print command whose documents cannot all be saved.

#include "StructureSupport.h"

#include "rip/condition/AbConditionControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/properties/PropCondition.h"
#include "support/TestSupport.h"

#include <QDir>

using namespace structuretest;

namespace {

// The print conditions of a printer and method: those the test enters.
class TestConditions final : public rip::AbConditionControler
{
public:
    TestConditions(int printerNo, int method) : AbConditionControler(printerNo, method) {}
    void put(const QString& name, std::shared_ptr<rip::PropCondition> condition) { _putProperty(name, std::move(condition)); }
    bool addCondition(const QString&, bool, QWidget*) override { return false; }
    bool copyCondition(const QString&, const QString&, QWidget*) override { return false; }
    bool removeCondition(const QString&, QWidget*) override { return false; }
};

class SpoolStartTest : public StructureTest
{
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        for (int method = 0; method <= 3; ++method) {
            i_conds[method] = std::make_shared<TestConditions>(ROLL, method);
            rip::ClassUtil::setConditionControlerSource(method, [this, method](qint32) -> rip::AbConditionControler* {
                return i_conds[method].get();
            });
        }
        // "Poster" is the roll printer's colour condition.
        i_conds[0]->put(QStringLiteral("Poster"), std::shared_ptr<rip::PropCondition>(&condition(), [](auto*) {}));
        // A spool whose three steps succeed.
        i_builder.spool = [this](int printerNo, const QueueBuilder::Job& job, const QueueBuilder::Key& key) {
            auto s = std::make_shared<rip::StrctKivSpool>(printerNo, key, job);
            spooled(*job);
            Script first;
            first.beforeStart = i_spoolGate;
            auto prerip = std::make_shared<FakeRequest>("prerip", MethodKind::KivPreRip, printerNo, s, nullptr, i_rec, first);
            s->addMethod(prerip);
            auto analyze = std::make_shared<FakeRequest>("analyze", MethodKind::PsAnalyze, printerNo, s, prerip, i_rec);
            s->addMethod(analyze);
            s->addMethod(std::make_shared<FakeInspect>(i_rec, Script{}, s, analyze));
            return s;
        };
    }

    void TearDown() override
    {
        for (int method = 0; method <= 3; ++method)
            rip::ClassUtil::setConditionControlerSource(method, {});
        StructureTest::TearDown();
    }

    static QStringList jobKeys(int method)
    {
        return rip::ClassUtil::getDirControlerInstance(method)->getJobKeySet();
    }

    std::shared_ptr<TestConditions> i_conds[4];
    // When set, a spool's first step waits here.
    std::shared_ptr<Gate> i_spoolGate;
};

} // namespace

TEST_F(SpoolStartTest, AFileBecomesAJobOrIsRefusedAndKept)
{
    struct Case
    {
        const char* name;
        int method;
        const char* condition;
        bool fullList;
        bool result;
        QStringList messages;   // %f the input file's name
        bool jobMade;
    };
    const QList<Case> cases = {
        {"colour file with its condition", 0, "Poster", false, true,
         {"I IJ1_JOB000_SPL_START|%f", "I IJ1_JOB001_SPL_FINISH|%f"}, true},
        {"condition removed meanwhile", 0, "Gone", false, false, {"W EJ1_JOB002_SPL_ERR|%f"}, false},
        {"printer-data file", 3, "", false, true, {"I IJ1_JOB001_SPL_FINISH|%f"}, true},
        {"full job list", 3, "", true, false, {"W AJ0_JOB423_MAX_OVER"}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_msgs->clear();
        i_list->clear();
        if (c.fullList) {
            for (int i = 0; i < 200; ++i)
                ASSERT_TRUE(QDir().mkpath(jobPath(c.method, QStringLiteral("20200101_000000_%1").arg(i, 3, 10, QLatin1Char('0')))));
            ASSERT_TRUE(rip::ClassUtil::getDirControlerInstance(c.method)->listupDirs());
        }
        const QString file = outsideFile(QStringLiteral("in%1.%2").arg(++n).arg(c.method == 3 ? "vxl" : "ps"));
        const QStringList before = jobKeys(c.method);

        EXPECT_EQ(rip::JobControler::getInstance().startSpool(ROLL, file, c.method, QString::fromLatin1(c.condition), true),
                  c.result);
        ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));

        QStringList expected = c.messages;
        expected.replaceInStrings(QStringLiteral("%f"), QFileInfo(file).fileName());
        EXPECT_EQ(i_msgs->lines(), expected);
        const QStringList after = jobKeys(c.method);
        EXPECT_EQ(after.size(), before.size() + (c.jobMade ? 1 : 0));
        EXPECT_TRUE(QFileInfo::exists(file)); // copied in, or refused: the operator's file stays
        if (c.jobMade) {
            const QString key = after.last();
            EXPECT_TRUE(i_list->getListJobs().contains(key));
            if (c.method == 0) {
                EXPECT_EQ(rip::ClassUtil::getDirControlerInstance(0)->getJobStatus(key),
                          rip::JobStatLiteral::IDX_JOB_STANDBY);
            }
        }
    }
}

TEST_F(SpoolStartTest, WhileFinalizingASpoolDoesNothing)
{
    rip::AppStat::getInstance().setFinalizing(true);
    const QString file = outsideFile(QStringLiteral("late.ps"));
    EXPECT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), true));
    EXPECT_TRUE(jobKeys(0).isEmpty());
    EXPECT_TRUE(i_msgs->lines().isEmpty());
}

TEST_F(SpoolStartTest, OnlyAnEmptyLeftoverInTheHotFolderIsRemoved)
{
    struct Case
    {
        QByteArray leftover;
        bool removed;
    };
    int n = 0;
    for (const Case& c : {Case{"", true}, Case{"%!PS new arrival", false}}) {
        SCOPED_TRACE(c.removed);
        // The file is moved in from the hot folder; before the spool ends a file of the same
        // name is there again (an empty leftover, or a new arrival).
        i_spoolGate = std::make_shared<Gate>();
        const QString file = hotFile(QStringLiteral("hot%1.ps").arg(++n));
        ASSERT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), false));
        ASSERT_TRUE(waitUntil([&] { return i_spoolGate->hasWaiter(); }));
        ASSERT_FALSE(QFileInfo::exists(file));
        ASSERT_TRUE(write(file, c.leftover));
        i_spoolGate->open();
        ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));
        EXPECT_EQ(QFileInfo::exists(file), !c.removed);
        if (!c.removed) {
            EXPECT_EQ(testsupport::readFile(file), c.leftover);
        }
    }
}

// A document that cannot be saved at the end fails the structure, and its job is left standby
// or failed, never in the status of its last step (where it would not be standby again).
TEST_F(SpoolStartTest, ADocumentThatCannotBeSavedAtTheEndFailsTheJob)
{
    struct Case
    {
        const char* name;
        Chain chain;
        const char* lastStep;
        bool layoutFolder;   // the layout's folder gives way to a file, else the job's folder
        const char* message; // the last message, with the job's name
        int status;
    };
    const QList<Case> cases = {
        {"RIP-and-print whose RIP document cannot be saved", Chain::RipPrintCut, "cut1", false, "I EJ2_JOB162_CUT_ERR|",
         rip::JobStatLiteral::IDX_JOB_STANDBY},
        {"RIP-and-print whose layout cannot be saved", Chain::RipPrintCut, "cut1", true, "I EJ2_JOB162_CUT_ERR|",
         rip::JobStatLiteral::IDX_FAILED},
        {"spool whose RIP document cannot be saved", Chain::Spool, "inspect", false, "I EJ1_JOB002_SPL_ERR|",
         rip::JobStatLiteral::IDX_FAILED},
    };
    // The failed job stays to be looked at.
    rip::PropAppValue::getInstance().set(QString::fromLatin1(rip::PropAppValue::DEL_ON_SPOOL_ERR), false);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_msgs->clear();
        QString folder;
        Row row;
        row.chain = c.chain;
        row.duringStep = QString::fromLatin1(c.lastStep);
        row.during = [&folder] {
            QDir(folder).removeRecursively();
            write(folder, "not a folder");
        };
        if (c.chain == Chain::Spool)
            row.prepare = [](rip::JobDir& job) { spooled(job); };
        Run run = build(row, ++index);
        folder = c.layoutFolder
            ? rip::ClDirControler::getInstance()->getLayoutDir(run.job->getLayoutDir())->getDir()
            : run.job->getDir();
        const QString name = run.job->getInputFileName();
        start(run.structure);
        ASSERT_TRUE(waitUntil([&] { return run.structure->isEnded() && tableEmpty(); }));
        EXPECT_EQ(run.structure->getReturnCode(), rip::AbJobStructure::JOB_FAILED);
        EXPECT_EQ(statusOf(run), c.status);
        const QStringList lines = i_msgs->lines();
        ASSERT_FALSE(lines.isEmpty());
        // The failure is told by the step that ended the structure.
        EXPECT_TRUE(lines.last().startsWith(QString::fromLatin1(c.message) + name)) << lines.last().toStdString();
        QFile::remove(folder);
    }
}
