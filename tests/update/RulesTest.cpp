// The updater's small rules: the language table, version numbers and the names it may join.

#include "update/SafePath.h"
#include "update/SettingsError.h"
#include "update/SystemLanguage.h"
#include "update/VersionNumber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace update;

TEST(UpdaterRulesTest, LanguageTable)
{
    // The language alone decides, so de_AT gives DE like de_DE. A language outside the table, and
    // the C locale, fall back to EN.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "DE"}, {"de_AT", "DE"}, {"fr_FR", "FR"}, {"fr_CA", "FR"}, {"it_IT", "IT"}, {"ja_JP", "JP"},
        {"ko_KR", "KO"}, {"es_ES", "ES"}, {"es_MX", "ES"}, {"en_US", "EN"}, {"pt_BR", "EN"}, {"zh_CN", "EN"},
        {"C", "EN"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(SystemLanguage::code(QLocale(QString::fromLatin1(locale))), code) << locale;
}

TEST(UpdaterRulesTest, VersionsCompareByNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        int result;
    };
    // Parts compare as numbers, so 9 is below 10 although its text sorts after it. With equal
    // parts the longer version is greater: 3.10 is below 3.10.0000, yet 3.10.0 equals it. The long
    // part is just 2 and must not overflow.
    const Case cases[] = {
        {"3.9.0000", "3.10.0000", -1}, {"3.10.0000", "3.10.0000", 0}, {"3.10.0", "3.10.0000", 0},
        {"3.10", "3.10.0000", -1},     {"3.20.0001", "3.20", 1},      {"10.0", "9.99", 1},
        {"3.00000000000000000000000002", "3.1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionNumber::compare(c.a, c.b), c.result) << c.a << " " << c.b;
        // Swapping the sides must turn the sign.
        EXPECT_EQ(VersionNumber::compare(c.b, c.a), -c.result) << c.b << " " << c.a;
    }
    for (const char* bad : {"", "3.", ".3", "3..1", "3.1a", "v3", " 3.1"})
        EXPECT_FALSE(VersionNumber::isValid(bad)) << bad;
    // Both limits belong to the range. 3.10 falls outside because its missing part puts it below
    // 3.10.0000.
    EXPECT_TRUE(VersionNumber::isWithin("3.10.0000", "3.10.0000", "3.20.0000"));
    EXPECT_TRUE(VersionNumber::isWithin("3.20.0000", "3.10.0000", "3.20.0000"));
    EXPECT_FALSE(VersionNumber::isWithin("3.10", "3.10.0000", "3.20.0000"));
}

TEST(UpdaterRulesTest, JoinedNamesStayBelowTheirRoot)
{
    EXPECT_EQ(SafePath::folderParts("InstName", "a\\b/c"), QStringList({"a", "b", "c"}));
    // Refused are absolute paths, drive letters, empty parts, and "." or ".." as a part, even
    // where "a\..\b" would stay inside.
    for (const char* bad : {"", "\\a", "/a", "C:\\a", "c:a", "a\\\\b", "a\\", "..", "a\\..\\b", ".\\a", "../z"})
        EXPECT_THROW(SafePath::folderParts("InstName", bad), SettingsError) << bad;
    // Two dots within a name are allowed; only a name that is ".." as a whole leads upwards.
    EXPECT_NO_THROW(SafePath::checkFileName("Module.0", "lib..so"));
    for (const char* bad : {"", ".", "..", "a\\b", "a/b"})
        EXPECT_THROW(SafePath::checkFileName("Module.0", bad), SettingsError) << bad;

    QTemporaryDir dir;
    const QString root = dir.filePath("inst");
    QDir().mkpath(root + "/Bin");
    QDir().mkpath(dir.filePath("outside"));
    // One link leaves the root, one stays in it, and one points outside to a target that does not
    // exist. isUnder must follow them, as all three paths start with the root's text.
    QFile::link(dir.filePath("outside"), root + "/Out");
    QFile::link(root + "/Bin", root + "/BinLink");
    QFile::link(dir.filePath("nowhere"), root + "/Dangling");
    EXPECT_TRUE(SafePath::isUnder(root, root + "/Bin/new/file"));
    EXPECT_TRUE(SafePath::isUnder(root, root + "/BinLink/file"));
    EXPECT_FALSE(SafePath::isUnder(root, root + "/Out/file"));
    EXPECT_FALSE(SafePath::isUnder(root, root + "/Dangling/file"));
    // "inst2" begins with "inst", so a plain prefix comparison would wrongly accept it.
    EXPECT_FALSE(SafePath::isUnder(root, dir.filePath("inst2/file")));
}
