#include "BackupTestSupport.h"

#include "rip/adjust/CutControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/properties/PropBackupJob.h"

#include <QFile>

namespace {

using backuptest::RecordingWindow;
using tovratest::L;

class BackupJobTest : public backuptest::BackupTest
{
protected:
    void putFile(const QString& key, const QString& name, const QByteArray& bytes = "data")
    {
        ASSERT_TRUE(testsupport::writeFile(jobFolder(key) + QLatin1Char('/') + name, bytes));
    }

    // The entries of a job or layout folder in the archive (names after the folder).
    QStringList filesOf(const QString& archive, const QString& folder)
    {
        QStringList out;
        for (const QString& e : entriesBelow(archive, folder + QLatin1Char('/')))
            out << e.mid(folder.size() + 1);
        return out;
    }
};

// One selected job of a three-job layout takes the whole layout; removal afterwards names every
// job that goes and removes all three.
TEST_F(BackupJobTest, OneJobOfALayoutArchivesAndRemovesTheWholeLayout)
{
    const QStringList keys = layoutOfJobs(3);
    const QString layout = layoutOf(keys[0]);
    i_presenter->addAnswers({0});
    bool ok = false;
    const QString archive = backup({keys[1]}, L("Jobs.qnaj3"), false, true, &ok);
    ASSERT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
    ziptest::expectValidArchive(archive);

    const QStringList names = entries(archive);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), L("Tmp/") + rip::PropBackupJob::getFileName());
    // Single files in path order (trees such as Env are walked folder by folder).
    const QStringList jobFiles = entriesBelow(archive, L("Jobs/"));
    QStringList sorted = jobFiles;
    sorted.sort();
    EXPECT_EQ(jobFiles, sorted);
    for (const QString& key : keys)
        EXPECT_TRUE(names.contains(L("Jobs/Org/Cl/") + key + L("/JobDir.properties"))) << key.toStdString();
    EXPECT_TRUE(names.contains(L("Jobs/Layout/Cl/") + layout + L("/LayoutParam.xml")));
    EXPECT_FALSE(entriesBelow(archive, L("Env/")).isEmpty());
    EXPECT_FALSE(entriesBelow(archive, L("Profile/Device/")).isEmpty());
    EXPECT_FALSE(entriesBelow(archive, L("Adjust/Device/")).isEmpty());

    const auto questions = i_presenter->questions();
    ASSERT_EQ(questions.size(), 1);
    for (const char* name : {"job1.ps", "job2.ps", "job3.ps"})
        EXPECT_TRUE(questions[0].text.contains(L(name))) << questions[0].text.toStdString();
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_SUCCESS, RecordingWindow::Info));
    EXPECT_EQ(win.enabled, (QList<bool>{false, true}));
}

// Jobs of one layout chosen together archive the layout once: no entry twice.
TEST_F(BackupJobTest, JobsOfOneLayoutChosenTogetherArchiveItOnce)
{
    const QStringList keys = layoutOfJobs(2);
    bool ok = false;
    const QString archive = backup(keys, L("Both.qnaj3"), false, false, &ok);
    ASSERT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
    const QStringList names = entries(archive);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.count(L("Jobs/Layout/Cl/") + layoutOf(keys[0]) + L("/LayoutParam.xml")), 1);
}

TEST_F(BackupJobTest, KeepingTheJobsOrFailingToRemoveOneIsToldApart)
{
    const QStringList keys = layoutOfJobs(2);
    // No: nothing goes.
    bool ok = false;
    backup({keys[0]}, L("Keep.qnaj3"), false, true, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(store().getJobCount(), 2);

    // Yes, but the list lets one job not go: that one is named.
    tabler->failRemoval.insert(keys[1]);
    i_presenter->addAnswers({0});
    backup({keys[0]}, L("Remove.qnaj3"), false, true, &ok);
    EXPECT_TRUE(ok);
    const auto failed = win.linesOf(rip::BackupProcessor::KEY_NOT_REMOVED);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].text.contains(L("job2.ps")));
    EXPECT_FALSE(failed[0].text.contains(L("job1.ps")));
}

