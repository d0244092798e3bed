#include "BackupTestSupport.h"

#include "rip/dir/VxDirControler.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropBackupJob.h"
#include "rip/properties/PropJobDir.h"
#include "rip/stat/AppStat.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using backuptest::RecordingWindow;
using rip::RestoreProcessor;
using tovratest::L;

class RestoreJobTest : public backuptest::BackupTest
{
protected:
    // A backup of a new layout of n jobs, removed afterwards (the operator agrees).
    QString backupLayout(int n, const QString& name = L("Jobs.qnaj3"), bool ripData = false,
                         const std::function<void(const QStringList&)>& prepare = {})
    {
        const QStringList keys = layoutOfJobs(n);
        if (prepare)
            prepare(keys);
        i_presenter->addAnswers({0});
        bool ok = false;
        const QString archive = backup({keys[0]}, name, ripData, true, &ok);
        EXPECT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(store().getJobCount(), 0);
        win.clear();
        i_presenter->clear();
        return archive;
    }

    // Sets key=value in every file of that name below the tree (a missing key is added).
    static void setKey(const QString& tree, const QString& fileName, const QString& key, const QString& value)
    {
        QDirIterator it(tree, {fileName}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString text = QString::fromLatin1(testsupport::readFile(path));
            const QRegularExpression line(QStringLiteral("^%1=.*$").arg(QRegularExpression::escape(key)),
                                          QRegularExpression::MultilineOption);
            const QString set = key + QLatin1Char('=') + value;
            if (text.contains(line))
                text.replace(line, set);
            else
                text += set + QLatin1Char('\n');
            ASSERT_TRUE(testsupport::writeFile(path, text.toLatin1()));
        }
    }

    // Appends one entry (a symbolic link when asked) to an archive with Python's writer.
    static void appendEntry(const QString& archive, const QString& name, const QByteArray& data, bool link)
    {
        const ziptest::ToolResult r = ziptest::runTool(
            L("python3"),
            {L("-c"),
             L("import sys, zipfile, base64\n"
               "z = zipfile.ZipFile(sys.argv[1], 'a', zipfile.ZIP_DEFLATED)\n"
               "i = zipfile.ZipInfo(base64.b64decode(sys.argv[2]).decode('utf-8'), (2020, 1, 2, 3, 4, 6))\n"
               "i.compress_type = zipfile.ZIP_DEFLATED\n"
               "if sys.argv[4] == '1':\n"
               "    i.create_system = 3\n"
               "    i.external_attr = 0o120777 << 16\n"
               "z.writestr(i, base64.b64decode(sys.argv[3]))\n"
               "z.close()\n"),
             archive, QString::fromLatin1(name.toUtf8().toBase64()), QString::fromLatin1(data.toBase64()),
             link ? L("1") : L("0")});
        ASSERT_EQ(r.exitCode, 0) << r.out.constData();
    }

    QString tmpRoot() const { return i_env->queryTmpDir(); }
    // What the Tmp folder holds besides the backup's own attribute file and its copy.
    QStringList tmpLeftovers() const
    {
        QStringList out;
        for (const QString& name : QDir(tmpRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (!name.startsWith(rip::PropBackupJob::getFileName()) && !name.endsWith(L(".qnaj3")))
                out << name;
        return out;
    }
};

TEST_F(RestoreJobTest, ALayoutComesBackWithAllItsJobsForThePrinterOfItsModel)
{
    const QString archive = backupLayout(3);
    EXPECT_TRUE(restore({archive}));
    EXPECT_EQ(store().getJobCount(), 3);
    ASSERT_EQ(tabler->added.size(), 3);
    EXPECT_EQ(tabler->restoringSeen, (QList<bool>{true, true, true}));
    EXPECT_FALSE(rip::AppStat::getInstance().isJobRestoring());
    const QString layout = layoutOf(tabler->added[0]);
    for (const QString& key : tabler->added) {
        EXPECT_EQ(layoutOf(key), layout);
        EXPECT_EQ(store().getJobDir(key)->getPrinterNo(), PRINTER);
    }
    EXPECT_EQ(win.linesOf(RestoreProcessor::KEY_JOB_RESTORED).size(), 3);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_SUCCESS, RecordingWindow::Info));
    EXPECT_EQ(win.enabled, (QList<bool>{false, true}));
    // The extraction's progress reaches the window.
    EXPECT_TRUE(win.progress.contains(100));
    EXPECT_TRUE(tmpLeftovers().isEmpty()) << tmpLeftovers().join(L(", ")).toStdString();
}

