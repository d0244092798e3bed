/*
 * Checks how text property documents are made, loaded, upgraded and saved, working on real files.
 * A document does its loading, its upgrade and its filling in of defaults while it is constructed,
 * so the tests put a small file in a folder, construct the document on that folder, and then
 * compare its keys, the bytes on disk and the messages recorded. The version instance and the
 * message presenter are reached through static calls and outlive a single test, so SetUp puts them
 * in a known state and TearDown lets go of them. The last tests turn to the XML documents that a
 * print condition creates, keeps in memory and reloads.
 */
#include "JobDocsTestSupport.h"

#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/PropBackupJob.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/PropSpotInput.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <functional>

using rip::PropBackupJob;
using rip::PropCondition;
using rip::PropJobDir;
using rip::PropSpotInput;

namespace {

// The documents declare their keys and file names as plain char constants while their getters take
// QString. The text is read as Latin-1, so it suits ASCII names only.
QString L(const char* s) { return QString::fromLatin1(s); }

// The environment's job root and current model, this program's version, and the operator's
// messages recorded.
class TextDocumentsTest : public jobdocs::JobDocsTest {
protected:
    // The base fixture has to run first, because the next lines already use its environment and
    // its path(). The three model codes differ from one another, so a default that lands under the
    // wrong key shows up in the test.
    void SetUp() override
    {
        JobDocsTest::SetUp();
        i_env->setJobRootDirectory(path("Jobs"));
        i_env->changeModel(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("Roll"),
                           QStringLiteral("Roll"));
        // Disposing first makes getInstance() start afresh, so no version left by an earlier test
        // is seen. The two versions differ, 1.32 and 1.32.4, which lets the marker tests tell
        // which one ends up in which key.
        rip::PropVersion::disposeInstance();
        rip::PropVersion::getInstance().setAppVersion(QStringLiteral("1.32"));
        rip::PropVersion::getInstance().set(L(rip::PropVersion::INSTALLED_VERSION), QStringLiteral("1.32.4"));
        rip::MsgIssue::setPresenter(i_msg);
        job = path("Jobs/Org/Cl/20260101_120000_000");
        ASSERT_TRUE(QDir().mkpath(job));
    }

    // The presenter and the version instance are static state, so they are released here, before
    // the base fixture goes. Otherwise the next test in the same process would start with this
    // test's versions and message list.
    void TearDown() override
    {
        rip::MsgIssue::setPresenter(nullptr);
        rip::PropVersion::disposeInstance();
        JobDocsTest::TearDown();
    }

    // Writes a text document of the folder with the header and the lines given.
    void writeProps(const QString& folder, const char* file, const QByteArray& lines)
    {
        // A fatal assertion leaves only the function it stands in. When the write fails the test
        // is marked as failed, yet its body goes on after the call. The header line differs from
        // the ones the documents write themselves, so a file that was saved again can be told from
        // an untouched one.
        ASSERT_TRUE(write(folder + QLatin1Char('/') + L(file), "#header\n" + lines));
    }

    // Looks at everything recorded since the last clear(), so a test that loops over cases must
    // clear the messages before each construction, or a warning of one case would count for the
    // next. Messages of other kinds are ignored.
    bool warned() const
    {
        for (const auto& m : i_msg->messages())
            if (m.kind == rip::MsgKind::Warning) return true;
        return false;
    }

    // GoogleTest builds a new fixture object for each test, so the recorder starts empty each
    // time. It is shared because the presenter slot is handed the same object that the tests read.
    std::shared_ptr<rip::ScriptedMsgPresenter> i_msg = std::make_shared<rip::ScriptedMsgPresenter>();
    QString job;
};

} // namespace