// Job folder files: sub-folders never; RIP data only when asked; lock files and the program's
// own ".bak" copies never; the operator's own files ending in "bak" always.
TEST_F(BackupJobTest, JobFolderFilesFollowTheRipDataAndSkipRules)
{
    const QString key = newJob(L("plot.ps"));
    putFile(key, L("plot_001.cmyk"));
    putFile(key, L("plot_001.bin"));
    putFile(key, L("wrk/page.tmp"));
    putFile(key, L("job.lck"));
    putFile(key, L("JobDir.properties.bak"));
    putFile(key, L("setbak"));
    putFile(key, L("old.bak"));
    putFile(key, L("empty"), QByteArray());
    const QString folder = L("Jobs/Org/Cl/") + key;

    struct Case
    {
        bool ripData;
        bool withRip;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.ripData);
        bool ok = false;
        const QString archive = backup({key}, c.ripData ? L("Rip.qnaj3") : L("NoRip.qnaj3"), c.ripData, false, &ok);
        ASSERT_TRUE(ok);
        const QStringList files = filesOf(archive, folder);
        EXPECT_EQ(files.contains(L("plot_001.cmyk")), c.withRip);
        EXPECT_EQ(files.contains(L("plot_001.bin")), c.withRip);
        EXPECT_TRUE(files.contains(L("plot.ps")));
        EXPECT_TRUE(files.contains(L("setbak")));
        EXPECT_TRUE(files.contains(L("old.bak")));
        for (const char* never : {"wrk/page.tmp", "job.lck", "JobDir.properties.bak", "empty"})
            EXPECT_FALSE(files.contains(L(never))) << never;
    }
}

TEST_F(BackupJobTest, PrinterDataJobsAlwaysKeepTheirData)
{
    win.method = 3;
    const QString input = outside() + L("/data.prn");
    ASSERT_TRUE(testsupport::writeFile(input, "printer data"));
    cmn::STRING key;
    ASSERT_TRUE(rip::VxDirControler::getInstance()->createJob(PRINTER, input, key, true));
    ASSERT_TRUE(testsupport::writeFile(i_env->getOrgDir_(3) + key.getString() + L("/data_001.bin"), "bin"));
    bool ok = false;
    const QString archive = backup({key.getString()}, L("Vx.qnaj3"), false, false, &ok);
    ASSERT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(filesOf(archive, L("Jobs/Org/Vx/") + key.getString()).contains(L("data_001.bin")));
    EXPECT_TRUE(entriesBelow(archive, L("Jobs/Layout/")).isEmpty());
    EXPECT_TRUE(entriesBelow(archive, L("Profile/")).isEmpty());
}

// A job that reads its input where it lies gets a copy in its folder, which is archived and
// which the job keeps pointing at.
TEST_F(BackupJobTest, AnInputReadInPlaceIsBroughtIntoTheJobFolder)
{
    const QString key = newJob(L("inplace.ps"), false);
    ASSERT_TRUE(store().getJobDir(key)->isDirectReadedJob());
    bool ok = false;
    const QString archive = backup({key}, L("Jobs.qnaj3"), false, false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(filesOf(archive, L("Jobs/Org/Cl/") + key).contains(L("inplace.ps")));
    store().disposeJobDir(key);
    EXPECT_FALSE(store().getJobDir(key)->isDirectReadedJob());
    EXPECT_TRUE(QFileInfo::exists(jobFolder(key) + L("/inplace.ps")));

    // Gone from where it lay: the backup says which file it could not read.
    const QString other = newJob(L("gone.ps"), false);
    ASSERT_TRUE(QFile::remove(outside() + L("/gone.ps")));
    backup({other}, L("Gone.qnaj3"), false, false, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_READ, RecordingWindow::Warning));
    EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_FAILED, RecordingWindow::Warning));
}