TEST_F(RestoreJobTest, WithoutRemovalTheExtractionFolderStaysForTheOperator)
{
    const QString archive = backupLayout(1);
    rip::PropAppValue::getInstance().set(L(rip::PropAppValue::DELETE_TMP_AFTER_RESTORE), false);
    ASSERT_TRUE(restore({archive}));
    EXPECT_EQ(store().getJobCount(), 1);
    const QStringList left = tmpLeftovers();
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(L("Jobs_")));
    EXPECT_TRUE(win.linesOf(RestoreProcessor::KEY_REMOVING).isEmpty());
}

// The version check: no information file restores; a newer program's archive of the current
// kind fails the whole run before later archives are touched; older kinds are not checked.
TEST_F(RestoreJobTest, TheInformationFileDecidesWhetherAnArchiveMayBeRestored)
{
    const QString archive = backupLayout(1);
    const QString info = L("Tmp/") + rip::PropBackupJob::getFileName();
    const QString none = rewrite(archive, L("NoInfo.qnaj3"), [&](const QString& tree) {
        ASSERT_TRUE(QFile::remove(tree + QLatin1Char('/') + info));
    });
    const auto newer = [&](const QString& name) {
        return rewrite(archive, name, [&](const QString& tree) {
            setKey(tree + L("/Tmp"), rip::PropBackupJob::getFileName(), L(rip::PropBackupJob::RESTORABLE_TOVRA_VERSION),
                   L("99.0"));
            setKey(tree + L("/Tmp"), rip::PropBackupJob::getFileName(),
                   L(rip::PropBackupJob::RESTORABLE_PRODUCT_VERSION), L("v99.0"));
        });
    };

    EXPECT_TRUE(restore({none}));
    EXPECT_EQ(store().getJobCount(), 1);

    // An older kind of archive is not checked.
    EXPECT_TRUE(restore({newer(L("Newer.qnaj2"))}));
    EXPECT_EQ(store().getJobCount(), 2);

    win.clear();
    EXPECT_FALSE(restore({newer(L("Newer.qnaj3")), none}));
    EXPECT_EQ(store().getJobCount(), 2);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_NEW_VER_1, RecordingWindow::Warning));
    const auto warning = win.linesOf(RestoreProcessor::KEY_NEW_VER_1);
    ASSERT_EQ(warning.size(), 1);
    EXPECT_TRUE(warning[0].text.contains(L("v99.0")));
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_FAILED, RecordingWindow::Warning));
    // The later archive was not even examined.
    EXPECT_EQ(win.linesOf(RestoreProcessor::KEY_EXAMINING).size(), 1);
    EXPECT_FALSE(rip::AppStat::getInstance().isJobRestoring());
    EXPECT_EQ(win.enabled.last(), true);
    EXPECT_TRUE(tmpLeftovers().isEmpty()) << tmpLeftovers().join(L(", ")).toStdString();
}

TEST_F(RestoreJobTest, AnArchiveWithoutJobsIsSkippedSilently)
{
    const QString archive = backupLayout(1);
    const QString noJobs = rewrite(archive, L("NoJobs.qnaj3"), [](const QString& tree) {
        ASSERT_TRUE(QDir(tree + L("/Jobs")).removeRecursively());
    });
    EXPECT_TRUE(restore({noJobs}));
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.warnings().isEmpty()) << win.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_SUCCESS, RecordingWindow::Info));
}

TEST_F(RestoreJobTest, RipDataIsExtractedOnlyWhenAsked)
{
    const QString archive = backupLayout(1, L("Rip.qnaj3"), true, [&](const QStringList& keys) {
        ASSERT_TRUE(testsupport::writeFile(jobFolder(keys[0]) + L("/job1_001.cmyk"), "cmyk"));
        ASSERT_TRUE(testsupport::writeFile(jobFolder(keys[0]) + L("/job1_001.bin"), "bin"));
    });
    for (const bool ripData : {false, true}) {
        SCOPED_TRACE(ripData);
        tabler->added.clear();
        ASSERT_TRUE(restore({archive}, ripData));
        ASSERT_EQ(tabler->added.size(), 1);
        const QString folder = jobFolder(tabler->added[0]);
        EXPECT_TRUE(QFileInfo::exists(folder + L("/job1.ps")));
        EXPECT_EQ(QFileInfo::exists(folder + L("/job1_001.cmyk")), ripData);
        EXPECT_EQ(QFileInfo::exists(folder + L("/job1_001.bin")), ripData);
    }
}