TEST_F(TextDocumentsTest, MissingFilesGiveTheDefaultsAndOnlySomeAreWritten)
{
    // The factory hides the differing constructors: a condition needs a printer number besides its
    // folder, the other three only the folder.
    struct Doc {
        const char* file;
        const char* header;
        bool written;
        std::function<std::unique_ptr<rip::AbTextProperty>(const QString&)> make;
    };
    const Doc docs[] = {
        {"JobDir.properties", "Job directory attribute", false,
         [](const QString& f) { return std::make_unique<PropJobDir>(f); }},
        {"BakupJob.properties", "Backup job attribute", true,
         [](const QString& f) { return std::make_unique<PropBackupJob>(f); }},
        {"SpotInput.properties", "Spot input color", true,
         [](const QString& f) { return std::make_unique<PropSpotInput>(f); }},
        {"Condition.properties", "Condition setting", false,
         [](const QString& f) { return std::make_unique<PropCondition>(jobdocs::ROLL, f); }},
    };
    for (const Doc& d : docs) {
        // Each document gets a folder of its own, so a file written by one row cannot be found by
        // another.
        const QString folder = path(QStringLiteral("new_") + L(d.file));
        ASSERT_TRUE(QDir().mkpath(folder));
        const std::unique_ptr<rip::AbTextProperty> doc = d.make(folder);
        EXPECT_EQ(doc->getPath(), folder + QLatin1Char('/') + L(d.file));
        EXPECT_EQ(doc->getHeader(), L(d.header));
        // The version is in memory even for the two kinds that are not written. A missing file
        // therefore counts as a current document and not as an old one to upgrade.
        EXPECT_EQ(doc->getString(L(rip::AbTextProperty::VERSION)), QStringLiteral("2.00")) << d.file;
        EXPECT_EQ(QFile::exists(doc->getPath()), d.written) << d.file;
        if (d.written) {
            EXPECT_TRUE(read(doc->getPath()).startsWith("#" + QByteArray(d.header) + "\n")) << d.file;
        }
    }
    EXPECT_FALSE(warned());
}

TEST_F(TextDocumentsTest, JobDirDefaultsComeFromTheEnvironment)
{
    PropJobDir dir(job);
    EXPECT_EQ(dir.getInteger(L(PropJobDir::PRINTER_NO)), 1);
    EXPECT_EQ(dir.getString(L(PropJobDir::MODEL_CODE)), QStringLiteral("0102"));
    EXPECT_EQ(dir.getString(L(PropJobDir::MODEL_SUB_CODE)), QStringLiteral("01"));
    EXPECT_EQ(dir.getString(L(PropJobDir::MODEL_INNER_CODE)), QStringLiteral("07"));
    // A null QString compares equal to an empty one, so this loop accepts both a key stored as
    // empty and a key that is absent. The old input path is checked with containsKey() instead,
    // since it must not exist at all.
    for (const char* key : {PropJobDir::INPUT_DIR, PropJobDir::INPUT_FILE, PropJobDir::LAYOUT_DIR, PropJobDir::THROUGH_HOT_DIR})
        EXPECT_EQ(dir.getString(L(key)), QStringLiteral("")) << key;
    EXPECT_FALSE(dir.getBoolean(L(PropJobDir::THROUGH_HOT)));
    EXPECT_FALSE(dir.getBoolean(L(PropJobDir::THROUGH_PRINTER_DRIVER)));
    EXPECT_FALSE(dir.containsKey(L(PropJobDir::INPUT_PATH)));

    // Saved and read back, a stored key is kept and a missing one is not made up.
    dir.set(L(PropJobDir::PRINTER_NO), qint32(3));
    dir.set(L(PropJobDir::INPUT_FILE), QStringLiteral("poster.pdf"));
    ASSERT_TRUE(dir.saveProperty());
    // A second object on the same folder has nothing but the file to go by, so the values it shows
    // really were saved.
    PropJobDir again(job);
    EXPECT_EQ(again.getInteger(L(PropJobDir::PRINTER_NO)), 3);
    EXPECT_EQ(again.getString(L(PropJobDir::INPUT_FILE)), QStringLiteral("poster.pdf"));
}