// A cut set is archived when named and present, ignored when not named, and stops the backup
// when named but missing.
TEST_F(BackupJobTest, NamedCutSetsAreArchivedOrStopTheBackupWhenMissing)
{
    const QString key = newJob(L("cut.ps"));
    const rip::CutControler* cuts = rip::CutControlers::getInstance().getControler(PRINTER);
    ASSERT_NE(cuts, nullptr);
    ASSERT_TRUE(testsupport::writeFile(cuts->getPropertyPath(L("Contour")), "_VERSION=2.00\n"));
    const QString cutEntry = QDir(i_root).relativeFilePath(cuts->getPropertyPath(L("Contour")));

    struct Case
    {
        const char* cut;
        bool ok;
        bool archived;
    };
    for (const Case c : {Case{"", true, false}, Case{"Contour", true, true}, Case{"NoSuchCut", false, false}}) {
        SCOPED_TRACE(c.cut);
        win.clear();
        editJob(key, [&](rip::XmlEdit& e) { e.setCutFile(L(c.cut)); });
        bool ok = false;
        const QString archive = backup({key}, L("Cut.qnaj3"), false, false, &ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(win.shown(rip::BackupProcessor::KEY_NO_ADJ_CUT, RecordingWindow::Advice), !c.ok);
        if (c.ok)
            EXPECT_EQ(entries(archive).contains(cutEntry), c.archived);
        else
            EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_FAILED, RecordingWindow::Warning));
    }
}

// The archive must find strictly more free bytes than its size on the target's drive: equal
// asks, No fails the backup and removes nothing, Yes looks again.
TEST_F(BackupJobTest, FreeSpaceEqualToTheArchiveSizeAsks)
{
    const QStringList keys = layoutOfJobs(2);
    const QString tmpArchive = i_env->queryTmpDir_() + L("Space.qnaj3");
    int asked = 0;
    qint64 extra = 0;
    rip::BackupProcessor::setDiskFreeSpaceSource([&](const QString&) {
        ++asked;
        return QFileInfo(tmpArchive).size() + extra;
    });
    i_presenter->addAnswers({1});
    bool ok = true;
    const QString archive = backup({keys[0]}, L("Space.qnaj3"), false, true, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(i_presenter->questions().size(), 1);
    EXPECT_TRUE(i_presenter->questions()[0].text.startsWith(
        rip::MsgLocalizer::getInstance().getString(L(rip::BackupProcessor::KEY_CAPACITY)).section(QLatin1Char('{'), 0, 0)));
    EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_FAILED, RecordingWindow::Warning));
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_TRUE(QFileInfo::exists(tmpArchive));
    EXPECT_EQ(store().getJobCount(), 2);

    // Retry: the second look finds a byte more and the backup goes on.
    i_presenter->clear();
    asked = 0;
    rip::BackupProcessor::setDiskFreeSpaceSource([&](const QString&) {
        return QFileInfo(tmpArchive).size() + (asked++ == 0 ? 0 : 1);
    });
    i_presenter->addAnswers({0});
    backup({keys[0]}, L("Space.qnaj3"), false, false, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(QFileInfo::exists(archive));
}

// No collected file may reach 2^31 bytes; the check comes before anything is archived.
TEST_F(BackupJobTest, AFileOfTwoGigabytesStopsTheBackup)
{
    const QString key = newJob(L("big.ps"));
    QFile big(jobFolder(key) + L("/big_001.prn"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(rip::BackupProcessor::MAX_FILE_SIZE + 1));
    big.close();
    bool ok = true;
    const QString archive = backup({key}, L("Big.qnaj3"), false, false, &ok);
    EXPECT_FALSE(ok);
    const auto advice = win.linesOf(rip::BackupProcessor::KEY_TOO_BIG_FILE);
    ASSERT_EQ(advice.size(), 1);
    EXPECT_TRUE(advice[0].text.contains(L("big_001.prn")));
    EXPECT_FALSE(QFileInfo::exists(archive));
}

TEST_F(BackupJobTest, AnArchiveThatCannotBeOpenedFailsWithItsPath)
{
    const QString key = newJob(L("a.ps"));
    const QString archive = i_root + L("/archives/Jobs.qnaj3");
    // The Tmp path names a folder in a missing folder.
    const bool ok = rip::BackupProcessor::getInstance().backupJob({key}, archive, i_root + L("/none/x/Jobs.qnaj3"),
                                                                   false, false);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_CREATE, RecordingWindow::Warning));
    EXPECT_TRUE(win.shown(rip::BackupProcessor::KEY_FAILED, RecordingWindow::Warning));
    EXPECT_EQ(win.enabled, (QList<bool>{false, true}));
}

} // namespace
