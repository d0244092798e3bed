/*
 * Exercises how versioned text settings files are created, loaded, upgraded, backed up and
 * recovered, through small subclasses working on real files in a temporary folder. The fixture
 * installs a scripted presenter that gives prepared answers and records what was shown, so a test
 * can check both the bytes on disk and the messages for the operator. Folder and presenter are new
 * for each test, while the log folder and the logging settings are shared by the whole suite.
 * Later tests cover the typed accessors, the auto-saving variant, and copying and comparing.
 */
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AbAutoSaveTextProperty.h"
#include "rip/properties/AbTextProperty.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/InternalError.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using rip::AbAutoSaveTextProperty;
using rip::AbTextProperty;
using rip::MsgIssue;
using rip::MsgKind;
using rip::ScriptedMsgPresenter;

namespace {

// A settings file with two keys of its own and a record of its upgrade calls.
class SampleProp : public AbTextProperty {
public:
    // Only the fields that the base class works from are filled in here, so a test can still put a
    // file at the path before it calls init() or loadProperty().
    explicit SampleProp(const QString& path, const QString& version = "2.00")
    {
        i_sPropVersion = version;
        i_sHeader = "Sample setting";
        i_sMyFullPath = path;
    }
    bool init() { return _initProperty(); }

    void _setDefaults() override
    {
        AbTextProperty::_setDefaults();
        // The defaults also run over values already read from an older file. Without the
        // containsKey() guards a stored Level=ALL would turn into INFO during an upgrade.
        if (!containsKey("Level"))
            set("Level", "INFO");
        if (!containsKey("Count"))
            set("Count", 2);
    }
    void _versionChange(const QString& stored, const QString& current) override
    {
        // Noted before the base class acts, one entry per call, so a test can check both the
        // versions and that the upgrade ran exactly once.
        upgrades.append(stored + "->" + current);
        AbTextProperty::_versionChange(stored, current);
    }
    // std::make_unique could not reach the private copy constructor, hence the plain new inside a
    // member.
    std::unique_ptr<AbTextProperty> clone() const override { return std::unique_ptr<AbTextProperty>(new SampleProp(*this)); }