TEST_F(TextDocumentsTest, JobDirUpgradeSplitsTheOldInputPath)
{
    // One old InputPath and the folder and file name it must be split into. An empty folder stands
    // for the job folder itself: job + "/poster.ps" gives "" and "poster.ps", while a file
    // elsewhere keeps its full folder, as "Share/in" and "banner.eps" do below path().
    struct Case {
        QString inputPath;
        QString dir;
        QString file;
    };
    const QString outside = path("Share/in");
    const Case cases[] = {
        {job + QStringLiteral("/poster.ps"), QStringLiteral(""), QStringLiteral("poster.ps")},
        // Beside the job root in another letter case, or in a folder whose name begins with the
        // root's: neither lies under it.
        {job.toUpper() + QStringLiteral("/Poster.PS"), job.toUpper(), QStringLiteral("Poster.PS")},
        {i_env->getJobRootDirectory() + QStringLiteral("2/in/flyer.ps"), i_env->getJobRootDirectory() + QStringLiteral("2/in"),
         QStringLiteral("flyer.ps")},
        {outside + QStringLiteral("/banner.eps"), outside, QStringLiteral("banner.eps")},
    };
    for (const Case& c : cases) {
        // Version 1.00 is what starts the upgrade. Each pass overwrites the file that the pass
        // before left upgraded to 2.00; without that the old key would be gone and nothing would
        // be split. PrinterNo=2 differs from the default 1, so it proves that stored values
        // survive.
        writeProps(job, PropJobDir::MY_FILE_NAME,
                   "_VERSION=1.00\nInputPath=" + c.inputPath.toLatin1() + "\nPrinterNo=2\n");
        PropJobDir dir(job);
        EXPECT_EQ(dir.getString(L(PropJobDir::INPUT_DIR)), c.dir) << c.inputPath.toStdString();
        EXPECT_EQ(dir.getString(L(PropJobDir::INPUT_FILE)), c.file) << c.inputPath.toStdString();
        EXPECT_FALSE(dir.containsKey(L(PropJobDir::INPUT_PATH)));
        EXPECT_EQ(dir.getInteger(L(PropJobDir::PRINTER_NO)), 2);
        EXPECT_EQ(dir.getString(L(PropJobDir::MODEL_CODE)), QStringLiteral("0102")) << "missing keys filled";
        EXPECT_TRUE(read(dir.getPath()).contains("_VERSION=2.00")) << "saved after the upgrade";
    }
    EXPECT_FALSE(warned());
}

TEST_F(TextDocumentsTest, JobDirNamesThatBecomePathsAreChecked)
{
    // One line of the file, the key it sets and whether the value may be used. File and layout
    // names must be a single path component; the input folder must be empty or absolute, without a
    // step upwards.
    struct Case {
        QByteArray line;
        const char* key;
        bool accepted;
    };
    const QByteArray abs = path("Share/in").toLatin1();
    const Case cases[] = {
        {"InputFile=poster.pdf", PropJobDir::INPUT_FILE, true},
        {"InputFile=../poster.pdf", PropJobDir::INPUT_FILE, false},
        {"InputFile=sub/poster.pdf", PropJobDir::INPUT_FILE, false},
        {"InputFile=sub\\\\poster.pdf", PropJobDir::INPUT_FILE, false},
        {"InputFile=post\\u0000er.pdf", PropJobDir::INPUT_FILE, false},
        {"LayoutDir=20260101_120000_001", PropJobDir::LAYOUT_DIR, true},
        {"LayoutDir=..", PropJobDir::LAYOUT_DIR, false},
        {"InputDir=", PropJobDir::INPUT_DIR, true},
        {"InputDir=" + abs, PropJobDir::INPUT_DIR, true},
        {"InputDir=Share/in", PropJobDir::INPUT_DIR, false},
        {"InputDir=" + abs + "/../../etc", PropJobDir::INPUT_DIR, false},
        {"InputDir=" + abs + "\\u0000x", PropJobDir::INPUT_DIR, false},
    };
    for (const Case& c : cases) {
        i_msg->clear();
        // The version is already the current one, so no upgrade rewrites the file, and the bytes
        // can be compared with what was written.
        const QByteArray content = "_VERSION=2.00\nPrinterNo=4\n" + c.line + "\n";
        writeProps(job, PropJobDir::MY_FILE_NAME, content);
        // A backup left over from an earlier pass is removed, so each case starts with nothing but
        // the file just written.
        QFile::remove(job + QStringLiteral("/JobDir.properties.bak"));
        PropJobDir dir(job);
        const QString value = dir.getString(L(c.key));
        if (c.accepted) {
            EXPECT_FALSE(warned()) << c.line.constData();
            // An accepted value may be empty only where the line itself ends with "=", as
            // "InputDir=" does. For any other accepted line an empty answer means the value was
            // dropped without a warning.
            EXPECT_FALSE(value.isEmpty() && !c.line.endsWith("=")) << c.line.constData();
        } else {
            EXPECT_TRUE(warned()) << c.line.constData();
            EXPECT_EQ(value, QStringLiteral("")) << c.line.constData();
            EXPECT_EQ(dir.getInteger(L(PropJobDir::PRINTER_NO)), 4) << "the rest of the file is kept";
            // Only the value in memory is refused. The header would read "Job directory attribute"
            // if the document had been saved, so this comparison catches a rewrite as well as a
            // changed line.
            EXPECT_EQ(read(dir.getPath()), "#header\n" + content) << "the file is left as it is";
        }
    }
}

