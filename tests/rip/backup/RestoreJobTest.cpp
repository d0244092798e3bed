/*
 * Restores archives through the real restore run and checks its result, the job store, the
 * recorded window and job list, and often the Tmp folder as well. A test first lets the backup
 * make an archive and then alters it by unpacking and rewriting it, or by adding raw entries with
 * Python. Making an archive with the shared helper empties the store and clears the recorded lines
 * and questions, so what a test counts afterwards belongs to the restore. Operator answers must be
 * queued before the call that asks for them. The last test drives a table of crafted archives
 * through one loop and compares the job root byte for byte around each run.
 */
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

// The store has to be empty of other jobs when backupLayout is called, because it expects a job
// count of zero once its own jobs are removed.
class RestoreJobTest : public backuptest::BackupTest
{
protected:
    // A backup of a new layout of n jobs, removed afterwards (the operator agrees).
    QString backupLayout(int n, const QString& name = L("Jobs.qnaj3"), bool ripData = false,
                         const std::function<void(const QStringList&)>& prepare = {})
    {
        // The jobs are named job1.ps, job2.ps and so on from the start in each call, so two
        // archives made here hold inputs of the same name.
        const QStringList keys = layoutOfJobs(n);
        // Runs once the job folders exist and before they are archived, so that files it puts
        // there can get into the archive.
        if (prepare)
            prepare(keys);
        // The backup is told to delete the jobs afterwards and asks first; 0 is the agreeing
        // answer and must be waiting by then.
        i_presenter->addAnswers({0});
        bool ok = false;
        // One key is enough for the whole layout: with n = 3 only the first job is named, yet all
        // three are archived and removed.
        const QString archive = backup({keys[0]}, name, ripData, true, &ok);
        EXPECT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(store().getJobCount(), 0);
        // Lines and questions of the backup would otherwise be counted as those of the restore
        // that follows.
        win.clear();
        i_presenter->clear();
        return archive;
    }

    // Sets key=value in every file of that name below the tree (a missing key is added).
    static void setKey(const QString& tree, const QString& fileName, const QString& key, const QString& value)
    {
        // The walk goes through subdirectories, so one call on the Jobs folder changes the
        // attribute file of each job below it.
        QDirIterator it(tree, {fileName}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Latin-1 maps each byte to one character and back, so the bytes of the untouched
            // lines survive the round trip. The new value must itself fit into Latin-1.
            QString text = QString::fromLatin1(testsupport::readFile(path));
            // The multiline option makes ^ and $ match at each line, and escaping keeps a dot in
            // the key from matching any character.
            const QRegularExpression line(QStringLiteral("^%1=.*$").arg(QRegularExpression::escape(key)),
                                          QRegularExpression::MultilineOption);
            const QString set = key + QLatin1Char('=') + value;
            // The appended form relies on the text ending with a newline; otherwise the new key
            // would join the last line.
            if (text.contains(line))
                text.replace(line, set);
            else
                text += set + QLatin1Char('\n');
            // A failed ASSERT returns from this helper only. The calling test goes on unless it
            // checks for the failure itself.
            ASSERT_TRUE(testsupport::writeFile(path, text.toLatin1()));
        }
    }

    // Appends one entry (a symbolic link when asked) to an archive with Python's writer.
    static void appendEntry(const QString& archive, const QString& name, const QByteArray& data, bool link)
    {
        // Python's append mode keeps the existing entries and takes the name as given, including
        // parent steps and names already present. Name and data travel as base64, so that
        // backslashes and any other bytes reach the script unchanged. For a link the entry is
        // marked as made on Unix, with the symbolic link type in the upper half of its external
        // attributes, and its data is the link's target.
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
        // Hidden names are not listed. The attribute file is matched by the start of its name, the
        // archive copy by its extension in lower case, so an archive left under another extension
        // would count as a leftover.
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
    // The restoring state must already be on when the list is told of each job, and off again once
    // the run has returned.
    EXPECT_EQ(tabler->restoringSeen, (QList<bool>{true, true, true}));
    EXPECT_FALSE(rip::AppStat::getInstance().isJobRestoring());
    // The first job's layout is the yardstick: the three jobs must share one layout again instead
    // of getting one each.
    const QString layout = layoutOf(tabler->added[0]);
    for (const QString& key : tabler->added) {
        EXPECT_EQ(layoutOf(key), layout);
        EXPECT_EQ(store().getJobDir(key)->getPrinterNo(), PRINTER);
    }
    EXPECT_EQ(win.linesOf(RestoreProcessor::KEY_JOB_RESTORED).size(), 3);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_SUCCESS, RecordingWindow::Info));
    // The window is disabled once and enabled once, in that order; a second switch in either
    // direction would fail here.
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
    // The folder is named after the archive's base name, an underscore and a further part, here
    // "Jobs_...", which keeps runs of one archive name apart.
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(L("Jobs_")));
    // The message of the removal must be absent too, which shows that the step was left out and
    // not merely unsuccessful.
    EXPECT_TRUE(win.linesOf(RestoreProcessor::KEY_REMOVING).isEmpty());
}