    QStringList upgrades;

private:
    SampleProp(const SampleProp&) = default;
};

// Same keys and behaviour as SampleProp but a different class, which is what equals() and copy()
// are expected to notice.
class OtherProp : public SampleProp {
public:
    using SampleProp::SampleProp;
};

class AutoProp : public AbAutoSaveTextProperty {
public:
    explicit AutoProp(const QString& path)
    {
        i_sPropVersion = "1.00";
        i_sHeader = "Auto setting";
        i_sMyFullPath = path;
    }
    bool init() { return _initProperty(); }
    // Counts attempts, not successes: the counter goes up before the base class writes, so a save
    // that fails is counted too. Overriding this overload hides the other _saveProperty()
    // overloads, and the using-declaration below brings them back.
    bool _saveProperty(const QString& path) override
    {
        ++saves;
        return AbAutoSaveTextProperty::_saveProperty(path);
    }
    using AbTextProperty::_saveProperty;
    int saves = 0;
};

// An auto-saving file with several defaults, as the current choices of the application are.
class AutoDefaultsProp : public AutoProp {
public:
    using AutoProp::AutoProp;
    // Up to six set() calls in a row, each of which would be a change worth saving on its own. The
    // tests expect the whole batch to cost a single save.
    void _setDefaults() override
    {
        AutoProp::_setDefaults();
        for (int i = 0; i < 6; ++i)
            if (!containsKey(QStringLiteral("Key%1").arg(i)))
                set(QStringLiteral("Key%1").arg(i), i);
    }
};

// Builds the expected file content. The separator follows every line, the last one included, and
// comes from the writer's own constant so that the comparison can be made byte for byte.
QByteArray fileLines(std::initializer_list<const char*> ls)
{
    QByteArray out;
    for (const char* l : ls) {
        out += l;
        out += cmn::SortedProperties::LINE_SEPARATOR;
    }
    return out;
}

class TextPropertyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so that the folder is deleted in TearDownTestSuite(), after the
        // overrides that refer to it are gone, and not at some point during program exit.
        c_env = new QTemporaryDir();
        QDir(c_env->path()).mkpath("Log");
        QDir(c_env->path()).mkpath("Localize"); // empty: message keys stay visible in the texts
        rip::FoundationEnv::setEnvLoaded(true);
        rip::FoundationEnv::setAppLogDir(c_env->filePath("Log"));
        rip::FoundationEnv::setLocalizeDir(c_env->filePath("Localize"));
        // Only the application log writes (to a file); the others are switched off.
        rip::FoundationEnv::setLogSettingsOverride([](const QString& name) -> std::optional<rip::LogSettings> {
            rip::LogSettings s;
            s.consoleOutput = false;
            s.fileOutput = name == "PropAppLog";
            s.fileSize = 1 << 20;
            s.fileCount = 1;
            s.level = name == "PropAppLog" ? "ALL" : "OFF";
            s.fileName = name == "PropAppLog" ? "APPLICATION.log" : "";
            return s;
        });
    }
    static void TearDownTestSuite()
    {
        // Reset first: the environment must not point to the log and text folders once they are
        // deleted.
        rip::FoundationEnv::resetOverrides();
        delete c_env;
        c_env = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_presenter = std::make_shared<ScriptedMsgPresenter>();
        // The presenter is set for the whole program, so the former one is kept and put back in
        // TearDown(). Otherwise later tests would go on talking to this one.
        i_old = MsgIssue::setPresenter(i_presenter);
        // The Env folder is not created here. A test that starts without a file therefore also
        // checks that the first save makes the folder.
        i_sPath = i_dir.filePath("Env/Sample.properties");
    }
    void TearDown() override { MsgIssue::setPresenter(i_old); }

    QString bak() const { return i_sPath + ".bak"; }
    // The application log, whatever the rotation names its files.
    QByteArray appLog() const
    {
        // The log folder belongs to the suite, so the result can also hold lines written by
        // earlier tests. Look for text that only the tested case produces.
        QByteArray all;
        const QDir log(c_env->filePath("Log"));
        for (const QString& name : log.entryList({"APPLICATION.log*"}, QDir::Files))
            all += testsupport::readFile(log.filePath(name));
        return all;
    }
    // Texts of the questions (true) or of the plain messages (false), in the order the presenter
    // returns them.
    QStringList texts(bool questions) const
    {
        QStringList out;
        for (const auto& e : questions ? i_presenter->questions() : i_presenter->messages())
            out.append(e.text);
        return out;
    }

    static QTemporaryDir* c_env;
    QTemporaryDir i_dir;
    QString i_sPath;
    std::shared_ptr<ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_old;
};

QTemporaryDir* TextPropertyTest::c_env = nullptr;

TEST_F(TextPropertyTest, MissingFileIsCreatedWithDefaultsAndBackup)
{
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    // Keys are sorted by character code: '_' (0x5F) comes after the capital letters, so _VERSION
    // follows Level. A newly created file gets the current version directly and does not count as
    // an upgrade.
    const QByteArray expected = fileLines({"#Sample setting", "Count=2", "Level=INFO", "_VERSION=2.00"});
    EXPECT_EQ(testsupport::readFile(i_sPath), expected);
    EXPECT_EQ(testsupport::readFile(bak()), expected);
    EXPECT_TRUE(i_presenter->entries().isEmpty());
    EXPECT_TRUE(p.upgrades.isEmpty());
}

TEST_F(TextPropertyTest, SavingTwiceGivesIdenticalBytesAndBackup)
{
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    p.set("X", "caf\u00E9 : one");
    p.set("height", 3);
    ASSERT_TRUE(p.saveProperty());
    // Taken after the first save, to show that a second save of the same values changes no byte; a
    // time stamp in the header, for instance, would break this.
    const QByteArray first = testsupport::readFile(i_sPath);
    ASSERT_TRUE(p.saveProperty());
    EXPECT_EQ(testsupport::readFile(i_sPath), first);
    EXPECT_EQ(testsupport::readFile(bak()), first);
    EXPECT_TRUE(first.contains("X=caf\\u00E9 \\: one"));
    // Lower case sorts after the underscore ('h' is 0x68, '_' is 0x5F), so this key lands behind
    // _VERSION, unlike Count and Level.
    EXPECT_LT(first.indexOf("_VERSION"), first.indexOf("height"));

    SampleProp again(i_sPath);
    ASSERT_TRUE(again.init());
    EXPECT_TRUE(again.equals(&p));
    EXPECT_TRUE(i_presenter->entries().isEmpty());
}