TEST_F(TextDocumentsTest, JobDirOldInputPathThatLeavesTheFolderIsRefused)
{
    // The path is relative and climbs through "..", so it fails before the upgrade can split it.
    // The old key is dropped all the same.
    writeProps(job, PropJobDir::MY_FILE_NAME, "_VERSION=1.00\nInputPath=Share/../in/poster.ps\n");
    PropJobDir dir(job);
    EXPECT_TRUE(warned());
    EXPECT_FALSE(dir.containsKey(L(PropJobDir::INPUT_PATH)));
    // isNull() is stricter than a comparison with "": it tells a key that was never set from one
    // set to empty, which for this key would mean the job folder.
    EXPECT_TRUE(dir.getString(L(PropJobDir::INPUT_DIR)).isNull()) << "nothing was derived from it";
}

TEST_F(TextDocumentsTest, SpotTableKeysAndCount)
{
    PropSpotInput spots(job);
    EXPECT_EQ(read(spots.getPath()), "#Spot input color\n_VERSION=2.00\n");
    // The count is the number of entries, not of colours: one for the version alone, and three
    // once two spots are added. Code that wants the number of spots has to allow for that.
    EXPECT_EQ(spots.getSpotCount(), 1) << "the version entry counts";
    spots.setSpot(3, QStringLiteral("PANTONE 185 C"));
    // Spot numbers are padded to four digits but not cut to four: 3 becomes "0003" and 12345 stays
    // "12345". The numbers may have gaps, and asking for an unused one, such as 4, answers a null
    // string.
    spots.setSpot(12345, QStringLiteral("Cut"));
    EXPECT_EQ(PropSpotInput::getSpotKey(1), QStringLiteral("0001"));
    EXPECT_TRUE(spots.containsKey(QStringLiteral("0003")));
    EXPECT_TRUE(spots.containsKey(QStringLiteral("12345")));
    EXPECT_EQ(spots.getSpotCount(), 3);
    EXPECT_TRUE(spots.getSpot(4).isNull());
    ASSERT_TRUE(spots.saveProperty());

    PropSpotInput again(job);
    EXPECT_EQ(again.getSpot(3), QStringLiteral("PANTONE 185 C"));
    EXPECT_EQ(again.getSpot(12345), QStringLiteral("Cut"));
    EXPECT_EQ(again.getSpotCount(), 3);
}