TEST_F(RestoreJobTest, AJobOfAModelWithoutAPrinterIsNotRestored)
{
    const QString archive = backupLayout(2);
    const QString other = rewrite(archive, L("Other.qnaj3"), [](const QString& tree) {
        setKey(tree + L("/Jobs"), L("JobDir.properties"), L(rip::PropJobDir::MODEL_CODE), L("0999"));
    });
    EXPECT_TRUE(restore({other}));
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_NO_PRN, RecordingWindow::Warning));
    EXPECT_TRUE(tabler->added.isEmpty());
}

TEST_F(RestoreJobTest, ALayoutThatWouldPassTwoHundredJobsStopsTheRun)
{
    const QString archive = backupLayout(5);
    for (int i = 0; i < 196; ++i)
        ASSERT_TRUE(QDir().mkpath(i_env->getOrgDir_(0) + QStringLiteral("20200101_000000_%1").arg(i, 3, 10, QLatin1Char('0'))));
    ASSERT_TRUE(store().listupDirs());
    ASSERT_EQ(store().getJobCount(), 196);
    EXPECT_TRUE(restore({archive}));
    EXPECT_EQ(store().getJobCount(), 196);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_MAX_OVER, RecordingWindow::Warning));
    EXPECT_TRUE(tabler->added.isEmpty());
}

// An adjustment set that is missing is copied; one that is there is left alone when equal and
// replaced only after the operator agrees when it differs.
TEST_F(RestoreJobTest, AdjustmentFilesAreCopiedOnlyWhenMissingOrDifferentAndAgreed)
{
    const QString archive = backupLayout(1);
    const QStringList sets = entriesBelow(archive, L("Adjust/"));
    ASSERT_EQ(sets.size(), 1);
    const QString installed = i_root + QLatin1Char('/') + sets[0];
    const QByteArray original = testsupport::readFile(installed);

    enum Local { Missing, Equal, Different };
    struct Case
    {
        const char* name;
        Local local;
        int answer;
        bool asked;
        bool copied;
    };
    for (const Case c : {Case{"missing", Missing, 0, false, true}, Case{"equal", Equal, 0, false, false},
                         Case{"kept", Different, 1, true, false}, Case{"replaced", Different, 0, true, true}}) {
        SCOPED_TRACE(c.name);
        const QByteArray local = c.local == Different ? original + "Local=1\n" : original;
        if (c.local == Missing)
            ASSERT_TRUE(QFile::remove(installed));
        else
            ASSERT_TRUE(testsupport::writeFile(installed, local));
        win.clear();
        i_presenter->clear();
        i_presenter->addAnswers({c.answer});
        ASSERT_TRUE(restore({archive}));
        const auto questions = i_presenter->questions();
        ASSERT_EQ(questions.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(questions[0].text.contains(installed));
            EXPECT_EQ(questions[0].kind, rip::MsgKind::Info);
        }
        EXPECT_EQ(testsupport::readFile(installed), c.copied ? original : local);
        EXPECT_EQ(win.linesOf(RestoreProcessor::KEY_FILE_RESTORED).size(), c.copied ? 1 : 0);
    }
}

