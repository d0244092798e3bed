/*
 * Exercises the sound and look settings through their singletons inside a temporary installation,
 * covering the files written on first start, the values read back and the fonts made from them.
 * The fixture drops both singletons around every test, so getInstance() builds them anew from that
 * test's Env folder. An instance keeps its values in memory, so a test that wants the file read
 * again disposes the instance first. The last test also hangs a handler on the application log to
 * count the warnings that malformed font values cause.
 */
#include "SettingsTestSupport.h"

#include "cmn/logging/Handler.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/PropGui.h"
#include "rip/properties/PropSound.h"

#include <QFileInfo>
#include <QList>

using namespace rip;

namespace {

// Keeps the warning lines of the application log.
class WarningLines final : public cmn::Handler {
public:
    void publish(const cmn::LogRecord& record) override
    {
        // The finished message text is kept rather than the record, so a test can count a line by
        // plain string comparison.
        if (record.getLevel() == cmn::Level::WARNING) lines.append(record.getMessage());
    }
    void flush() override {}
    void close() override {}
    QList<QString> lines;
};

} // namespace

class LookAndSoundTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // A message shown by an earlier test may have made the sound settings of its own
        // installation.
        PropSound::disposeInstance();
        PropGui::disposeInstance();
    }

    void TearDown() override
    {
        // Both go before the base class deletes the environment document; an instance left alive
        // would carry this installation's values into the next test.
        PropSound::disposeInstance();
        PropGui::disposeInstance();
        SettingsTest::TearDown();
    }
};

TEST_F(LookAndSoundTest, FirstStartWritesTheSoundSettings)
{
    // Asking for the instance is what writes the file, so this has to come before the check that
    // the file exists.
    PropSound& s = PropSound::getInstance();
    const QString path = envFile("Sound.properties");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(read(path).startsWith("#Sound setting"));
    EXPECT_TRUE(s.isNotify());
    const QString media = i_env->getMediaDirectory_();
    ASSERT_FALSE(media.isEmpty());
    // Folder and file name are joined with nothing between them, so the media folder has to bring
    // its own trailing separator.
    const std::pair<const char*, const char*> sounds[] = {
        {"Info", "notify.wav"}, {"Advice", "chimes.wav"}, {"Error", "ding.wav"},
        {"Warning", "chord.wav"}, {"Detect", "tada.wav"}};
    for (const auto& [key, file] : sounds) EXPECT_EQ(s.getString(key), media + file) << key;

    s.set(QString(PropSound::NOTIFY), false);
    ASSERT_TRUE(s.saveProperty());
    // Without this the next line would read the value still held in memory and prove nothing about
    // the saved file.
    PropSound::disposeInstance();
    EXPECT_FALSE(PropSound::getInstance().isNotify());
}

TEST_F(LookAndSoundTest, KeyRemovedFromACurrentFileStaysAbsent)
{
    // A file marked 2.00 counts as current, so a key missing from it is taken as removed on
    // purpose and is not filled in.
    ASSERT_TRUE(write(envFile("Sound.properties"), "_VERSION=2.00\nNotify=true\n"));
    PropSound& s = PropSound::getInstance();
    EXPECT_FALSE(s.containsKey("Info"));
    PropSound::disposeInstance();
    // The older mark makes the load add the missing keys, yet a value already in the file
    // survives: Notify is true on a first start, so the false below can only come from here.
    ASSERT_TRUE(write(envFile("Sound.properties"), "_VERSION=1.00\nNotify=false\n"));
    EXPECT_TRUE(PropSound::getInstance().containsKey("Info"));
    EXPECT_FALSE(PropSound::getInstance().isNotify());
}

