// The settings file: its own reader's semantics and the three readers over it.

#include "UpdateFixture.h"

#include "support/TestSupport.h"
#include "update/IniFile.h"
#include "update/ModuleDirReader.h"
#include "update/ModuleListReader.h"
#include "update/SettingsError.h"
#include "update/ShortcutReader.h"

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <QTemporaryDir>

using namespace update;

namespace {

// The setting section appears twice, in different case and with Exe.0 between, so the later
// Count=7 must lose against the first Count=3 while ProductCount is still found. The line without
// an equals sign must be passed over without ending the section.
const QByteArray SAMPLE = "; an update\r\n"
                          "[setting]\r\n"
                          "  VERSION = 3.30.0000  \r\n"
                          "Caption=\"  Quoted caption  \"\r\n"
                          "Message=\r\n"
                          "Count=3\r\n"
                          "Count=9\r\n"
                          "ProcessCount=many\r\n"
                          "  ; Product.0=commented\r\n"
                          "Product.0=PRO ; not a comment\r\n"
                          "no equals sign\r\n"
                          "[Exe.0]\r\n"
                          "ExeParam=cp\r\n"
                          "DirCount=-1\r\n"
                          "[SETTING]\r\n"
                          "Count=7\r\n"
                          "ProductCount=1\r\n";

} // namespace

TEST(UpdaterIniFileTest, FollowsTheInitialisationFileRules)
{
    IniFile ini;
    ASSERT_EQ(ini.parse(SAMPLE), IniFile::Status::Loaded);
    struct Case
    {
        const char* section;
        const char* key;
        // nullopt stands for absent, whether the key is empty, the key is missing or the section
        // is missing.
        std::optional<QString> value;
    };
    const Case cases[] = {
        {"Setting", "Version", "3.30.0000"},               // names without case, values trimmed
        {"SETTING", "caption", "  Quoted caption  "},     // one pair of quotes removed
        {"Setting", "Message", std::nullopt},             // empty is absent
        {"Setting", "Count", "3"},                        // the first key wins
        {"Setting", "ProductCount", "1"},                 // a repeated section adds its keys
        {"Setting", "Product.0", "PRO ; not a comment"},  // ";" only starts a comment line
        {"Setting", "Missing", std::nullopt},
        {"Nowhere", "Version", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.string(c.section, c.key), c.value);
    }
    // integer() separates bad text from no text: "many" gives 0, while an empty or missing key
    // gives -1.
    EXPECT_EQ(ini.integer("Setting", "Count"), 3);
    EXPECT_EQ(ini.integer("Setting", "ProcessCount"), 0);   // not a number
    EXPECT_EQ(ini.integer("Setting", "Message"), -1);       // empty
    EXPECT_EQ(ini.integer("Setting", "Nothing"), -1);       // missing
    // This -1 is written in the file and looks the same as a missing key, so integer() alone
    // cannot tell the two apart.
    EXPECT_EQ(ini.integer("Exe.0", "DirCount"), -1);
}

TEST(UpdaterIniFileTest, ReadsUtf8AndUtf16WithTheirMarks)
{
    const QString text = QString::fromUtf8("[Setting]\nCaption=Mise à jour 更新\n");
    // The encoder writes no byte order mark by itself. The third form therefore gets FF FE put in
    // front, and the same output without it serves below as the unreadable case.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray forms[] = {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), "\xFF\xFE" + QByteArray(utf16(text))};
    for (const QByteArray& bytes : forms) {
        IniFile ini;
        ASSERT_EQ(ini.parse(bytes), IniFile::Status::Loaded);
        EXPECT_EQ(ini.string("setting", "caption"), QString::fromUtf8("Mise à jour 更新"));
    }
    IniFile bad;
    // C3 opens a two-byte sequence in UTF-8, but 28 cannot continue one.
    EXPECT_EQ(bad.parse("[Setting]\nCaption=\xC3\x28\n"), IniFile::Status::Unreadable);
    EXPECT_EQ(bad.parse(QByteArray(utf16(text))), IniFile::Status::Unreadable);   // UTF-16 without its mark
    // An empty path counts as a missing file, not as an unreadable one.
    EXPECT_EQ(bad.load(QString()), IniFile::Status::Missing);
}