TEST_F(TextPropertyTest, OlderVersionIsUpgradedAndSaved)
{
    // Count is absent and the version is lower than 2.00. The upgrade has to add Count=2, keep
    // Level=ALL, raise _VERSION and write the file together with its backup.
    ASSERT_TRUE(testsupport::writeFile(i_sPath, "Level=ALL\n_VERSION=1.00\n"));
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    EXPECT_EQ(p.upgrades, QStringList({"1.00->2.00"}));
    EXPECT_EQ(p.getString("Level"), "ALL"); // defaults never overwrite a stored value
    EXPECT_EQ(testsupport::readFile(i_sPath), fileLines({"#Sample setting", "Count=2", "Level=ALL", "_VERSION=2.00"}));
    EXPECT_EQ(testsupport::readFile(bak()), testsupport::readFile(i_sPath));
}

// A file written by a newer program is read as it is: no downgrade, no save over it.
TEST_F(TextPropertyTest, NewerVersionIsLoadedWithoutSaving)
{
    // The content has neither the header line nor Count, so any save would show up as changed
    // bytes.
    const QByteArray stored = "Level=FINE\nNewKey=x\n_VERSION=2.10\n";
    ASSERT_TRUE(testsupport::writeFile(i_sPath, stored));
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    EXPECT_TRUE(p.upgrades.isEmpty());
    EXPECT_EQ(testsupport::readFile(i_sPath), stored);
    EXPECT_EQ(p.getString("_VERSION"), "2.10");
    EXPECT_EQ(p.getString("NewKey"), "x");
    EXPECT_TRUE(i_presenter->entries().isEmpty());
    EXPECT_TRUE(appLog().contains("newer"));
    EXPECT_TRUE(appLog().contains("Sample.properties"));
}

TEST_F(TextPropertyTest, DeletedFileIsRestoredFromBackupSilently)
{
    {
        SampleProp p(i_sPath);
        ASSERT_TRUE(p.init());
        p.set("Kept", "yes");
        ASSERT_TRUE(p.saveProperty());
    }
    // Only the main file goes; the backup made by the save above stays and is the sole source of
    // "Kept" for the new object.
    ASSERT_TRUE(QFile::remove(i_sPath));
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    EXPECT_EQ(p.getString("Kept"), "yes");
    EXPECT_TRUE(QFile::exists(i_sPath));
    EXPECT_TRUE(i_presenter->entries().isEmpty());
}

// A load leaves the backup equal to the file it read: a stale backup or none is written anew.
TEST_F(TextPropertyTest, LoadRefreshesABackupThatDiffersOrIsMissing)
{
    {
        SampleProp p(i_sPath);
        ASSERT_TRUE(p.init());
        p.set("Kept", "yes");
        ASSERT_TRUE(p.saveProperty());
    }
    // The first pass plants a backup with the right version but another value, so a check of the
    // version alone would not notice it. The second pass removes the backup that the first one
    // refreshed.
    for (const bool stale : {true, false}) {
        SCOPED_TRACE(stale ? "stale backup" : "no backup");
        if (stale)
            ASSERT_TRUE(testsupport::writeFile(bak(), "Kept=old\n_VERSION=2.00\n"));
        else
            ASSERT_TRUE(QFile::remove(bak()));
        SampleProp p(i_sPath);
        ASSERT_TRUE(p.loadProperty());
        EXPECT_EQ(p.getString("Kept"), "yes");
        EXPECT_EQ(testsupport::readFile(bak()), testsupport::readFile(i_sPath));
    }
}

TEST_F(TextPropertyTest, UnreadableFileWithBackupIsRecovered)
{
    {
        SampleProp p(i_sPath);
        ASSERT_TRUE(p.init());
        p.set("Kept", "yes");
        ASSERT_TRUE(p.saveProperty());
    }
    const QByteArray damaged = "Kept=\\u12";
    ASSERT_TRUE(testsupport::writeFile(i_sPath, damaged));
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    EXPECT_EQ(p.getString("Kept"), "yes");
    EXPECT_TRUE(i_presenter->questions().isEmpty());
    // A usable backup makes the recovery automatic: one note of kind Info, no question, and the
    // damaged bytes are still kept beside the file.
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_EQ(i_presenter->messages().at(0).kind, MsgKind::Info);
    EXPECT_TRUE(texts(false).at(0).contains("IJ1_FLE008_RECOVER"));
    EXPECT_EQ(testsupport::readFile(i_sPath), testsupport::readFile(bak()));
    EXPECT_EQ(testsupport::readFile(i_sPath + ".damaged"), damaged);
}

