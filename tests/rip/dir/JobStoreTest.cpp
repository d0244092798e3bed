// The job store base and the printer-data store: keys, status words, listing, creation, removal.

#include "StoreTestSupport.h"

#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlVxl.h"

#include <QFile>

#include <future>
#include <thread>

using namespace storetest;
using rip::JobStatLiteral;
using rip::VxDirControler;

namespace {

// The tests share one way into the store: createVx makes a printer-data job for ROLL, and the
// other helpers give access to the store and build fixed times for stopClock.
class JobStoreTest : public StoreTest {
protected:
    VxDirControler& vx() { return *VxDirControler::getInstance(); }

    // A null string means that the creation failed, so callers test isNull() before using the key.
    // With copy false, a file from a hot folder is moved in and another file is read where it
    // lies.
    QString createVx(const QString& input, bool copy)
    {
        cmn::STRING key;
        return vx().createJob(ROLL, input, key, copy) ? key.getString() : QString();
    }

    // The format includes milliseconds because they form the last part of a key. Text that does
    // not fit the format gives an invalid time.
    static QDateTime at(const char* text)
    {
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
};

} // namespace

TEST_F(JobStoreTest, KeysWithinOneMillisecondAreDistinctAndNeverGoBack)
{
    // A stopped clock makes both creations fall in the same millisecond. The second one has to
    // count on from the last key, from 123 to 124, rather than wait for time to pass.
    stopClock(at("2024-01-31 23:59:59.123"));
    const QString first = createVx(outsideFile("a.vxl"), false);
    const QString second = createVx(outsideFile("b.vxl"), false);
    EXPECT_EQ(first, "20240131_235959_123");
    EXPECT_EQ(second, "20240131_235959_124");

    // The clock steps back: the next key still comes after the last one given.
    stopClock(at("2024-01-31 23:00:00.000"));
    EXPECT_EQ(createVx(outsideFile("c.vxl"), false), "20240131_235959_125");
    // A folder someone made under the next key is skipped over, not waited for.
    ASSERT_TRUE(QDir().mkpath(jobPath(3, "20240131_235959_126")));
    EXPECT_EQ(createVx(outsideFile("d.vxl"), false), "20240131_235959_127");
    // Keys read back as the creation date.
    EXPECT_EQ(vx().getJobDir(first)->getVxlInfo()->getDate(), at("2024-01-31 23:59:59.000"));
}

// All eight threads see the same stopped time, so distinct keys can come only from the way the
// store gives them out.
TEST_F(JobStoreTest, ParallelIntakesGetDistinctKeys)
{
    stopClock(at("2024-05-01 10:00:00.000"));
    std::vector<std::future<QString>> runs;
    for (int i = 0; i < 8; ++i) {
        const QString input = outsideFile(QStringLiteral("in%1.vxl").arg(i));
        // The path is captured by value because the loop variable is gone before the thread may
        // read it.
        runs.push_back(std::async(std::launch::async, [this, input] { return createVx(input, false); }));
    }
    // Two equal keys would leave fewer than eight entries in the set. A failed creation would add
    // an empty string, which the second check catches.
    QSet<QString> keys;
    for (auto& run : runs)
        keys.insert(run.get());
    EXPECT_EQ(keys.size(), 8);
    EXPECT_FALSE(keys.contains(QString()));
    EXPECT_EQ(vx().getJobCount(), 8);
}

// The power-off request is a bit stored along with the state number. Changing the state must keep
// the bit, and the standby, spooling and editing queries must look past it.
TEST_F(JobStoreTest, StatusWords)
{
    const QString key = createVx(outsideFile("a.vxl"), false);
    ASSERT_FALSE(key.isNull());
    EXPECT_EQ(vx().getJobStatus(key), JobStatLiteral::IDX_JOB_STANDBY);

    struct Case {
        qint32 state;
        bool standby, spooling, editing;
    };
    // The order of rows matters. IDX_JOB_STANDBY comes before IDX_JOB_PRINTED because a standby
    // request on a printed job is stored as printed, and the last row leaves the job printed for
    // the steps after the loop. Cancelling and printing belong to none of the three groups.
    const Case cases[] = {
        {JobStatLiteral::IDX_FAILED, true, false, false},     {JobStatLiteral::IDX_CANCELING, false, false, false},
        {JobStatLiteral::IDX_CANCEL, true, false, false},     {JobStatLiteral::IDX_SPOOL_WAIT, false, true, false},
        {JobStatLiteral::IDX_SPOOL_JPEG, false, true, false}, {19, false, true, false},
        {JobStatLiteral::IDX_JOB_STANDBY, true, false, false}, {JobStatLiteral::IDX_JOB_EDIT, false, false, true},
        {JobStatLiteral::IDX_EXEC_PRINT, false, false, false}, {JobStatLiteral::IDX_JOB_PRINTED, true, false, false},
    };
    // The bit is set once, before the loop, so every row also shows that setJobStatus does not
    // clear it.
    vx().setJobPowerOff(key);
    for (const Case& c : cases) {
        vx().setJobStatus(key, c.state);
        SCOPED_TRACE(c.state);
        // The returned value includes the bit, so code that compares it with a plain state has to
        // allow for that.
        EXPECT_EQ(vx().getJobStatus(key), c.state | JobStatLiteral::IDX_JOB_WAIT_OFF);
        EXPECT_EQ(vx().isJobStandby(key), c.standby);
        EXPECT_EQ(vx().isJobSpooling(key), c.spooling);
        EXPECT_EQ(vx().isJobEditing(key), c.editing);
        EXPECT_TRUE(vx().isJobPowerOffSpecifing(key));
    }
    vx().resetJobPowerOff(key);
    EXPECT_EQ(vx().getJobStatus(key), JobStatLiteral::IDX_JOB_PRINTED);
    EXPECT_FALSE(vx().isJobPowerOffSpecifing(key));

    // A printed job asked for standby stores 26; its reset clears the print times.
    const std::shared_ptr<rip::XmlVxl> vxl = vx().getJobDir(key)->getVxlInfo();
    vxl->setTimePrn(qint64(1234));
    ASSERT_TRUE(vx().getJobDir(key)->saveVxlInfo());
    vx().setJobStatus(key, JobStatLiteral::IDX_JOB_STANDBY);
    EXPECT_EQ(vx().getJobStatus(key), JobStatLiteral::IDX_JOB_PRINTED);
    // Only this reset takes the job from printed to standby here; the plain status change two
    // lines above did not.
    ASSERT_TRUE(vx().resetJobCondition(key));
    EXPECT_EQ(vx().getJobStatus(key), JobStatLiteral::IDX_JOB_STANDBY);
}

// The three outcomes depend on where the input lies and on the copy flag: hot folder without copy
// moves, outside with copy duplicates, outside without copy stays in place.
TEST_F(JobStoreTest, PrinterDataInputIsMovedCopiedOrReadInPlace)
{
    const QString hot = hotFile("from-hot.vxl", "VXL1");
    const QString moved = createVx(hot, false);
    ASSERT_FALSE(moved.isNull());
    const std::shared_ptr<rip::JobDir> m = vx().getJobDir(moved);
    EXPECT_FALSE(QFileInfo::exists(hot));
    EXPECT_EQ(m->getInputFilePath(), jobPath(3, moved) + "/from-hot.vxl");
    EXPECT_FALSE(m->isDirectReadedJob());
    EXPECT_TRUE(m->getPropDir().getBoolean(rip::PropJobDir::THROUGH_HOT));
    EXPECT_EQ(m->getPropDir().getString(rip::PropJobDir::THROUGH_HOT_DIR), hotDir());
    // The text "VXL1" is four bytes long, so the size is recorded correctly although the file has
    // been moved.
    EXPECT_EQ(m->getVxlInfo()->getVxlFileSize(), 4);

    const QString outside = outsideFile("outside.vxl", "VXL22");
    const QString copied = createVx(outside, true);
    const std::shared_ptr<rip::JobDir> c = vx().getJobDir(copied);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(c->getInputFilePath(), jobPath(3, copied) + "/outside.vxl");
    EXPECT_EQ(read(c->getInputFilePath()), "VXL22");
    EXPECT_FALSE(c->getPropDir().getBoolean(rip::PropJobDir::THROUGH_HOT));

    // The same outside file can be used again because the copy before left it where it was.
    const QString inPlace = createVx(outside, false);
    const std::shared_ptr<rip::JobDir> p = vx().getJobDir(inPlace);
    EXPECT_TRUE(p->isDirectReadedJob());
    EXPECT_EQ(p->getInputFilePath(), outside);
    EXPECT_TRUE(p->isExistInputFile());
    // These messages belong to the first two creations, the move and the copy.
    EXPECT_TRUE(presenter->wasShown("IJ1_JOB003_SPL_MOVE", rip::MsgKind::QuietInfo));
    EXPECT_TRUE(presenter->wasShown("IJ1_JOB004_SPL_COPY", rip::MsgKind::QuietInfo));
}

TEST_F(JobStoreTest, HotRootIsComparedAtFolderBoundariesAndInCase)
{
    // Beside the hot root, or under it in another letter case: neither counts as a hot folder.
    const QString sibling = hotRoot() + QStringLiteral("2/x.vxl");
    ASSERT_TRUE(write(sibling, "VXL"));
    QString otherCase = hotRoot();
    otherCase.replace(QStringLiteral("/Hot"), QStringLiteral("/hot"));
    // This guards the test itself: if the replacement changed nothing, the file would lie in the
    // real hot root and be moved.
    ASSERT_NE(otherCase, hotRoot());
    ASSERT_TRUE(write(otherCase + QStringLiteral("/y.vxl"), "VXL"));
    for (const QString& input : {sibling, otherCase + QStringLiteral("/y.vxl")}) {
        SCOPED_TRACE(input.toStdString());
        const QString key = createVx(input, false);
        ASSERT_FALSE(key.isNull());
        // The input still being there shows that it was not moved, although copy is false in both
        // rounds.
        EXPECT_TRUE(QFileInfo::exists(input));
        EXPECT_TRUE(vx().getJobDir(key)->isDirectReadedJob());
        EXPECT_FALSE(vx().getJobDir(key)->getPropDir().getBoolean(rip::PropJobDir::THROUGH_HOT));
    }
}

TEST_F(JobStoreTest, AFailedCreationRemovesItsFolderAndKeepsTheInput)
{
    // Copying fails (the target is taken by a folder): the new folder goes, the input stays.
    const QString outside = outsideFile("keep.vxl", "VXL");
    // The presenter's action runs while the job is being created, when its folder already exists.
    // A folder under the target's name then makes the copy fail.
    presenter->action = [&](const QString&) {
        // The new key is not known to the test yet, so the action goes through every folder of the
        // store. No other job exists at this point.
        for (const QString& key : QDir(i_env->getOrgDir(3)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().mkpath(jobPath(3, key) + "/keep.vxl");
    };
    EXPECT_TRUE(createVx(outside, true).isNull());
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QDir(i_env->getOrgDir(3)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(vx().getJobCount(), 0);

    // A hot-folder input is moved in; then the document cannot be written: the operator's file
    // is kept with the folder in the error folder.
    const QString hot = hotFile("only-copy.vxl", "VXL-ONLY");
    // Here the move succeeds and a folder blocks VxlInfo.xml instead. The new job folder then
    // holds the only copy of the input, and deleting it as in the first case would lose the file.
    presenter->action = [&](const QString&) {
        for (const QString& key : QDir(i_env->getOrgDir(3)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().mkpath(jobPath(3, key) + "/VxlInfo.xml");
    };
    EXPECT_TRUE(createVx(hot, false).isNull());
    presenter->action = nullptr;
    EXPECT_TRUE(QDir(i_env->getOrgDir(3)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QStringList kept;
    // Only the end of the path is compared, so the test does not depend on the folder's name in
    // the error folder. The paths are relative to that folder, as the read below relies on.
    for (const QString& f : tree(i_env->getErrDir(3)))
        if (f.endsWith("only-copy.vxl"))
            kept.append(f);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read(i_env->getErrDir_(3) + kept.first()), "VXL-ONLY");
    EXPECT_EQ(vx().getJobCount(), 0);
}

TEST_F(JobStoreTest, AFailedDuplicationLeavesNoPartialCopy)
{
    const QString key = createVx(outsideFile("a.vxl"), true);
    ASSERT_FALSE(key.isNull());
    // The copy has no printer-data document to re-date.
    ASSERT_TRUE(QFile::remove(jobPath(3, key) + "/VxlInfo.xml"));
    // A remaining backup could stand in for the missing document. The result is not checked, since
    // there may be no backup at all.
    QFile::remove(jobPath(3, key) + "/VxlInfo.xml.bak");
    // Dropping the handle keeps a document held in memory from hiding that the file is gone.
    vx().disposeJobDir(key);
    cmn::STRING copy;
    EXPECT_FALSE(vx().duplicateJob(key, copy, false));
    // Just the original folder may remain: the copy's folder had been started and must be gone
    // again.
    EXPECT_EQ(QDir(i_env->getOrgDir(3)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{key});
    EXPECT_EQ(vx().getJobCount(), 1);
}

TEST_F(JobStoreTest, DuplicationAndImportOfPrinterDataJobs)
{
    stopClock(at("2024-02-01 08:00:00.000"));
    const QString key = createVx(outsideFile("a.vxl", "VXL"), true);
    cmn::STRING copy;
    ASSERT_TRUE(vx().duplicateJob(key, copy, false));
    // The clock still stands at 08:00:00.000, so the copy gets the next millisecond, 001.
    EXPECT_EQ(copy.getString(), "20240201_080000_001");
    EXPECT_EQ(read(jobPath(3, copy.getString()) + "/a.vxl"), "VXL");
    // The milliseconds of the key are not carried into the date: 080000_001 reads back as
    // 08:00:00.000.
    EXPECT_EQ(vx().getJobDir(copy.getString())->getVxlInfo()->getDate(), at("2024-02-01 08:00:00.000"));

    // An extracted archive: copied in under a new key, bound to the printer, "wrk" made.
    const QString archive = path("extract/20200101_000000_000");
    ASSERT_TRUE(write(archive + "/b.vxl", "VXL"));
    const QString imported = vx().importJob(ROLL, archive);
    ASSERT_FALSE(imported.isNull());
    const std::shared_ptr<rip::JobDir> job = vx().getJobDir(imported);
    EXPECT_TRUE(QFileInfo(job->getWrkDir()).isDir());
    EXPECT_EQ(job->getPrinterNo(), ROLL);
    EXPECT_EQ(job->getPropDir().getString(rip::PropJobDir::MODEL_CODE), "0102");
    // The original, its duplicate and the import are all counted, so both ways of making a job
    // also enter its key in the store.
    EXPECT_EQ(vx().getJobCount(), 3);
}

TEST_F(JobStoreTest, ListingTakesOnlyDateNamedFolders)
{
    // The last part of a name must have exactly three digits. That rules out the names ending in
    // 12 and 1234, and "notes" does not fit the pattern at all.
    for (const char* name : {"20240131_235959_123", "20240131_235959_12", "20240131_235959_1234", "notes", "20240131_235959_999"})
        ASSERT_TRUE(QDir().mkpath(jobPath(3, name)));
    // The name is well formed, so only a check that the entry is a folder can keep it out.
    ASSERT_TRUE(write(jobPath(3, "20240131_235959_555"), "a file, not a folder"));
    ASSERT_TRUE(vx().listupDirs());
    EXPECT_EQ(vx().getJobKeySet(), (QStringList{"20240131_235959_123", "20240131_235959_999"}));
    // A folder holding no documents at all is reported as standby.
    EXPECT_EQ(vx().getJobStatus("20240131_235959_123"), JobStatLiteral::IDX_JOB_STANDBY);
    // Listing makes no handles; the store hands them out on request and forgets them again.
    vx().getDirs();
    vx().disposeDirs();
    // Dropping the handles leaves the keys in place, so the count does not change.
    EXPECT_EQ(vx().getJobCount(), 2);
}

TEST_F(JobStoreTest, CompletenessOfPrinterDataJobs)
{
    const QString key = createVx(outsideFile("a.vxl"), true);
    ASSERT_TRUE(QDir(jobPath(3, key) + "/wrk").removeRecursively());
    // The check is not a pure query: a missing "wrk" folder does not make the job incomplete but
    // is made again, as the next line shows.
    EXPECT_TRUE(vx().isCompleteDir(key));
    EXPECT_TRUE(QFileInfo(jobPath(3, key) + "/wrk").isDir());
    ASSERT_TRUE(QFile::remove(jobPath(3, key) + "/VxlInfo.xml"));
    // The backup has to go too, or the document could still be found through it.
    QFile::remove(jobPath(3, key) + "/VxlInfo.xml.bak");
    EXPECT_FALSE(vx().isCompleteDir(key));

    // A folder without its attribute file is incomplete; moving it aside keeps it in Err.
    ASSERT_TRUE(QDir().mkpath(jobPath(3, "20230101_000000_000")));
    ASSERT_TRUE(vx().listupDirs());
    EXPECT_FALSE(vx().isCompleteDir("20230101_000000_000"));
    EXPECT_TRUE(vx().removeIncompleteJob("20230101_000000_000"));
    EXPECT_TRUE(QFileInfo(i_env->getErrDir_(3) + "20230101_000000_000").isDir());
    EXPECT_FALSE(vx().getJobKeySet().contains("20230101_000000_000"));
}

TEST_F(JobStoreTest, RemovalTakesTheKeyOutAndTellsTheJobList)
{
    struct Tabler final : rip::IfJobTabler {
        void removeListJob(rip::JobDir& job) override { removed.append(job.getSubDir()); }
        void changeJobStatus(rip::JobDir&) override {}
        QStringList removed;
    };
    const auto tabler = std::make_shared<Tabler>();
    // The list is registered through a static call on the store base, before the removal that is
    // to be reported.
    rip::AbDirControler::setJobTabler(tabler);
    const QString key = createVx(outsideFile("gone.vxl"), true);
    EXPECT_TRUE(vx().removeJob(key));
    EXPECT_FALSE(QFileInfo::exists(jobPath(3, key)));
    // Comparing with a one-entry list also shows that the removal is reported exactly once.
    EXPECT_EQ(tabler->removed, QStringList{key});
    EXPECT_FALSE(vx().getJobKeySet().contains(key));
    EXPECT_TRUE(presenter->wasShown("IJ1_JOB021_DEL_ALL_FINISH", rip::MsgKind::QuietInfo));
}

TEST_F(JobStoreTest, TheLimitCountsJobsBeingCreated)
{
    // The numbers are padded to three digits, so 7 gives 20200101_000000_007 and every name passes
    // the listing. The folders run from 000 to 198, one job short of the limit of 200.
    for (int i = 0; i < 199; ++i)
        ASSERT_TRUE(QDir().mkpath(jobPath(3, QStringLiteral("20200101_000000_%1").arg(i, 3, 10, QLatin1Char('0')))));
    ASSERT_TRUE(vx().listupDirs());
    EXPECT_TRUE(vx().checkJobCount());

    // Two intakes that both passed the check at 199 jobs: only one job is made.
    const QString a = outsideFile("a.vxl");
    const QString b = outsideFile("b.vxl");
    auto first = std::async(std::launch::async, [&] { return createVx(a, true); });
    auto second = std::async(std::launch::async, [&] { return createVx(b, true); });
    const QString ka = first.get();
    const QString kb = second.get();
    // Exactly one of the two keys may be null. Two valid keys would mean that an unfinished
    // creation was not counted, and two null ones that the last free place was refused.
    EXPECT_NE(ka.isNull(), kb.isNull());
    EXPECT_EQ(vx().getJobCount(), 200);
    EXPECT_FALSE(vx().checkJobCount());
    EXPECT_TRUE(presenter->wasShown("AJ0_JOB423_MAX_OVER", rip::MsgKind::Advice));
}

TEST_F(JobStoreTest, StatusQueriesAnswerWhileAFileIsCopiedIn)
{
    const QString listed = createVx(outsideFile("listed.vxl"), true);
    // The copy message comes just before the copy, on the creating thread: a status query of
    // another thread must not wait for the creation.
    bool answered = false;
    // The future is declared outside the action because one made by std::async waits for its
    // thread when destroyed. As a local of the action it would hang there if the query were
    // waiting for the creation.
    std::future<bool> query;
    presenter->action = [&](const QString& text) {
        if (!text.contains("big.vxl"))
            return;
        query = std::async(std::launch::async, [&] { return vx().isJobStandby(listed); });
        // The time limit turns a blocked query into a failed check: after five seconds the action
        // returns, the creation goes on and the query can end.
        answered = query.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    };
    EXPECT_FALSE(createVx(outsideFile("big.vxl"), true).isNull());
    // The action refers to local variables, so it is taken away before they go out of scope.
    presenter->action = nullptr;
    EXPECT_TRUE(answered);
    // If no message named big.vxl the future was never filled, and get() must not be called on it.
    ASSERT_TRUE(query.valid());
    EXPECT_TRUE(query.get());
}

TEST_F(JobStoreTest, SizesOfLargeInputsAreKeptWhole)
{
    // A sparse file of 5 GiB, read where it lies.
    const QString big = path("outside/huge.vxl");
    QDir().mkpath(path("outside"));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is given its length without any data being written. The cast comes before the shift
    // because 5 << 30 does not fit in an int. The result is 5368709120 bytes; cut to 32 bits it
    // would read 1073741824.
    ASSERT_TRUE(f.resize(qint64(5) << 30));
    f.close();
    // With copy false the file is read in place, so the test does not have to copy 5 GiB.
    const QString key = createVx(big, false);
    ASSERT_FALSE(key.isNull());
    EXPECT_EQ(vx().getJobDir(key)->getVxlInfo()->getVxlFileSize(), qint64(5) << 30);
}
