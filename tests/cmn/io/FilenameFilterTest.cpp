#include "cmn/io/ExtensionFilenameFilter.h"
#include "cmn/io/PrefixExtensionFilenameFilter.h"
#include "cmn/io/PrefixFilenameFilter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

using namespace cmn;

namespace {

struct FilterCase {
    const char* name;
    bool accepted;
};

TEST(FilenameFilterTest, ExtensionFilter)
{
    const ExtensionFilenameFilter xml("XML");
    const FilterCase cases[] = {{"job.xml", true},     {"JOB.XmL", true},   {"jobxml", false},
                                {"job.xml.bak", false}, {".xml", true},     {"xml", false}};
    for (const FilterCase& c : cases)
        EXPECT_EQ(xml.accept("/any", c.name), c.accepted) << c.name;
}

TEST(FilenameFilterTest, PrefixAndCombinedFilters)
{
    const PrefixFilenameFilter tmp("Tmp");
    EXPECT_TRUE(tmp.accept("", "tmp01"));
    EXPECT_TRUE(tmp.accept("", "TMP"));
    EXPECT_FALSE(tmp.accept("", "xtmp"));

    const PrefixExtensionFilenameFilter hot("HotFolder", "properties");
    EXPECT_TRUE(hot.accept("", "HotFolder01.properties"));
    EXPECT_FALSE(hot.accept("", "HotFolder01.properties.bak"));
    EXPECT_FALSE(hot.accept("", "Printer_01.properties"));
}

// Lower-casing must not follow the locale: in Turkish, a locale-aware lower case of "I" is the
// dotless i, and upper-case file names would stop matching.
TEST(FilenameFilterTest, TurkishLocaleDoesNotChangeMatching)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_TRUE(ExtensionFilenameFilter("ini").accept("", "SETUP.INI"));
    EXPECT_TRUE(ExtensionFilenameFilter("INI").accept("", "setup.ini"));
    EXPECT_TRUE(PrefixFilenameFilter("info").accept("", "INFO_01.txt"));
    QLocale::setDefault(saved);
}

TEST(FilenameFilterTest, ListsAcceptedNamesOfAFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"b.properties", "a.PROPERTIES", "c.properties.bak", "d.xml"})
        ASSERT_TRUE(testsupport::writeFile(dir.filePath(name), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.properties"));
    EXPECT_EQ(ExtensionFilenameFilter("properties").list(dir.path()),
              QStringList({"a.PROPERTIES", "b.properties", "sub.properties"}));
    EXPECT_TRUE(ExtensionFilenameFilter("properties").list(dir.filePath("missing")).isEmpty());
}

} // namespace