TEST_F(LookAndSoundTest, FirstStartWritesTheLookAndAllFontKeys)
{
    PropGui& g = PropGui::getInstance();
    ASSERT_TRUE(QFileInfo::exists(envFile("Gui.properties")));
    EXPECT_TRUE(read(envFile("Gui.properties")).startsWith("#Gui setting"));
    EXPECT_EQ(g.getString("LookAndFeel"), "Fusion");
    const QStringList keys = PropGui::getFontKeys();
    EXPECT_EQ(keys.size(), 39);
    EXPECT_EQ(keys.first(), "Button.font");
    EXPECT_EQ(keys.last(), "Viewport.font");
    EXPECT_EQ(g._size(), 39 + 2);   // fonts, the look and "_VERSION"
    // Addresses are compared, not just values: fonts are shared by their text, so this reference
    // has to stay valid while the other keys are looked up.
    const QFont* shared = &g.getFont(keys.first());
    for (const QString& k : keys) {
        EXPECT_EQ(g.getString(k), "Dialog,0,12") << k.toStdString();
        EXPECT_EQ(&g.getFont(k), shared) << k.toStdString();   // one font for equal values
    }
    EXPECT_EQ(shared->family(), "Dialog");
    EXPECT_EQ(shared->pointSize(), 12);
    EXPECT_FALSE(shared->bold());
}

TEST_F(LookAndSoundTest, FontValues)
{
    struct Case { const char* value; const char* family; int size; bool bold; bool italic; };
    // The style is a sum of 1 for bold and 2 for italic, so 3 gives both. Blanks around the family
    // are dropped, and a part that is missing or not a number falls back alone: "Serif,x,14" loses
    // its style but keeps size 14.
    const Case cases[] = {
        {"Serif,1,14", "Serif", 14, true, false},
        {"Serif,2,9", "Serif", 9, false, true},
        {" Mono ,3,20", "Mono", 20, true, true},
        {"Serif,x,14", "Serif", 14, false, false},   // style not a number: plain
        {"Serif,1,big", "Serif", 12, true, false},   // size not a number: 12
        {"Serif", "Serif", 12, false, false},        // family alone
    };
    PropGui& g = PropGui::getInstance();
    for (const Case& c : cases) {
        // The same key is set again for each case, so getFont() has to follow the current text and
        // not the font it first made for the key.
        g.set(QString("Label.font"), QString(c.value));
        const QFont& f = g.getFont("Label.font");
        EXPECT_EQ(f.family(), c.family) << c.value;
        EXPECT_EQ(f.pointSize(), c.size) << c.value;
        EXPECT_EQ(f.bold(), c.bold) << c.value;
        EXPECT_EQ(f.italic(), c.italic) << c.value;
    }
    // Button.font still holds its first value, so sharing its address shows that an absent key
    // gets the font of the default text.
    g.remove("Tree.font");
    EXPECT_EQ(&g.getFont("Tree.font"), &g.getFont("Button.font"));   // absent: the default
    EXPECT_EQ(&g.getFont("Label.font"), &g.getFont("Label.font"));
}

TEST_F(LookAndSoundTest, EveryReadOfAMalformedFontValueIsReported)
{
    PropGui& g = PropGui::getInstance();
    const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger();
    ASSERT_TRUE(log);
    // The log takes its level where it was first used in this process: every line counts here.
    const std::optional<cmn::Level> level = log->getLevel();
    log->setLevel(cmn::Level::ALL);
    auto warnings = std::make_shared<WarningLines>();
    log->addHandler(warnings);

    struct Case { const char* key; const char* value; int lines; };
    const Case cases[] = {
        {"Label.font", "Serif,x,14", 1},      // style not a number
        {"List.font", "Serif,x,14", 1},       // the same value under another key: its own line
        {"Tree.font", "Serif", 2},            // family alone: style and size missing
        {"Table.font", "Serif,1,14", 0},
    };
    for (const Case& c : cases) {
        g.set(QString(c.key), QString(c.value));
        const MsgLocalizer& msg = MsgLocalizer::getInstance();
        // The expected line is put together from the localizer, with the file path and key filled
        // in, so the test does not depend on the wording.
        const QString line = msg.getFormatString("EJ2_PRP000_WRONG", g.getPath(), QString(c.key)) + " "
                             + msg.getString("IJ0_MSC002_DEFAULT");
        // Cleared after the value is set, so that only lines caused by this one getFont() call are
        // counted.
        warnings->lines.clear();
        g.getFont(c.key);
        EXPECT_EQ(warnings->lines.count(line), c.lines) << c.key;
    }
    EXPECT_EQ(&g.getFont("Label.font"), &g.getFont("List.font"));   // one font for the one value
    // The logger is shared by the whole process, so the handler and the level must not outlast the
    // test.
    log->removeHandler(warnings);
    log->setLevel(level);
}
