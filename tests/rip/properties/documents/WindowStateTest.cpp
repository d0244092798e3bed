/*
 * Checks how the window and dialog state classes create, save, upgrade and read back their text
 * files. A table with one entry per class reduces the singletons to a pair of functions on the
 * common base AbTextProperty, and two tests loop over it. The remaining tests write a file by hand
 * with a chosen _VERSION before they call getInstance, because the answers depend on what is on
 * disk when the instance is made. Instances outlive a test, so they are disposed after use;
 * otherwise a later getInstance could answer from the old object instead of the file.
 */
#include "SettingsTestSupport.h"

#include "rip/properties/PropConditionWindow.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/properties/PropOptionDialog.h"
#include "rip/properties/PropPlotterDialog.h"
#include "rip/properties/PropPortDialog.h"
#include "rip/properties/PropPrnManageWindow.h"
#include "rip/properties/PropPrnStatWindow.h"
#include "rip/properties/PropPropertyDialog.h"

#include <QFileInfo>

#include <functional>
#include <map>

using namespace rip;

namespace {

// One state file class, reached through its singleton.
struct StateFile {
    const char* fileName;
    const char* header;   // null: no header line
    // Holds integer keys only; a value of another type, such as the boolean IsShown of
    // PropPrnStatWindow, needs a check of its own.
    std::map<QString, qint32> defaults;
    // Calls getInstance, so the singleton is touched when a test runs this and not while the table
    // is built.
    std::function<AbTextProperty&()> get;
    std::function<void()> dispose;
};

// T cannot be deduced from the arguments, so callers name it. It has to offer MY_FILE_NAME,
// getInstance and disposeInstance, and the result of getInstance must bind to AbTextProperty&.
template <class T>
StateFile stateFile(const char* header, std::map<QString, qint32> defaults)
{
    // The written return type matters: a lambda with a deduced one would return by value and lose
    // the reference to the singleton.
    return {T::MY_FILE_NAME, header, std::move(defaults), [] () -> AbTextProperty& { return T::getInstance(); },
            [] { T::disposeInstance(); }};
}

// The maps state the expected defaults by hand instead of asking the classes, so a default changed
// in a class has to be changed here too.
std::vector<StateFile> allStateFiles()
{
    return {
        stateFile<PropMainWindow>("Main window setting",
            {{"X", 0}, {"Y", 0}, {"Width", 900}, {"Height", 750}, {"SplitV", 500}, {"JobListRowH", 10},
             {"ExecListSplitV", 300}, {"ExecListRowH", 10}, {"ExecListSplitH", 570}}),
        stateFile<PropEditorWindow>("Job Editor window setting",
            {{"X", 0}, {"Y", 0}, {"Width", 900}, {"Height", 750}, {"EditorSplit", 610},
             {"ImageSplitMain", 500}, {"ImageSplitEdit", 100}, {"ImagePlaceAlignment", 0},
             {"ImagePlaceMarginScan", 0}, {"ImagePlaceMarginFeed", 0}, {"TileSplitSetup", 300},
             {"TileSplitLayout", 300}, {"TilePlaceAlignment", 0}, {"TilePlaceMarginScan", 0},
             {"TilePlaceMarginFeed", 0}, {"ColorSplitH", 100}, {"ColorClAdjustSplitV", 200},
             {"ColorReplaceSplitTable", 200}, {"ColorReplaceSplitGradationTable", 200},
             {"ColorReplaceSplitPreview", 425}, {"SpecialColorAdjustSplitV", 200}, {"PrintSplitV", 300},
             {"PrintAdjustSplitH", 400}, {"CutSplitH", 100}, {"CutLineSplitTable", 200},
             {"CutLineSplitPreview", 425}, {"AreaSplitMain", 300}, {"AreaSplitEdit", 400}}),
        stateFile<PropPrnManageWindow>("Printer management window setting",
            {{"X", 0}, {"Y", 0}, {"Width", 500}, {"Height", 360}, {"SplitV", 140}}),
        stateFile<PropPrnStatWindow>("Printer status window setting",
            {{"X", 0}, {"Y", 0}, {"Width", 300}, {"Height", 400}, {"SplitV", 250}, {"MediaIncWidth", 10},
             {"MediaIncRightMargin", 10}, {"MediaIncLeftMargin", 10}}),
        stateFile<PropConditionWindow>("Condition window setting",
            {{"X", 0}, {"Y", 0}, {"Width", 440}, {"Height", 400}, {"SplitV", 300}, {"SplitH", 150}}),
        stateFile<PropOptionDialog>("Option dialog setting", {{"X", 0}, {"Y", 0}, {"Width", 300}, {"Height", 420}}),
        stateFile<PropPropertyDialog>("Job property dialog setting", {{"X", 0}, {"Y", 0}, {"Width", 300}, {"Height", 400}}),
        stateFile<PropPortDialog>(nullptr, {{"X", 0}, {"Y", 0}, {"Width", 300}, {"Height", 400}}),
        stateFile<PropPlotterDialog>(nullptr, {{"X", 0}, {"Y", 0}, {"Width", 300}, {"Height", 400}}),
    };
}

} // namespace