// Without a usable backup the operator's unreadable file is kept aside before the defaults
// take its place in memory; the file itself is never written by the object that could not
// read it.
TEST_F(TextPropertyTest, UnreadableFileWithoutBackupIsKeptAsideBeforeDefaults)
{
    // Z is no hex digit, so the first line fails. Count=9 would be readable, yet the file is
    // rejected as a whole and the defaults are used.
    const QByteArray damaged = "Level=\\uZZZZ\nCount=9\n_VERSION=2.00\n";
    ASSERT_TRUE(testsupport::writeFile(i_sPath, damaged));
    i_presenter->addAnswers({0, 1}); // retry once, then give up
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());

    // One question per failed read: the first is answered with 0 and leads to a second try, the
    // next with 1 and ends the loop.
    ASSERT_EQ(i_presenter->questions().size(), 2);
    EXPECT_TRUE(texts(true).at(0).contains("EJ1_FLE000_READ"));
    EXPECT_TRUE(texts(true).at(0).contains("CJ0_MSC001_RETRY"));
    const QString kept = i_sPath + ".damaged";
    EXPECT_EQ(testsupport::readFile(kept), damaged);
    const QStringList shown = texts(false);
    // The order matters: first the warning that names the copy, then the note that the defaults
    // are in use.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(i_presenter->messages().at(0).kind, MsgKind::Warning);
    EXPECT_TRUE(shown.at(0).contains(kept));
    EXPECT_TRUE(shown.at(1).contains("IJ1_FLE009_INIT"));
    EXPECT_EQ(p.getString("Level"), "INFO");

    // A save writes nothing over it, nor a backup of it.
    EXPECT_TRUE(p.isUnreadable());
    // The object holds defaults, not the operator's values, so its save must be refused; otherwise
    // both the file and the chance to repair it would be lost.
    EXPECT_FALSE(p.saveProperty());
    EXPECT_EQ(testsupport::readFile(i_sPath), damaged);
    EXPECT_FALSE(QFileInfo::exists(bak()));
    EXPECT_EQ(testsupport::readFile(kept), damaged);

    // A second damaged file does not replace the first copy.
    ASSERT_TRUE(testsupport::writeFile(i_sPath, "x=\\u1"));
    // With a backup present the next init() would restore from it and never reach the case tested
    // here.
    ASSERT_FALSE(QFileInfo::exists(bak()));
    i_presenter->clear();
    SampleProp q(i_sPath);
    ASSERT_TRUE(q.init());
    EXPECT_EQ(testsupport::readFile(kept), damaged);
    // The pattern requires an underscore after "damaged", so the first copy, which ends in plain
    // ".damaged", is not among the names found.
    const QStringList names = QDir(QFileInfo(i_sPath).path()).entryList({"Sample.properties.damaged_*"});
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(testsupport::readFile(QFileInfo(i_sPath).path() + "/" + names.at(0)), QByteArray("x=\\u1"));
}

TEST_F(TextPropertyTest, FileOfAnotherProgramFailsToLoad)
{
    // The line parses, but there is no _VERSION key, and that is what marks the file as not one of
    // ours.
    ASSERT_TRUE(testsupport::writeFile(i_sPath, "Level=ALL\n"));
    SampleProp p(i_sPath);
    EXPECT_FALSE(p.loadProperty());
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_EQ(i_presenter->messages().at(0).kind, MsgKind::Warning);
    EXPECT_TRUE(texts(false).at(0).contains("EJ1_FLE000_READ"));
    EXPECT_TRUE(texts(false).at(0).contains("EJ1_PRP001_OTHER_RIP"));
    EXPECT_EQ(testsupport::readFile(i_sPath), QByteArray("Level=ALL\n")); // left alone
    EXPECT_TRUE(p.isUnreadable());
    EXPECT_FALSE(p.saveProperty());
    EXPECT_EQ(testsupport::readFile(i_sPath), QByteArray("Level=ALL\n")) << "not saved over";
    EXPECT_FALSE(QFileInfo::exists(bak()));
}

TEST_F(TextPropertyTest, LoadOfMissingFileFails)
{
    // loadProperty() only reads. Unlike init() it neither creates the file nor falls back to
    // defaults, so the folder stays as it was.
    SampleProp p(i_sPath);
    EXPECT_FALSE(p.loadProperty());
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_TRUE(texts(false).at(0).contains("EJ1_FLE000_READ"));
    EXPECT_FALSE(QFile::exists(i_sPath));
}