TEST(UpdaterIniFileTest, LongValueIsAnErrorNeverCut)
{
    IniFile ini;
    // 255 characters is the longest value accepted. The 256 of DirName raise the error when that
    // key is read, so InstName in the same section can still be used.
    ini.parse("[Dir.0]\nInstName=" + QByteArray(255, 'a') + "\nDirName=" + QByteArray(256, 'b') + "\n");
    EXPECT_EQ(ini.string("Dir.0", "InstName")->size(), 255);
    EXPECT_THROW(ini.string("Dir.0", "DirName"), SettingsError);
    // The length limit comes before the conversion: without it these letters would just read as 0.
    EXPECT_THROW(ini.integer("Dir.0", "DirName"), SettingsError);
}

TEST(UpdaterReadersTest, ReadTheSectionsOfModuleList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("upd/Module.list");
    // The gaps are on purpose: OldVersion.max, Caption, ProcessCount, InstName and Module.0 are
    // left out, so the readers below meet absent keys next to present ones.
    testsupport::writeFile(path, "[Setting]\nOldVersion.min=3.10.0000\nVersion=3.30.0000\nCount=2\nProductCount=1\n"
                                 "Product.0=STD\n"
                                 "[Exe.0]\nExeParam=cp\nDirCount=1\n[Exe.1]\nExeParam=sk\nSKCount=1\n"
                                 "[Dir.0]\nDirName=bin\nMCompress=Y\nMCount=2\nModule.1=b.dll\n"
                                 "[SK.0]\nSKName=Work\nSKParam.P=Bin\\tovra\nSKParam.N=Work folder\n");
    const ModuleListReader list(path);
    EXPECT_TRUE(list.isFileExists());
    // The folder ends with a slash, so a name can be appended to it directly.
    EXPECT_EQ(list.getRootDir(), dir.filePath("upd") + "/");
    QString min, max, s;
    int n = 0;
    EXPECT_FALSE(list.readOldVersion(min, max));   // both limits or none
    EXPECT_TRUE(list.readVersion(s));
    EXPECT_EQ(s, "3.30.0000");
    EXPECT_TRUE(list.readCount(n));
    EXPECT_EQ(n, 2);
    // The index picks the section: 1 reads Exe.1, whose parameter is "sk".
    EXPECT_TRUE(list.readExeParam(1, s));
    EXPECT_EQ(s, "sk");
    EXPECT_TRUE(list.readProcessCount(n));         // missing: -1, which counts as present
    EXPECT_EQ(n, -1);
    EXPECT_FALSE(list.readCaption(s));
    EXPECT_TRUE(list.readProduct(0, s));

    // Works on the list's settings. The index of readDirCount selects an Exe section, but that of
    // readMCompress, readModule and readInstName selects a Dir section.
    const ModuleDirReader dirs(list);
    EXPECT_TRUE(dirs.readDirCount(0, n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(dirs.readMCompress(0, s));
    EXPECT_FALSE(ModuleDirReader::isCompressed(s));   // only a lower-case "y" expands
    EXPECT_TRUE(ModuleDirReader::isCompressed("yes"));
    // MCount=2 promises two modules, but a gap in the numbering fails only for its own index:
    // Module.0 is absent and Module.1 is still read.
    EXPECT_FALSE(dirs.readModule(0, 0, s));
    EXPECT_TRUE(dirs.readModule(0, 1, s));
    EXPECT_FALSE(dirs.readInstName(0, s));

    const ShortcutReader shortcuts(list);
    // The count comes from Exe.1, the name and the parameters from SK.0.
    EXPECT_TRUE(shortcuts.readSKCount(1, n));
    EXPECT_TRUE(shortcuts.readSKName(0, s));
    ShortcutParam p;
    EXPECT_TRUE(shortcuts.readSKParam(0, "/opt/inst", p));
    EXPECT_TRUE(p.hasTarget);
    // The value Bin\tovra has its backslash turned into a slash and is placed below the folder
    // passed in.
    EXPECT_EQ(p.target, "/opt/inst/Bin/tovra");
    // Only the parameters present in the section set their flags; here these are P, the target,
    // and N, the new name, which gets the ending .desktop.
    EXPECT_FALSE(p.hasArguments || p.hasWorkDir || p.hasDescription);
    EXPECT_EQ(p.newFileName, "Work folder.desktop");

    // A missing file is not an error by itself: the reads return false and the error text stays
    // empty, so a caller has to ask isFileExists to learn the reason.
    const ModuleListReader missing(dir.filePath("none/Module.list"));
    EXPECT_FALSE(missing.isFileExists());
    EXPECT_FALSE(missing.readVersion(s));
    EXPECT_TRUE(missing.getFileError().isEmpty());
}