// The version check: no information file restores; a newer program's archive of the current
// kind fails the whole run before later archives are touched; older kinds are not checked.
TEST_F(RestoreJobTest, TheInformationFileDecidesWhetherAnArchiveMayBeRestored)
{
    const QString archive = backupLayout(1);
    // The path inside the archive, where the file lies below Tmp just as in the installation.
    const QString info = L("Tmp/") + rip::PropBackupJob::getFileName();
    const QString none = rewrite(archive, L("NoInfo.qnaj3"), [&](const QString& tree) {
        ASSERT_TRUE(QFile::remove(tree + QLatin1Char('/') + info));
    });
    // Both version keys are raised: the program version and the product version, whose text
    // "v99.0" is looked for in the warning below. The file name's extension alone makes the result
    // an older or a current kind, as the content is the same.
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
    // Restoring the same job again adds a new one beside the first, so the count goes from 1 to 2.
    EXPECT_EQ(store().getJobCount(), 2);

    win.clear();
    // The second archive is the one that was restored without trouble above. A count that stays at
    // 2 therefore shows that the run stopped before it.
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
    // A run that fails must give the window back to the operator as well.
    EXPECT_EQ(win.enabled.last(), true);
    EXPECT_TRUE(tmpLeftovers().isEmpty()) << tmpLeftovers().join(L(", ")).toStdString();

    // The kind is the extension's, whatever its case.
    win.clear();
    EXPECT_FALSE(restore({newer(L("Shouting.QNAJ3"))}));
    EXPECT_EQ(store().getJobCount(), 2);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_NEW_VER_1, RecordingWindow::Warning));
}

TEST_F(RestoreJobTest, AnArchiveWithoutJobsIsSkippedSilently)
{
    const QString archive = backupLayout(1);
    // The other top folders stay in the archive, so it can still be read and has a valid
    // information file; just the jobs are gone.
    const QString noJobs = rewrite(archive, L("NoJobs.qnaj3"), [](const QString& tree) {
        ASSERT_TRUE(QDir(tree + L("/Jobs")).removeRecursively());
    });
    // Having nothing to restore is no failure: the run returns true and ends with the message of
    // success.
    EXPECT_TRUE(restore({noJobs}));
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.warnings().isEmpty()) << win.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_SUCCESS, RecordingWindow::Info));
}

TEST_F(RestoreJobTest, RipDataIsExtractedOnlyWhenAsked)
{
    // The archive has to be made with the RIP data, or its absence after the first restore would
    // prove nothing about the restore's own switch.
    const QString archive = backupLayout(1, L("Rip.qnaj3"), true, [&](const QStringList& keys) {
        ASSERT_TRUE(testsupport::writeFile(jobFolder(keys[0]) + L("/job1_001.cmyk"), "cmyk"));
        ASSERT_TRUE(testsupport::writeFile(jobFolder(keys[0]) + L("/job1_001.bin"), "bin"));
    });
    // Both turns use the same archive, and each makes a new job with its own folder. The recorded
    // keys are cleared so that added[0] is the job of the current turn.
    for (const bool ripData : {false, true}) {
        SCOPED_TRACE(ripData);
        tabler->added.clear();
        ASSERT_TRUE(restore({archive}, ripData));
        ASSERT_EQ(tabler->added.size(), 1);
        const QString folder = jobFolder(tabler->added[0]);
        // The input file comes back in both turns; just the two RIP files depend on the switch.
        EXPECT_TRUE(QFileInfo::exists(folder + L("/job1.ps")));
        EXPECT_EQ(QFileInfo::exists(folder + L("/job1_001.cmyk")), ripData);
        EXPECT_EQ(QFileInfo::exists(folder + L("/job1_001.bin")), ripData);
    }
}