TEST_F(TextPropertyTest, WriteFailureAsksUntilNo)
{
    // A name too long for the file system: every write fails.
    const QString path = i_dir.filePath("Env/" + QString(300, 'n') + ".properties");
    // The folder is made beforehand, so the name of 311 characters is the only reason for the
    // write to fail.
    ASSERT_TRUE(QDir().mkpath(i_dir.filePath("Env")));
    // Answer 0 tries the write again and 1 gives up, which makes two questions and then one
    // closing message.
    i_presenter->addAnswers({0, 1});
    SampleProp p(path);
    p.setDefaults();
    EXPECT_FALSE(p.saveProperty());
    ASSERT_EQ(i_presenter->questions().size(), 2);
    EXPECT_TRUE(texts(true).at(0).contains("EJ1_FLE001_SAVE"));
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_TRUE(texts(false).at(0).contains("EJ1_FLE001_SAVE"));

    // A file that cannot be backed up (the path is a folder) is not written over.
    i_presenter->clear();
    ASSERT_TRUE(QDir().mkpath(i_sPath));
    SampleProp folder(i_sPath);
    folder.setDefaults();
    EXPECT_FALSE(folder.saveProperty());
    EXPECT_TRUE(QFileInfo(i_sPath).isDir());

    SampleProp unset("");
    EXPECT_FALSE(unset.saveProperty());
    cmn::BOOLEAN exists;
    EXPECT_FALSE(unset.isExistProperty(exists));
}

TEST_F(TextPropertyTest, TypedAccessors)
{
    SampleProp p(i_sPath);
    p.set("b1", "TRUE");
    p.set("b2", "yes");
    p.set("i", qint32(-12));
    p.set("l", qint64(1) << 40);
    // A number must parse to its end: "12a" gives 0 and not 12, the same result as an absent key.
    p.set("bad", "12a");
    EXPECT_TRUE(p.getBoolean("b1"));
    EXPECT_FALSE(p.getBoolean("b2"));
    EXPECT_FALSE(p.getBoolean("absent"));
    EXPECT_EQ(p.getInteger("i"), -12);
    // 2 to the power of 40 does not fit into 32 bits, so this fails if the value passes through an
    // int on its way in or out.
    EXPECT_EQ(p.getLong("l"), qint64(1) << 40);
    EXPECT_EQ(p.getInteger("absent"), 0);
    EXPECT_EQ(p.getInteger("bad"), 0);
    EXPECT_EQ(p.getDouble("bad"), 0.0);
    EXPECT_TRUE(p.getDate("bad").isNull());
    EXPECT_TRUE(p.getString("absent").isNull());

    struct Case {
        double value;
        const char* text;
    };
    // From 0.001 up to just below 10000000 the text is plain decimal, beyond that it has an
    // exponent, and one digit always follows the point: 1234567.0 stays plain while 1e7 becomes
    // "1.0E7".
    const Case doubles[] = {{1.0, "1.0"},      {1e7, "1.0E7"},       {0.001, "0.001"},   {1e-4, "1.0E-4"},
                            {-2.5, "-2.5"},    {1234567.0, "1234567.0"}, {0.1, "0.1"},   {123.456, "123.456"},
                            {0.0, "0.0"},      {1.5e300, "1.5E300"}};
    for (const Case& c : doubles) {
        p.set("d", c.value);
        EXPECT_EQ(p.getString("d"), c.text);
        EXPECT_EQ(p.getDouble("d"), c.value);
    }
    // Widened to double, 0.1f would print as 0.10000000149011612, so the text must be made at
    // float precision.
    p.set("f", 0.1f);
    EXPECT_EQ(p.getString("f"), "0.1");
    EXPECT_EQ(p.getFloat("f"), 0.1f);
    p.set("f", 3.4e38f);
    EXPECT_EQ(p.getFloat("f"), 3.4e38f);
    p.set("n", std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(p.getDouble("n")));

    const QDateTime when(QDate(2026, 12, 21), QTime(13, 5, 9, 42));
    // The time carries 42 milliseconds, so a text form that stops at seconds would fail the
    // comparison.
    p.set("t", when);
    EXPECT_EQ(p.getDate("t"), when);
}