// Entries that could leave the extraction folder make the archive fail its examination: no
// job is restored and not a file below the whole test root changes.
TEST_F(RestoreJobTest, HostileEntriesRefuseTheArchiveAndWriteNothing)
{
    const QString archive = backupLayout(1);
    struct Case
    {
        const char* name;
        bool link;
    };
    int n = 0;
    for (const Case c : {Case{"../x", false}, Case{"/etc/x", false}, Case{"C:\\x", false},
                         Case{"a\\..\\..\\x", false}, Case{"Adjust/Device/link", true}}) {
        SCOPED_TRACE(c.name);
        const QString hostile = i_root + QStringLiteral("/archives/Hostile%1.qnaj3").arg(++n);
        ASSERT_TRUE(QFile::copy(archive, hostile));
        appendEntry(hostile, L(c.name), c.link ? QByteArray("/etc/passwd") : QByteArray("owned"), c.link);
        win.clear();
        rip::PropAppValue::getInstance();
        const QStringList before = ziptest::listTree(i_root);
        EXPECT_TRUE(restore({hostile}));
        EXPECT_EQ(ziptest::listTree(i_root), before);
        EXPECT_TRUE(win.shown(RestoreProcessor::KEY_EXAMINE, RecordingWindow::Warning));
        EXPECT_EQ(store().getJobCount(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(i_root).path() + L("/x")));
}

// A job file naming its input somewhere on this machine would let the next backup archive that
// file: the restored job reads its input from its own folder.
TEST_F(RestoreJobTest, ARestoredJobNeverPointsAtAFileOutsideItsFolder)
{
    const QString archive = backupLayout(1);
    ASSERT_TRUE(testsupport::writeFile(outside() + L("/job1.ps"), "secret of this machine"));
    const QString pointing = rewrite(archive, L("Pointing.qnaj3"), [&](const QString& tree) {
        setKey(tree + L("/Jobs"), L("JobDir.properties"), L(rip::PropJobDir::INPUT_DIR), outside());
    });
    ASSERT_TRUE(restore({pointing}));
    ASSERT_EQ(tabler->added.size(), 1);
    const std::shared_ptr<rip::JobDir> job = store().getJobDir(tabler->added[0]);
    EXPECT_FALSE(job->isDirectReadedJob());
    EXPECT_EQ(job->getInputFilePath(), jobFolder(tabler->added[0]) + L("/job1.ps"));

    bool ok = false;
    const QString again = backup({tabler->added[0]}, L("Again.qnaj3"), false, false, &ok);
    ASSERT_TRUE(ok);
    const auto data = ziptest::readBack(again);
    for (auto it = data.begin(); it != data.end(); ++it)
        EXPECT_NE(it.value().data, QByteArray("secret of this machine")) << it.key().toStdString();
}

// Each archive is extracted into a fresh folder of its own: archives of one name and a folder
// left by an earlier run never mix.
TEST_F(RestoreJobTest, ArchivesOfOneNameAndLeftoversDoNotMix)
{
    const QString first = backupLayout(1, L("Same.qnaj3"));
    const QString firstCopy = i_root + L("/one/Same.qnaj3");
    ASSERT_TRUE(QDir().mkpath(i_root + L("/one")));
    ASSERT_TRUE(QFile::rename(first, firstCopy));
    const QString second = backupLayout(2, L("Same.qnaj3"));

    // What an earlier run left where the base name alone would put it.
    const QString left = tmpRoot() + L("/Same/Jobs/Org/Cl/20200101_000000_000");
    ASSERT_TRUE(testsupport::writeFile(left + L("/JobDir.properties"), "_VERSION=2.00\nInputFile=old.ps\n"));

    ASSERT_TRUE(restore({firstCopy, second}));
    EXPECT_EQ(store().getJobCount(), 3);
    EXPECT_EQ(tabler->added.size(), 3);
    QStringList names;
    for (const QString& key : tabler->added)
        names << store().getJobDir(key)->getInputFileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{L("job1.ps"), L("job1.ps"), L("job2.ps")}));
    EXPECT_TRUE(QFileInfo::exists(left + L("/JobDir.properties")));
}

TEST_F(RestoreJobTest, MissingProfilesAreSetAsideAndTheirJobsNotRestored)
{
    const QString archive = backupLayout(1);
    const QString missing = rewrite(archive, L("Profiles.qnaj3"), [](const QString& tree) {
        ASSERT_TRUE(testsupport::writeFile(tree + L("/Profile/Input/Unknown.icm"), "icc"));
    });
    EXPECT_TRUE(restore({missing}));
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_NO_PROFILE, RecordingWindow::Warning));
    const QString setAside = tmpRoot() + L("/Profile/Input/Unknown.icm");
    EXPECT_EQ(testsupport::readFile(setAside), QByteArray("icc"));
    bool named = false;
    for (const auto& l : win.lines)
        named = named || (l.kind == RecordingWindow::Advice && l.text == L("    ") + setAside);
    EXPECT_TRUE(named);
    EXPECT_FALSE(QFileInfo::exists(tmpRoot() + L("/Profile/Input/sRGB.icm")));
}

TEST_F(RestoreJobTest, PrinterDataJobsComeBackOneByOne)
{
    win.method = 3;
    rip::VxDirControler& vx = *rip::VxDirControler::getInstance();
    QStringList keys;
    for (const char* name : {"a.prn", "b.prn"}) {
        const QString input = outside() + QLatin1Char('/') + L(name);
        ASSERT_TRUE(testsupport::writeFile(input, "printer data"));
        cmn::STRING key;
        ASSERT_TRUE(vx.createJob(PRINTER, input, key, true));
        keys << key.getString();
    }
    i_presenter->addAnswers({0});
    bool ok = false;
    const QString archive = backup(keys, L("Vx.qnaj3"), false, true, &ok);
    ASSERT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(vx.getJobCount(), 0);
    win.clear();
    EXPECT_TRUE(restore({archive}));
    EXPECT_EQ(vx.getJobCount(), 2);
    EXPECT_EQ(tabler->added.size(), 2);
    EXPECT_EQ(win.linesOf(RestoreProcessor::KEY_JOB_RESTORED).size(), 2);
}

} // namespace