TEST_F(TextDocumentsTest, BackupMarkerDecidesWhetherAnArchiveIsRestorable)
{
    // Readable and restorable are separate answers. A marker from a newer program is read without
    // trouble and still refused, while an unreadable one is never restorable.
    struct Case {
        const char* name;
        std::optional<QByteArray> content;   // none: no marker
        bool readable;
        bool restorable;
    };
    // The version is compared as a decimal number, not part by part: 1.4 is greater than 1.32 and
    // so is newer, although 4 is less than 32. Equal versions are restorable. In the last row a
    // single bad escape, with two hex digits instead of four, spoils the whole file, including the
    // good lines before it.
    const Case cases[] = {
        {"no marker", std::nullopt, true, true},
        {"older program", "_VERSION=2.00\nRestorableTovraVersion=1.2\nRestorableProductVersion=v1.20\n", true, true},
        {"same program", "_VERSION=2.00\nRestorableTovraVersion=1.32\nRestorableProductVersion=v1.32\n", true, true},
        {"newer program", "_VERSION=2.00\nRestorableTovraVersion=1.4\nRestorableProductVersion=v1.40\n", true, false},
        {"no version", "RestorableTovraVersion=1.2\n", false, false},
        {"version not a number", "_VERSION=2.00\nRestorableTovraVersion=new\n", false, false},
        {"broken escape", "_VERSION=2.00\nRestorableTovraVersion=1.2\nX=\\u12\n", false, false},
    };
    for (const Case& c : cases) {
        // The difference of the two addresses is the row's index, giving archive_0, archive_1 and
        // so on. It works because the loop takes the rows by reference; a copy would not lie
        // inside the array.
        const QString folder = path(QStringLiteral("archive_") + QString::number(&c - cases));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.content) writeProps(folder, PropBackupJob::MY_FILE_NAME, *c.content);
        i_msg->clear();
        // With no file in the folder the constructor makes a new marker carrying this program's
        // own version, which is why the row without a marker counts as readable and restorable.
        PropBackupJob marker(folder);
        EXPECT_EQ(marker.isReadable(), c.readable) << c.name;
        EXPECT_EQ(marker.isRestorable(), c.restorable) << c.name;
        if (!c.readable) {
            // It claims no version at all, in particular not this program's.
            EXPECT_FALSE(marker.containsKey(L(PropBackupJob::RESTORABLE_TOVRA_VERSION))) << c.name;
            EXPECT_TRUE(warned()) << c.name;
        }
    }
}

TEST_F(TextDocumentsTest, NewBackupMarkerCarriesThisProgramsVersions)
{
    PropBackupJob marker(path("Tmp"));
    // The number comes from the application version and the text from the installed version with a
    // "v" put in front. The comparison allows for float rounding, as 1.32 has no exact binary
    // form.
    EXPECT_FLOAT_EQ(marker.getFloat(L(PropBackupJob::RESTORABLE_TOVRA_VERSION)), 1.32f);
    EXPECT_EQ(marker.getString(L(PropBackupJob::RESTORABLE_PRODUCT_VERSION)), QStringLiteral("v1.32.4"));
    const QByteArray text = read(marker.getPath());
    // The line end is part of the search, so a value with rounding digits after 1.32 would not
    // match.
    EXPECT_TRUE(text.contains("RestorableTovraVersion=1.32\n")) << text.constData();
    EXPECT_TRUE(text.contains("RestorableProductVersion=v1.32.4\n"));
    // The restore reads it back as a readable marker of this very version.
    PropBackupJob again(path("Tmp"));
    EXPECT_TRUE(again.isRestorable());
}

