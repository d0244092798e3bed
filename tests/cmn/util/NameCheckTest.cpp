/*
 * Checks which names are accepted for files, printers and entries kept in a document. The two
 * check functions return a code and append the refused characters to a string owned by the caller,
 * whereas isStoredName only answers yes or no. Their order of tests differs: path names are
 * examined for characters before length, printer names for length first.
 */
#include "cmn/util/NameCheck.h"

#include <gtest/gtest.h>

using cmn::NameCheck;

namespace {

// The label becomes part of the test's name, so GoogleTest needs it to be unique and free of
// blanks and punctuation.
struct PathCase {
    const char* label;
    QString name;
    QString folder;
    int code;
    QString invalid;
};

class PathNameTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathNameTable, Check)
{
    const PathCase& c = GetParam();
    // A new string for each row, because the check appends to what it is given.
    QString invalid;
    EXPECT_EQ(NameCheck::checkPathName(c.name, c.folder, invalid), c.code);
    EXPECT_EQ(invalid, c.invalid);
}

// Refused characters are reported once each and in a fixed order, not in that of the name. Length
// counts the folder, a separator and the name: 200 + 1 + 59 is 260 and passes, one more letter
// fails. An empty name and one with NUL are refused with nothing to report, and "." and ".." are
// reported whole.
INSTANTIATE_TEST_SUITE_P(
    Names, PathNameTable,
    ::testing::Values(
        PathCase{"Plain", "Glossy.properties", "/inst/Adjust", NameCheck::ERR_NONE, ""},
        PathCase{"ColonAndAsterisk", "a:b*c", "/f", NameCheck::ERR_INVALID_CHAR, ":*"},
        PathCase{"TableOrder", "|<>\"?*:/\\", "/f", NameCheck::ERR_INVALID_CHAR, "\\/:*?\"<>|"},
        PathCase{"RepeatedCharOnce", "a???b", "/f", NameCheck::ERR_INVALID_CHAR, "?"},
        PathCase{"Slash", "sub/name", "/f", NameCheck::ERR_INVALID_CHAR, "/"},
        PathCase{"Backslash", "..\\up", "/f", NameCheck::ERR_INVALID_CHAR, "\\"},
        PathCase{"Empty", "", "/f", NameCheck::ERR_INVALID_CHAR, ""},
        PathCase{"Dot", ".", "/f", NameCheck::ERR_INVALID_CHAR, "."},
        PathCase{"DotDot", "..", "/f", NameCheck::ERR_INVALID_CHAR, ".."},
        PathCase{"Nul", QString("a") + QChar(u'\0') + "b", "/f", NameCheck::ERR_INVALID_CHAR, ""},
        PathCase{"ThreeDotsIsAName", "...", "/f", NameCheck::ERR_NONE, ""},
        PathCase{"DotsInsideAreFine", "a..b.properties", "/f", NameCheck::ERR_NONE, ""},
        PathCase{"LengthExactly260", QString(59, 'n'), QString(200, 'f'), NameCheck::ERR_NONE, ""},
        PathCase{"Length261", QString(60, 'n'), QString(200, 'f'), NameCheck::ERR_MAX_OVER, ""},
        PathCase{"CharsBeforeLength", QString(300, 'n') + "*", "/f", NameCheck::ERR_INVALID_CHAR, "*"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.label); });

TEST(NameCheckTest, PrinterNames)
{
    struct Case {
        QString name;
        int code;
        QString invalid;
    };
    // The limit is 216 characters of the name alone. Colon and slash are allowed here, unlike in
    // path names.
    const Case cases[] = {
        {QString(216, 'p'), NameCheck::ERR_NONE, ""},
        {QString(217, 'p'), NameCheck::ERR_MAX_OVER, ""},
        {QString(217, ','), NameCheck::ERR_MAX_OVER, ""}, // too long wins: characters not examined
        {"Printer, 1", NameCheck::ERR_INVALID_CHAR, ","},
        {"a\\b!c", NameCheck::ERR_INVALID_CHAR, "!\\"},
        {"Printer: 1 / A", NameCheck::ERR_NONE, ""},
        {"..", NameCheck::ERR_INVALID_CHAR, ".."},
        {".", NameCheck::ERR_INVALID_CHAR, "."},
        {"", NameCheck::ERR_INVALID_CHAR, ""},
    };
    for (const Case& c : cases) {
        QString invalid;
        // Cuts the names of over 200 characters short in failure messages.
        EXPECT_EQ(NameCheck::checkPrinterName(c.name, invalid), c.code) << c.name.left(20).toStdString();
        EXPECT_EQ(invalid, c.invalid) << c.name.left(20).toStdString();
    }
}

// A name kept in a document stays in the folder it is joined to: only a separator, NUL and
// the exact names "." and ".." could leave it or name the folder itself.
TEST(NameCheckTest, StoredNames)
{
    // The empty name passes here, though both check functions refuse it.
    const struct {
        QString name;
        bool stored;
    } cases[] = {
        {"Vivid..2", true}, {"..Vivid", true}, {"Vivid..", true}, {"...", true}, {".hidden", true}, {"", true},
        {".", false},       {"..", false},     {"a/b", false},    {"/etc", false}, {"a\\b", false},
        {QString("a") + QChar(u'\0') + "b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameCheck::isStoredName(c.name), c.stored) << c.name.toStdString();
}

TEST(NameCheckTest, AppendsToTheCallersBuffer)
{
    // The x already there must survive, so a caller who wants only the new characters passes an
    // empty string.
    QString invalid = "x";
    EXPECT_EQ(NameCheck::checkPathName("a<b", "/f", invalid), NameCheck::ERR_INVALID_CHAR);
    EXPECT_EQ(invalid, "x<");
}

} // namespace