using WindowStateTest = SettingsTest;

TEST_F(WindowStateTest, NewFilesHoldTheDefaultsAndTheirHeader)
{
    // The temporary vector lives until the loop ends, so references to its entries stay valid in
    // the body.
    for (StateFile& s : allStateFiles()) {
        SCOPED_TRACE(s.fileName);
        AbTextProperty& p = s.get();
        const QString path = envFile(s.fileName);
        EXPECT_EQ(p.getPath(), path);
        ASSERT_TRUE(QFileInfo::exists(path));
        for (const auto& [key, value] : s.defaults) {
            // Presence is checked beside the value because a missing integer key can read as 0; an
            // expected X of 0 alone would not reveal an absent key.
            EXPECT_TRUE(p.containsKey(key)) << key.toStdString();
            EXPECT_EQ(p.getInteger(key), value) << key.toStdString();
        }
        EXPECT_EQ(p.getString("_VERSION"), "2.00");
        const QByteArray text = read(path);
        // The header is expected at the very start of the file, directly after the #. Without a
        // header the text must not open with a # at all.
        if (s.header)
            EXPECT_TRUE(text.startsWith(QByteArray("#") + s.header)) << text.constData();
        else
            EXPECT_FALSE(text.startsWith("#")) << text.constData();
        s.dispose();
    }
    PropPrnStatWindow& stat = PropPrnStatWindow::getInstance();
    EXPECT_TRUE(stat.containsKey("IsShown"));
    EXPECT_FALSE(stat.getBoolean("IsShown"));
    PropPrnStatWindow::disposeInstance();
}

// The height of -4 shows that a negative number survives the round trip unclamped, and Y, which is
// not set here, must come back with its default 0.
TEST_F(WindowStateTest, SavedStateIsReadBackByTheNextInstance)
{
    for (StateFile& s : allStateFiles()) {
        SCOPED_TRACE(s.fileName);
        AbTextProperty& p = s.get();
        p.set(QString("X"), qint32(123));
        p.set(QString("Height"), qint32(-4));
        ASSERT_TRUE(p.saveProperty());
        // Ends the instance behind p, so p must not be used from here on and the next get has to
        // go back to the file.
        s.dispose();
        AbTextProperty& again = s.get();
        EXPECT_EQ(again.getInteger("X"), 123);
        EXPECT_EQ(again.getInteger("Height"), -4);
        EXPECT_EQ(again.getInteger("Y"), 0);
        s.dispose();
    }
}

// The expected 870 is 1200 - 330, the same distance from the width as the default 570 has from the
// default 900. The stored 5 is therefore replaced by a derived value, not kept.
TEST_F(WindowStateTest, MainWindowExecListSplitFollowsTheWidth)
{
    ASSERT_TRUE(write(envFile(PropMainWindow::MY_FILE_NAME), "_VERSION=1.00\nWidth=1200\nExecListSplitH=5\n"));
    PropMainWindow& p = PropMainWindow::getInstance();
    EXPECT_EQ(p.getInteger("ExecListSplitH"), 870);
    EXPECT_EQ(p.getString("_VERSION"), "2.00");
    EXPECT_EQ(p.getInteger("Height"), 750);   // the version change fills missing keys
    PropMainWindow::disposeInstance();
    // Read after the instance is gone: the upgraded value must have reached the file, not just
    // memory.
    EXPECT_TRUE(read(envFile(PropMainWindow::MY_FILE_NAME)).contains("ExecListSplitH=870"));
}

// Counterpart to the upgrade from 1.00 above: at version 2.00 no defaults are filled in, so
// JobListRowH answers 0 and not its default 10.
TEST_F(WindowStateTest, KeyMissingFromACurrentFileReadsAsZero)
{
    ASSERT_TRUE(write(envFile(PropMainWindow::MY_FILE_NAME), "_VERSION=2.00\nWidth=1000\n"));
    PropMainWindow& p = PropMainWindow::getInstance();
    EXPECT_FALSE(p.containsKey("JobListRowH"));
    EXPECT_EQ(p.getInteger("JobListRowH"), 0);
    EXPECT_EQ(p.getInteger("Width"), 1000);
    PropMainWindow::disposeInstance();
}