TEST_F(TextDocumentsTest, ConditionDefaultsAndRemovableFlag)
{
    struct Case {
        std::optional<bool> removable;   // none: the two-argument constructor
        bool expected;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
        // QString::number turns the flag into 1 or 0, so the folders are Roll_1, Roll_0 and
        // Roll_default, and the condition's name, taken from the folder, differs in each case.
        const QString folder = path(QStringLiteral("Cnd/Roll_") + (c.removable ? QString::number(*c.removable) : "default"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto cnd = c.removable ? std::make_unique<PropCondition>(jobdocs::ROLL, folder, *c.removable)
                                     : std::make_unique<PropCondition>(jobdocs::ROLL, folder);
        EXPECT_EQ(cnd->getBoolean(L(PropCondition::REMOVABLE)), c.expected);
        EXPECT_FALSE(cnd->getBoolean(L(PropCondition::B_HOT_FOLDER)));
        EXPECT_EQ(cnd->getInteger(L(PropCondition::I_PORT_NO)), 0);
        EXPECT_EQ(cnd->getDir(), folder);
        EXPECT_EQ(cnd->getName(), QFileInfo(folder).fileName());
    }

    // A stored flag is not overwritten by the constructor's argument.
    const QString folder = path("Cnd/Stored");
    // The stored values all differ from what the constructor would give: hot folder on, port 7,
    // and a removable flag opposite to the argument passed below.
    writeProps(folder, PropCondition::MY_FILE_NAME, "_VERSION=2.00\nHotFolder=true\nPortNo=7\nRemovable=false\n");
    PropCondition stored(jobdocs::ROLL, folder, true);
    EXPECT_FALSE(stored.getBoolean(L(PropCondition::REMOVABLE)));
    EXPECT_TRUE(stored.getBoolean(L(PropCondition::B_HOT_FOLDER)));
    EXPECT_EQ(stored.getInteger(L(PropCondition::I_PORT_NO)), 7);

    PropCondition target(jobdocs::ROLL, path("Cnd/Other"));
    // The copy carries the folder along with the values. Afterwards the target names the source's
    // folder and no longer the one it was constructed with, so it must not be taken for a separate
    // condition on disk.
    stored.copy(&target);
    EXPECT_EQ(target.getDir(), folder);
    EXPECT_EQ(target.getInteger(L(PropCondition::I_PORT_NO)), 7);
}

TEST_F(TextDocumentsTest, ConditionDocumentsAreLoadedOnceAndMadeWhenMissing)
{
    const QString folder = path("Cnd/Roll_A");
    ASSERT_TRUE(QDir().mkpath(folder));
    PropCondition cnd(jobdocs::ROLL, folder);

    // A missing spool document is made with its defaults and saved at once.
    const std::shared_ptr<rip::XmlSpool> spool = cnd.getSpoolInfo();
    ASSERT_TRUE(spool);
    EXPECT_EQ(spool->getPreviewFileBaseName(), QStringLiteral("Preview"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/SpoolInfo.xml")));
    // Comparing the pointers shows that the second call hands out the same object, so changes made
    // through one holder are seen by the others.
    EXPECT_EQ(cnd.getSpoolInfo(), spool);

    // A missing edit document stays absent.
    EXPECT_FALSE(cnd.getEditParam());

    // Saved, loaded once, kept until disposed of.
    auto print = std::make_shared<rip::XmlPrint>();
    print->setPrinter(jobdocs::ROLL);
    print->setDefaults();
    print->setPass(8);
    ASSERT_TRUE(cnd.savePrintParam(print));
    // Dropping the held document forces the next get to read the file. From here on "print" and
    // "first" are separate objects.
    cnd.disposePrintParam();
    const std::shared_ptr<rip::XmlPrint> first = cnd.getPrintParam();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPass(), 8);
    EXPECT_EQ(first->getPrinterNo(), jobdocs::ROLL);
    // The file is changed behind the condition's back, through the document's own save. The
    // condition goes on answering its loaded object with 8 passes, and shows 16 only after
    // disposeParams() has let go of it.
    print->setPass(16);
    ASSERT_TRUE(print->saveProperty(folder + QStringLiteral("/PrintParam.xml")));
    EXPECT_EQ(cnd.getPrintParam(), first) << "not read again";
    cnd.disposeParams();
    ASSERT_TRUE(cnd.getPrintParam());
    EXPECT_EQ(cnd.getPrintParam()->getPass(), 16);
}

TEST_F(TextDocumentsTest, ConditionAreaDocumentIsTheKindOfThePrintersModel)
{
    // The preset has to exist before the flatbed condition creates its area document, because the
    // default area name is expected to lead to a real preset at the end of the test.
    addPreset(QStringLiteral("Standard"), 0, 0, 600, 400);

    PropCondition roll(jobdocs::ROLL, path("Cnd/Roll"));
    PropCondition flat(jobdocs::FLAT, path("Cnd/Flat"));
    // No model belongs to printer number 9, so no kind of area can be chosen and the result is
    // null; callers have to check for that.
    PropCondition unknown(9, path("Cnd/Unknown"));
    EXPECT_TRUE(std::dynamic_pointer_cast<rip::XmlAreaV>(roll.createAreaParam()));
    const auto flatArea = std::dynamic_pointer_cast<rip::XmlAreaF>(flat.createAreaParam());
    ASSERT_TRUE(flatArea);
    EXPECT_EQ(flatArea->getPrintAreaName(), QStringLiteral("Standard"));
    EXPECT_FALSE(unknown.createAreaParam());

    // Saved and loaded as the same kind, bound to the condition's printer.
    ASSERT_TRUE(flat.saveAreaParam());
    flat.disposeAreaParam();
    const auto loaded = std::dynamic_pointer_cast<rip::XmlAreaF>(flat.getAreaParam());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getPrinterNo(), jobdocs::FLAT);
    EXPECT_TRUE(loaded->isExistPrintAreaFile());
}