TEST_F(RestoreJobTest, AJobOfAModelWithoutAPrinterIsNotRestored)
{
    const QString archive = backupLayout(2);
    // Both jobs of the layout get a model code for which the fixture has registered no printer.
    const QString other = rewrite(archive, L("Other.qnaj3"), [](const QString& tree) {
        setKey(tree + L("/Jobs"), L("JobDir.properties"), L(rip::PropJobDir::MODEL_CODE), L("0999"));
    });
    // Jobs without a printer are passed over with a warning while the run itself still counts as
    // successful.
    EXPECT_TRUE(restore({other}));
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_NO_PRN, RecordingWindow::Warning));
    EXPECT_TRUE(tabler->added.isEmpty());
}

TEST_F(RestoreJobTest, ALayoutThatWouldPassTwoHundredJobsStopsTheRun)
{
    const QString archive = backupLayout(5);
    // Empty folders with job names are enough to be counted as jobs. The number fills the last
    // three digits, from 000 to 195, so the names differ.
    for (int i = 0; i < 196; ++i)
        ASSERT_TRUE(QDir().mkpath(i_env->getOrgDir_(0) + QStringLiteral("20200101_000000_%1").arg(i, 3, 10, QLatin1Char('0'))));
    // The folders were made behind the store's back, so it has to list them before it can count
    // them.
    ASSERT_TRUE(store().listupDirs());
    ASSERT_EQ(store().getJobCount(), 196);
    EXPECT_TRUE(restore({archive}));
    // 196 + 5 = 201 passes the limit of 200. The layout is refused as a whole: its first four jobs
    // would fit, but none of them is taken.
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
    // The entry's path within the archive is also the set's path below the installation's root, so
    // one name serves for both.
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
    // Traced for "kept": the local file has one line more, the question is asked, the answer 1
    // declines, and the file keeps that line. For "replaced" the answer 0 brings back the
    // archive's bytes and one message of a restored file.
    for (const Case c : {Case{"missing", Missing, 0, false, true}, Case{"equal", Equal, 0, false, false},
                         Case{"kept", Different, 1, true, false}, Case{"replaced", Different, 0, true, true}}) {
        SCOPED_TRACE(c.name);
        const QByteArray local = c.local == Different ? original + "Local=1\n" : original;
        if (c.local == Missing)
            ASSERT_TRUE(QFile::remove(installed));
        else
            ASSERT_TRUE(testsupport::writeFile(installed, local));
        win.clear();
        // In the first two cases no question comes and the queued answer stays unused. Without
        // this it would be taken by the question of a later case.
        i_presenter->clear();
        i_presenter->addAnswers({c.answer});
        ASSERT_TRUE(restore({archive}));
        const auto questions = i_presenter->questions();
        // Must be fatal, since questions[0] is read next.
        ASSERT_EQ(questions.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(questions[0].text.contains(installed));
            EXPECT_EQ(questions[0].kind, rip::MsgKind::Info);
        }
        // In the missing case there is no local file to keep, and the expected bytes are the
        // archive's.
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
    // The names step upwards, start at the root, carry a drive letter or use backslashes as
    // separators. The last one has a harmless path but is a symbolic link, so its type alone must
    // cause the refusal.
    for (const Case c : {Case{"../x", false}, Case{"/etc/x", false}, Case{"C:\\x", false},
                         Case{"a\\..\\..\\x", false}, Case{"Adjust/Device/link", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy, so that one added entry is the sole reason for its refusal.
        const QString hostile = i_root + QStringLiteral("/archives/Hostile%1.qnaj3").arg(++n);
        ASSERT_TRUE(QFile::copy(archive, hostile));
        appendEntry(hostile, L(c.name), c.link ? QByteArray("/etc/passwd") : QByteArray("owned"), c.link);
        win.clear();
        rip::PropAppValue::getInstance();
        // Listed after the copy has been made and altered, so that the archive itself is not taken
        // for a change.
        const QStringList before = ziptest::listTree(i_root);
        // An archive that fails its examination is skipped with a warning; it does not make the
        // whole run fail.
        EXPECT_TRUE(restore({hostile}));
        EXPECT_EQ(ziptest::listTree(i_root), before);
        EXPECT_TRUE(win.shown(RestoreProcessor::KEY_EXAMINE, RecordingWindow::Warning));
        EXPECT_EQ(store().getJobCount(), 0);
    }
    // Looks beside the test root, which the listings above do not cover.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(i_root).path() + L("/x")));
}

// A job file naming its input somewhere on this machine would let the next backup archive that
// file: the restored job reads its input from its own folder.
TEST_F(RestoreJobTest, ARestoredJobNeverPointsAtAFileOutsideItsFolder)
{
    const QString archive = backupLayout(1);
    // The file has the same name as the job's input but other bytes. If the folder from the
    // archive were followed, the job would find a file there and the mistake would show in its
    // content.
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
    // The second backup neither takes RIP data nor removes the job. Its entries are then searched
    // for the marked bytes, which checks what is really archived and not just the path the job
    // reports.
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
    // The next backup writes to the same path in the archives folder, so the first archive has to
    // be moved away before it.
    ASSERT_TRUE(QFile::rename(first, firstCopy));
    const QString second = backupLayout(2, L("Same.qnaj3"));

    // What an earlier run left where the base name alone would put it.
    const QString left = tmpRoot() + L("/Same/Jobs/Org/Cl/20200101_000000_000");
    // A plausible attribute file: were the folder mixed into an extraction, it would show up as a
    // fourth job with the input old.ps.
    ASSERT_TRUE(testsupport::writeFile(left + L("/JobDir.properties"), "_VERSION=2.00\nInputFile=old.ps\n"));

    ASSERT_TRUE(restore({firstCopy, second}));
    EXPECT_EQ(store().getJobCount(), 3);
    EXPECT_EQ(tabler->added.size(), 3);
    QStringList names;
    for (const QString& key : tabler->added)
        names << store().getJobDir(key)->getInputFileName();
    // The order in which the jobs come back is not part of this check.
    names.sort();
    EXPECT_EQ(names, (QStringList{L("job1.ps"), L("job1.ps"), L("job2.ps")}));
    // Cleaning up after the run must be confined to its own folders and leave the older one in
    // place.
    EXPECT_TRUE(QFileInfo::exists(left + L("/JobDir.properties")));
}

TEST_F(RestoreJobTest, MissingProfilesAreSetAsideAndTheirJobsNotRestored)
{
    const QString archive = backupLayout(1);
    // The job itself is unchanged; a single profile that the installation lacks is enough to hold
    // it back.
    const QString missing = rewrite(archive, L("Profiles.qnaj3"), [](const QString& tree) {
        ASSERT_TRUE(testsupport::writeFile(tree + L("/Profile/Input/Unknown.icm"), "icc"));
    });
    EXPECT_TRUE(restore({missing}));
    EXPECT_EQ(store().getJobCount(), 0);
    EXPECT_TRUE(win.shown(RestoreProcessor::KEY_NO_PROFILE, RecordingWindow::Warning));
    const QString setAside = tmpRoot() + L("/Profile/Input/Unknown.icm");
    EXPECT_EQ(testsupport::readFile(setAside), QByteArray("icc"));
    // The operator learns the place from a line of its own, the path indented by four spaces, and
    // not from the warning's text.
    bool named = false;
    for (const auto& l : win.lines)
        named = named || (l.kind == RecordingWindow::Advice && l.text == L("    ") + setAside);
    EXPECT_TRUE(named);
    // Only the missing profile is to be set aside, so the one the installation can already use
    // must not turn up beside it.
    EXPECT_FALSE(QFileInfo::exists(tmpRoot() + L("/Profile/Input/sRGB.icm")));
}

TEST_F(RestoreJobTest, PrinterDataJobsComeBackOneByOne)
{
    win.method = 3;
    // These jobs live in a store of their own, so the counts are read from it and not from
    // store().
    rip::VxDirControler& vx = *rip::VxDirControler::getInstance();
    QStringList keys;
    for (const char* name : {"a.prn", "b.prn"}) {
        const QString input = outside() + QLatin1Char('/') + L(name);
        ASSERT_TRUE(testsupport::writeFile(input, "printer data"));
        cmn::STRING key;
        ASSERT_TRUE(vx.createJob(PRINTER, input, key, true));
        keys << key.getString();
    }
    // These jobs share no layout, so both keys are handed to the backup and one answer covers the
    // removal of both.
    i_presenter->addAnswers({0});
    bool ok = false;
    const QString archive = backup(keys, L("Vx.qnaj3"), false, true, &ok);
    ASSERT_TRUE(ok) << win.warnings().join(QLatin1Char('\n')).toStdString();
    // With the store empty, the two jobs counted after the restore can come from the archive
    // alone.
    ASSERT_EQ(vx.getJobCount(), 0);
    win.clear();
    EXPECT_TRUE(restore({archive}));
    EXPECT_EQ(vx.getJobCount(), 2);
    EXPECT_EQ(tabler->added.size(), 2);
    EXPECT_EQ(win.linesOf(RestoreProcessor::KEY_JOB_RESTORED).size(), 2);
}

} // namespace

namespace {

// Every file below root with its bytes, by its path relative to root.
QMap<QString, QByteArray> contentsBelow(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Hidden and system entries are included so that a stray dot file is noticed. Folders are not
    // recorded, so an empty one goes unseen here.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(root).relativeFilePath(path), testsupport::readFile(path));
    }
    return out;
}

// Runs a small Python program on an archive (zipfile writes, the bytes are patched by hand).
void python(const QString& script, const QStringList& args)
{
    // The arguments follow the script and reach it as sys.argv[1] onwards.
    const ziptest::ToolResult r = ziptest::runTool(L("python3"), QStringList{L("-c"), script} + args);
    ASSERT_EQ(r.exitCode, 0) << r.out.constData();
}

// Appends an honest entry of that many zero bytes: a few hundred kilobytes in the archive.
void appendZeros(const QString& archive, const QString& name, qint64 bytes)
{
    // Writes in blocks of 1 MiB, so the whole entry never has to lie in memory.
    python(L("import sys, zipfile\n"
             "z = zipfile.ZipFile(sys.argv[1], 'a', zipfile.ZIP_DEFLATED)\n"
             "with z.open(zipfile.ZipInfo(sys.argv[2], (2020, 1, 2, 3, 4, 6)), 'w', force_zip64=False) as f:\n"
             "    left = int(sys.argv[3])\n"
             "    while left > 0:\n"
             "        n = min(left, 1 << 20)\n"
             "        f.write(b'\\0' * n)\n"
             "        left -= n\n"
             "z.close()\n"),
           {archive, name, QString::number(bytes)});
}

// Appends an entry of 10 MB of zeros whose local and central headers declare only declared bytes.
void appendSizeLie(const QString& archive, const QString& name, qint64 declared)
{
    // After a normal write the script walks the central directory by its signature, compares the
    // name of each record and overwrites the uncompressed size there and in the local header it
    // points to. The compressed size and checksum stay, so the entry still unpacks to 10 MiB
    // whatever it declares.
    python(L("import sys, zipfile, struct\n"
             "path, name, declared = sys.argv[1], sys.argv[2].encode(), int(sys.argv[3])\n"
             "z = zipfile.ZipFile(path, 'a', zipfile.ZIP_DEFLATED)\n"
             "i = zipfile.ZipInfo(sys.argv[2], (2020, 1, 2, 3, 4, 6))\n"
             "i.compress_type = zipfile.ZIP_DEFLATED\n"
             "z.writestr(i, b'\\0' * (10 << 20))\n"
             "z.close()\n"
             "data = bytearray(open(path, 'rb').read())\n"
             "at = data.find(b'PK\\x01\\x02')\n"
             "while at >= 0:\n"
             "    n = struct.unpack_from('<H', data, at + 28)[0]\n"
             "    if data[at + 46:at + 46 + n] == name:\n"
             "        struct.pack_into('<I', data, at + 24, declared)\n"
             "        local = struct.unpack_from('<I', data, at + 42)[0]\n"
             "        struct.pack_into('<I', data, local + 22, declared)\n"
             "    at = data.find(b'PK\\x01\\x02', at + 4)\n"
             "open(path, 'wb').write(bytes(data))\n"),
           {archive, name, QString::number(declared)});
}

} // namespace

// Crafted archives: each is refused whole, or only its damaged layout, with the message of its
// cause (once); no job of the installation outside the archive's own is added or changed, no
// folder is left behind, and the job count grows only by whole restored jobs.
TEST_F(RestoreJobTest, HostileArchivesRestoreNothingButTheirOwnWholeJobs)
{
    const QString archive = backupLayout(2);
    // The archive's jobs and layout as it names them.
    QStringList jobs;
    QString layout;
    // A path such as Jobs/Org/Cl/KEY/JobDir.properties splits into five parts with the key at
    // index 3; shorter paths name no job folder. The layout's key stands at the same place below
    // Jobs/Layout.
    for (const QString& e : entries(archive)) {
        const QStringList parts = e.split(QLatin1Char('/'));
        if (parts.size() > 4 && parts[0] == L("Jobs") && parts[1] == L("Org") && !jobs.contains(parts[3]))
            jobs << parts[3];
        if (parts.size() > 4 && parts[0] == L("Jobs") && parts[1] == L("Layout"))
            layout = parts[3];
    }
    // The cases below index both jobs, so a wrong count has to stop the test here.
    ASSERT_EQ(jobs.size(), 2);
    ASSERT_FALSE(layout.isEmpty());
    const QString jobFile = L("Jobs/Org/Cl/") + jobs[0] + L("/JobDir.properties");

    // A job of the installation that no archive holds, and a second archive of two layouts.
    const QString keep = newJob(L("keep.ps"));
    const QStringList two = layoutOfJobs(1);
    const QStringList other = {newJob(L("other.ps"))};
    // Has to be read now, because the backup below removes the job.
    const QString otherLayout = layoutOf(other[0]);
    i_presenter->addAnswers({0});
    bool ok = false;
    const QString twoLayouts = backup({two[0], other[0]}, L("Two.qnaj3"), false, true, &ok);
    ASSERT_TRUE(ok);
    i_presenter->clear();
    const QString keepLayout = layoutOf(keep);
    store().disposeDirs();

    const auto layoutDoc = [&](const QString& tree, const QString& key,
                               const std::function<void(QList<rip::PositionJob>&)>& change, bool oldVersion) {
        // The document is opened directly in the unpacked tree, so the installation's store takes
        // no part in the change.
        const QString folder = tree + L("/Jobs/Layout/Cl/") + key;
        rip::LayoutDir dir(folder, 0);
        const std::shared_ptr<rip::XmlLayout> doc = dir.getLayoutParam();
        ASSERT_TRUE(doc);
        change(doc->getPositions());
        ASSERT_TRUE(dir.saveLayoutParam());
        dir.disposeAll();
        // Saving can leave a copy of the former document, which would otherwise travel into the
        // archive next to the changed one.
        QFile::remove(folder + L("/LayoutParam.xml.bak"));
        // The print document's version is what makes the layout an old one; it is written anew
        // from defaults with 1.10.
        if (oldVersion) {
            rip::XmlPrint print;
            print.setDefaults();
            print.set_VERSION(L("1.10"));
            ASSERT_TRUE(print.saveProperty(folder + L("/PrintParam.xml")));
            QFile::remove(folder + L("/PrintParam.xml.bak"));
        }
    };
    const auto placing = [&](const QString& name, const QString& placed, bool oldVersion) {
        return rewrite(archive, name, [&](const QString& tree) {
            layoutDoc(tree, layout, [&](QList<rip::PositionJob>& positions) {
                // A copy of an existing position keeps its other values valid, so the job it names
                // is the one thing wrong. A layout of two jobs then has three positions: passing
                // jobs[1] places that job twice.
                rip::PositionJob extra = positions.first();
                extra.setSubDir(placed);
                positions.append(extra);
            }, oldVersion);
        });
    };
    const qint64 keepBytes = i_env->queryDiskKeepByte();
    // Reports one mount point for each path, so the job root and the Tmp folder count as the same
    // drive. The total lies 1 TiB above the free figure and thus stays larger than it.
    const auto freeBytes = [](qint64 free) {
        rip::DiskStatControler::setFigureSource([free](const QString&, rip::DiskStatControler::Figures& f) {
            f.mountPoint = L("/");
            f.free = free;
            f.total = free + (qint64(1) << 40);
            return true;
        });
    };

    struct Case
    {
        const char* name;
        std::function<QString()> make;
        const char* message;   // the warning of the cause, shown once
        bool fails;            // the run ends as failed
        int restored;          // jobs that come back whole
        qint64 free = -1;      // the drives' free bytes beyond the space to keep (-1: as they are)
    };
    const qint64 bomb = qint64(64) << 20;
    // The outcome depends on how far an archive gets. Those refused for space, at the examination
    // or while unpacking are skipped and the run ends as successful; those whose job or layout
    // proves wrong after unpacking make it end as failed. The archives are made by functions, so
    // each is built only when its turn comes.
    const Case cases[] = {
        {"a bomb that does not fit twice", [&] {
             const QString a = i_root + L("/archives/Bomb.qnaj3");
             QFile::copy(archive, a);
             appendZeros(a, L("Jobs/Org/Cl/") + jobs[0] + L("/zeros.dat"), bomb);
             return a; }, RestoreProcessor::KEY_CAPACITY, false, 0, bomb},
        // Unpacked beside the jobs on one drive, the archive takes its size twice.
        {"a bomb that fits once but not twice", [&] {
             // The free space beyond the reserve is 64 + 32 = 96 MiB: more than the 64 MiB of
             // zeros, less than the 128 MiB needed for the unpacked copy and the job folder
             // together.
             const QString a = i_root + L("/archives/Bomb2.qnaj3");
             QFile::copy(archive, a);
             appendZeros(a, L("Jobs/Org/Cl/") + jobs[0] + L("/zeros.dat"), bomb);
             return a; }, RestoreProcessor::KEY_CAPACITY, false, 0, bomb + bomb / 2},
        {"an entry longer than it declares", [&] {
             // Declaring 100 bytes lets the entry pass a check of the declared sizes; the 10 MiB
             // come to light while it is unpacked, hence the message of the extraction.
             const QString a = i_root + L("/archives/Lie.qnaj3");
             QFile::copy(archive, a);
             appendSizeLie(a, L("Jobs/Org/Cl/") + jobs[0] + L("/lie.dat"), 100);
             return a; }, RestoreProcessor::KEY_EXTRACT, false, 0},
        {"a duplicated attribute file", [&] {
             const QString a = i_root + L("/archives/Twice.qnaj3");
             QFile::copy(archive, a);
             // The archive now holds two entries of the same name with different content, and
             // which one wins would depend on the reader.
             appendEntry(a, jobFile, "_VERSION=2.00\nInputFile=other.ps\nLayoutDir=" + layout.toLatin1() + "\n", false);
             return a; }, RestoreProcessor::KEY_EXAMINE, false, 0},
        {"an aliased attribute file", [&] {
             const QString a = i_root + L("/archives/Alias.qnaj3");
             QFile::copy(archive, a);
             // Without the doubled slash and the "." step this is the path of the first job's own
             // attribute file, so comparing the names as written would not find the clash.
             appendEntry(a, L("Jobs//Org/./Cl/") + jobs[0] + L("/JobDir.properties"), "_VERSION=2.00\n", false);
             return a; }, RestoreProcessor::KEY_EXAMINE, false, 0},
        {"an input file outside its folder", [&] {
             return rewrite(archive, L("Input.qnaj3"), [&](const QString& tree) {
                 setKey(tree + L("/Jobs/Org/Cl/") + jobs[0], L("JobDir.properties"), L(rip::PropJobDir::INPUT_FILE),
                        L("../../../keep.txt"));
             }); }, RestoreProcessor::KEY_JOB, true, 0},
        {"a layout placing a job of the installation", [&] { return placing(L("Foreign.qnaj3"), keep, false); },
         RestoreProcessor::KEY_JOB, true, 0},
        {"a layout placing its job twice", [&] { return placing(L("Repeat.qnaj3"), jobs[1], false); },
         RestoreProcessor::KEY_JOB, true, 0},
        {"a layout placing a job that does not exist",
         [&] { return placing(L("Missing.qnaj3"), L("20000101_000000_000"), false); }, RestoreProcessor::KEY_JOB, true, 0},
        {"an old layout placing a job of the installation", [&] { return placing(L("OldForeign.qnaj3"), keep, true); },
         RestoreProcessor::KEY_JOB, true, 0},
        {"an old layout placing its job twice", [&] { return placing(L("OldRepeat.qnaj3"), jobs[1], true); },
         RestoreProcessor::KEY_JOB, true, 0},
        {"an old layout placing a job that does not exist",
         [&] { return placing(L("OldMissing.qnaj3"), L("20000101_000000_000"), true); }, RestoreProcessor::KEY_JOB, true, 0},
        {"two layouts, one placing a job of the installation", [&] {
             // Just the second layout gets the extra position. The untouched one still comes back
             // with its single job although the run ends as failed.
             return rewrite(twoLayouts, L("TwoForeign.qnaj3"), [&](const QString& tree) {
                 layoutDoc(tree, otherLayout, [&](QList<rip::PositionJob>& p) {
                     rip::PositionJob extra = p.first();
                     extra.setSubDir(keep);
                     p.append(extra);
                 }, true);
             }); }, RestoreProcessor::KEY_JOB, true, 1},
        {"a full disk", [&] { return archive; }, RestoreProcessor::KEY_CAPACITY, false, 0, 0},
    };
    const QString jobRoot = i_env->getJobRootDirectory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString hostile = c.make();
        // The helpers' fatal failures end only the helpers, so a badly made archive has to be
        // caught here before it is judged.
        ASSERT_FALSE(HasFatalFailure());
        // Taken once the archive is finished and before the restore, so that the comparison covers
        // the restore alone.
        const QMap<QString, QByteArray> before = contentsBelow(jobRoot);
        const int count = store().getJobCount();
        win.clear();
        tabler->added.clear();
        // With -1 the real drive figures stay in use; 0 leaves exactly the reserve and nothing for
        // the archive.
        if (c.free >= 0)
            freeBytes(keepBytes + c.free);
        const bool result = restore({hostile});
        // Reset at once, so that the artificial figures cannot reach the next case.
        rip::DiskStatControler::setFigureSource({});

        EXPECT_EQ(result, !c.fails) << win.warnings().join(L("\n")).toStdString();
        EXPECT_TRUE(win.shown(c.fails ? RestoreProcessor::KEY_FAILED : RestoreProcessor::KEY_SUCCESS,
                              c.fails ? RecordingWindow::Warning : RecordingWindow::Info));
        EXPECT_TRUE(win.shown(c.message, RecordingWindow::Warning)) << win.warnings().join(L("\n")).toStdString();
        // One message per cause: no warning twice.
        const QStringList warnings = win.warnings();
        // A set drops repeated texts, so equal sizes mean that no warning or advice was shown
        // twice.
        EXPECT_EQ(QSet<QString>(warnings.begin(), warnings.end()).size(), warnings.size())
            << warnings.join(L("\n")).toStdString();
        ASSERT_EQ(tabler->added.size(), c.restored);
        EXPECT_EQ(store().getJobCount(), count + c.restored);

        // The job root as it was, but for the folders of the jobs restored whole.
        QMap<QString, QByteArray> after = contentsBelow(jobRoot);
        for (const QString& key : std::as_const(tabler->added)) {
            const QString lay = layoutOf(key);
            // keys() returns a list of its own, so entries can be removed from the map during the
            // loop.
            for (const QString& path : after.keys()) {
                // The slashes on both sides make the key match a whole folder name and not part of
                // a longer one.
                if (path.contains(L("/") + key + L("/")) || path.contains(L("/") + lay + L("/")))
                    after.remove(path);
            }
        }
        // Equal key lists show that no file was added or lost; the loop after it shows that none
        // was rewritten.
        EXPECT_EQ(after.keys(), before.keys());
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_TRUE(tmpLeftovers().isEmpty()) << tmpLeftovers().join(L(", ")).toStdString();
        EXPECT_FALSE(store().getJobKeySet().contains(L("20000101_000000_000")));

        // Jobs that came back are removed after the comparison, so that each case starts from the
        // same installation.
        for (const QString& key : std::as_const(tabler->added))
            EXPECT_TRUE(store().removeJob(key));
        store().disposeDirs();
    }
    // The installation's job keeps its layout, and a name that is no job never becomes one.
    EXPECT_EQ(layoutOf(keep), keepLayout);
    const int count = store().getJobCount();
    // The call is made for its side effect: asking for an unknown key must not register it as a
    // job.
    store().getJobDir(L("20000101_000000_000"));
    EXPECT_EQ(store().getJobCount(), count);
    EXPECT_FALSE(store().getJobKeySet().contains(L("20000101_000000_000")));
}