TEST_F(TextPropertyTest, AutoSaveWritesOnlyOnChange)
{
    AutoProp p(i_sPath);
    ASSERT_TRUE(p.init());
    // init() has already saved the new file; from here on only the set() calls count.
    p.saves = 0;
    p.set("N", 5);
    EXPECT_EQ(p.saves, 1);
    p.set("N", 5);
    EXPECT_EQ(p.saves, 1);
    p.set("N", 6);
    EXPECT_EQ(p.saves, 2);
    EXPECT_TRUE(testsupport::readFile(i_sPath).contains("N=6"));
    p.set("S", "a");
    p.set("S", QString("a"));
    p.set("D", 1.5);
    p.set("D", 1.5);
    p.set("B", true);
    p.set("B", true);
    // S, D and B are each set twice to the same value and save once each: 2 + 3 = 5. For S the
    // second call passes a QString instead of a literal, which makes no difference.
    EXPECT_EQ(p.saves, 5);
    p.set("D", std::numeric_limits<double>::quiet_NaN());
    p.set("D", std::numeric_limits<double>::quiet_NaN());
    // NaN never compares equal to the stored value, so both calls count as changes: 5 + 2 = 7.
    EXPECT_EQ(p.saves, 7);
}

// Filling the defaults of a new auto-saving file writes it once: a file that cannot be written
// (a full disk, a name too long) is reported once, not once per default value.
TEST_F(TextPropertyTest, AutoSaveDefaultsAreWrittenOnceAndAFailureShownOnce)
{
    AutoDefaultsProp fresh(i_sPath);
    ASSERT_TRUE(fresh.init());
    EXPECT_EQ(fresh.saves, 1);
    EXPECT_TRUE(testsupport::readFile(i_sPath).contains("Key5=5"));

    const QString path = i_dir.filePath("Env/" + QString(300, 'n') + ".properties");
    // Far more answers than needed: if each default were saved separately, the extra questions
    // would be answered and then show up in the counts below.
    i_presenter->addAnswers({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    AutoDefaultsProp failing(path);
    failing.init();
    EXPECT_EQ(failing.saves, 1);
    EXPECT_EQ(i_presenter->questions().size(), 1);
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_TRUE(texts(false).at(0).contains("EJ1_FLE001_SAVE"));
    // The values are there in memory, and a later change saves as before.
    EXPECT_EQ(failing.getInteger("Key3"), 3);
    failing.set("Key3", 7);
    // This write fails as well, the path being the same, but the counter shows that saving on
    // change is active again after the defaults.
    EXPECT_EQ(failing.saves, 2);
}

TEST_F(TextPropertyTest, CopyCloneAndEquals)
{
    SampleProp a(i_sPath);
    a.setDefaults();
    // Path and version differ from those of a, to show what copy() takes over: the path and the
    // values, but not the version.
    SampleProp b(i_dir.filePath("b.properties"), "9.99");
    a.copy(&b);
    EXPECT_EQ(b.getPath(), i_sPath);
    EXPECT_EQ(b.getPropVersion(), "9.99");
    a.set("shared", "1");
    EXPECT_EQ(b.getString("shared"), "1"); // the table is shared

    // Unlike copy(), clone() gives a table of its own, so the key set on c does not appear in a.
    const std::unique_ptr<AbTextProperty> c = a.clone();
    EXPECT_TRUE(c->equals(&a));
    c->set("own", "2");
    EXPECT_FALSE(a.containsKey("own"));
    EXPECT_FALSE(c->equals(&a));

    OtherProp other(i_sPath);
    other.setDefaults();
    SampleProp same(i_sPath);
    same.setDefaults();
    EXPECT_TRUE(same.equals(&same));
    EXPECT_FALSE(same.equals(&other));
    EXPECT_FALSE(same.equals(nullptr));
    // The classes must match exactly: OtherProp is refused although it derives from SampleProp.
    EXPECT_THROW(a.copy(&other), cmn::InternalError);
    EXPECT_THROW(a.copy(nullptr), cmn::InternalError);
}

TEST_F(TextPropertyTest, RemoveBackup)
{
    SampleProp p(i_sPath);
    ASSERT_TRUE(p.init());
    ASSERT_TRUE(QFile::exists(bak()));
    EXPECT_TRUE(p.removeBackup());
    EXPECT_FALSE(QFile::exists(bak()));
    // Nothing is left to delete the second time, and that counts as success.
    EXPECT_TRUE(p.removeBackup());
    EXPECT_EQ(p.getBakPath(), bak());
}

} // namespace