// For a 1.00 file the height becomes the larger of the stored value and 420: 380 is raised, 500
// stays.
TEST_F(WindowStateTest, OptionDialogBefore101GetsAtLeast420High)
{
    for (const auto& [stored, expected] : {std::pair{380, 420}, std::pair{500, 500}}) {
        ASSERT_TRUE(write(envFile(PropOptionDialog::MY_FILE_NAME),
                          "_VERSION=1.00\nHeight=" + QByteArray::number(stored) + "\n"));
        EXPECT_EQ(PropOptionDialog::getInstance().getInteger("Height"), expected);
        PropOptionDialog::disposeInstance();
    }
    // The boundary of that step: a file already at 1.01 keeps its 380.
    ASSERT_TRUE(write(envFile(PropOptionDialog::MY_FILE_NAME), "_VERSION=1.01\nHeight=380\n"));
    EXPECT_EQ(PropOptionDialog::getInstance().getInteger("Height"), 380);
    PropOptionDialog::disposeInstance();
}

TEST_F(WindowStateTest, EditorUpgradeSteps)
{
    struct Case {
        const char* file;
        // The marker works because none of the real values expected below is negative. Keys that a
        // case does not list are not checked.
        std::map<QString, qint32> expected;   // -1: absent
    };
    const Case cases[] = {
        // 1.06: the replacement column widths go up to the first gap; 05 stays.
        {"_VERSION=1.06\nColorReplaceTableW00=1\nColorReplaceTableW01=2\nColorReplaceTableW02=3\n"
         "ColorReplaceTableW03=4\nColorReplaceTableW05=6\nPrintClTableW00=7\nPrintClTableW01=8\n",
         {{"ColorReplaceTableW00", -1}, {"ColorReplaceTableW03", -1}, {"ColorReplaceTableW05", 6},
          {"PrintClTableW00", -1}, {"PrintClTableW01", -1}}},
        // 1.01: old tile splits removed, the new ones filled, the replacement splits overwritten.
        {"_VERSION=1.01\nTileSplitMain=1\nTileSplitPreview=2\nTileSplitEdit=3\nTileSplitSetup=77\n"
         "ColorClSplitV=9\nColorReplaceSplitTable=11\nColorReplaceSplitList=12\n",
         {{"TileSplitMain", -1}, {"TileSplitPreview", -1}, {"TileSplitEdit", -1}, {"TileSplitSetup", 77},
          {"TileSplitLayout", 300}, {"TilePlaceMarginFeed", 0}, {"ColorClSplitV", -1},
          {"ColorReplaceSplitList", -1}, {"ColorReplaceSplitInfo", -1}, {"ColorReplaceSplitTable", 200},
          {"ColorReplaceSplitPreview", 425}}},
        // 1.10: only the 2.00 step runs: replacement widths go, print widths stay.
        {"_VERSION=1.10\nColorReplaceTableW00=1\nPrintClTableW00=7\nColorClSplitV=9\n",
         {{"ColorReplaceTableW00", -1}, {"PrintClTableW00", 7}, {"ColorClSplitV", 9}}},
        // current: nothing changes, missing keys stay missing.
        {"_VERSION=2.00\nColorReplaceTableW00=1\n", {{"ColorReplaceTableW00", 1}, {"EditorSplit", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The file has to be in place before getInstance, which performs the upgrade; the dispose
        // at the end of the loop lets the next case load its own file.
        ASSERT_TRUE(write(envFile(PropEditorWindow::MY_FILE_NAME), c.file));
        PropEditorWindow& p = PropEditorWindow::getInstance();
        EXPECT_EQ(p.getString("_VERSION"), "2.00");
        for (const auto& [key, value] : c.expected) {
            if (value < 0)
                EXPECT_FALSE(p.containsKey(key)) << key.toStdString();
            else
                EXPECT_EQ(p.getInteger(key), value) << key.toStdString();
        }
        PropEditorWindow::disposeInstance();
    }
}

// Unlike PropMainWindow, these two dialogs answer a missing key with its default even when the
// file is already at 2.00.
TEST_F(WindowStateTest, PartialDialogFilesAnswerMissingKeysWithDefaults)
{
    ASSERT_TRUE(write(envFile(PropPortDialog::MY_FILE_NAME), "_VERSION=2.00\nX=5\n"));
    PropPortDialog& p = PropPortDialog::getInstance();
    EXPECT_EQ(p.getInteger("X"), 5);
    EXPECT_EQ(p.getInteger("Width"), 300);
    EXPECT_EQ(p.getInteger("Height"), 400);
    PropPortDialog::disposeInstance();

    ASSERT_TRUE(write(envFile(PropPlotterDialog::MY_FILE_NAME), "_VERSION=2.00\nHeight=99\n"));
    EXPECT_EQ(PropPlotterDialog::getInstance().getInteger("Width"), 300);
    // A stored value wins over the default, even when it is smaller: 99 is not raised to 400.
    EXPECT_EQ(PropPlotterDialog::getInstance().getInteger("Height"), 99);
    PropPlotterDialog::disposeInstance();
}
