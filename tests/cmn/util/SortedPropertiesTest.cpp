/*
 * Checks how cmn::SortedProperties writes and reads its text form, and, in one test, which locales
 * LocaleUtil reports. Entries set with setProperty() leave through toBytes() or storeFile() as
 * escaped, sorted lines below a '#' header; load() and loadFile() turn such text back into
 * entries. Expected output is built with lines(), so it follows the class's own line separator.
 * The tests compare either exact bytes or a table loaded from them, which ties the writing and the
 * reading side together.
 */
#include "cmn/util/LocaleUtil.h"
#include "cmn/util/SortedProperties.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using cmn::PropertiesException;
using cmn::SortedProperties;

namespace {

// The separator follows the last line too, so {"#"} stands for a comment sign with its line end,
// not for a bare character.
QByteArray lines(std::initializer_list<const char*> ls)
{
    QByteArray out;
    for (const char* l : ls) {
        out += l;
        out += SortedProperties::LINE_SEPARATOR;
    }
    return out;
}

TEST(SortedPropertiesTest, EmptyTableWritesOnlyTheHeader)
{
    SortedProperties p;
    EXPECT_EQ(p.toBytes("Condition setting"), lines({"#Condition setting"}));
    EXPECT_EQ(p.toBytes(""), lines({"#"}));
    // A null header means no header line at all, so an empty table gives no bytes. The empty but
    // non-null header above still gives a '#' line.
    EXPECT_EQ(p.toBytes(QString()), QByteArray());
}

// A header with line breaks is written as comment lines, one per line of it: what follows a
// break never reads back as an entry.
TEST(SortedPropertiesTest, HeaderLinesNeverBecomeEntries)
{
    SortedProperties p;
    p.setProperty("k", "v");
    // The pair \r\n has to count as one break; taken as two it would give an extra "#" line
    // between the others.
    for (const char* header : {"a\ninjected=1", "a\r\ninjected=1", "a\rinjected=1"}) {
        const QByteArray bytes = p.toBytes(header);
        EXPECT_EQ(bytes, lines({"#a", "#injected=1", "k=v"})) << header;
        SortedProperties q;
        q.load(bytes);
        EXPECT_EQ(q.entries(), p.entries()) << header;
    }
    // Two breaks in a row keep the empty line between them as a bare "#".
    EXPECT_EQ(p.toBytes("two\n\nbreaks"), lines({"#two", "#", "#breaks", "k=v"}));
}

// A continuation that comes to nothing (a line of a lone backslash followed by an empty line,
// or at the end of the file) makes no entry, not even an empty key.
TEST(SortedPropertiesTest, ContinuationOfNothingMakesNoEntry)
{
    // In the second row the blanks before the backslash and those of the next line are both
    // skipped, so the joined line is empty. The last row shows that an empty key as such is legal
    // when a separator follows it.
    const struct { const char* text; QMap<QString, QString> entries; } rows[] = {
        {"a=1\n\\\n\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        {"a=1\n  \\\n   \n", {{"a", "1"}}},
        {"a=1\n\\", {{"a", "1"}}},
        {"\\\nb=2\n", {{"b", "2"}}},          // continued onto an entry: that entry
        {"a=1\n=empty key\n", {{"a", "1"}, {"", "empty key"}}},
    };
    for (const auto& r : rows) {
        SortedProperties p;
        p.load(QByteArray(r.text));
        EXPECT_EQ(p.entries(), r.entries) << r.text;
    }
}

TEST(SortedPropertiesTest, KeysInCodeUnitOrderAndEscapes)
{
    SortedProperties p;
    p.setProperty("height", "1");
    p.setProperty("_VERSION", "2.00");
    p.setProperty("Y", "2");
    p.setProperty("X", "3");
    p.setProperty("ThroughHot", "true");
    p.setProperty("PrinterNo", "1");
    p.setProperty("Job name", " a=b:c");
    p.setProperty("v", "caf\u00E9 d\u00E9j\u00E0 #1 !x\\y\ttab");
    EXPECT_EQ(p.toBytes("Header"), lines({"#Header", "Job\\ name=\\ a\\=b\\:c", "PrinterNo=1", "ThroughHot=true", "X=3",
                                          "Y=2", "_VERSION=2.00", "height=1",
                                          "v=caf\\u00E9 d\\u00E9j\\u00E0 \\#1 \\!x\\\\y\\ttab"}));
}

TEST(SortedPropertiesTest, StoreReadStoreGivesIdenticalBytes)
{
    SortedProperties p;
    p.setProperty(" lead", " leading space");
    // A raw line feed or carriage return would end the entry's line, so this value comes back
    // whole only if both are written as escapes.
    p.setProperty("ctl", QString("a\nb\rc\fd") + QChar(0x01) + QChar(0x7F));
    // U+1F600 takes two code units in a QString; both have to come back, in order, for the tables
    // to compare equal.
    p.setProperty("\u65E5\u672C\u8A9E\u30AD\u30FC", "\u5024 \U0001F600 \u0130stanbul");
    p.setProperty("empty", "");
    p.setProperty("trail", "ends in blank ");
    const QByteArray first = p.toBytes("Round trip \u00FC");

    // Only the header (written as it is, in ISO-8859-1) may hold a byte above 0x7F.
    const QByteArray body = first.mid(first.indexOf('\n') + 1);
    // The cast is needed because char may be signed: a byte such as 0xE9 would then be negative
    // and pass the comparison.
    for (char c : body)
        EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << "non-ASCII byte written";

    SortedProperties q;
    q.load(first);
    EXPECT_EQ(q, p);
    EXPECT_EQ(q.entries(), p.entries());
    // Writing the loaded table again must give the same bytes, so neither the order nor the choice
    // of escapes may depend on how the entries came in.
    EXPECT_EQ(q.toBytes("Round trip \u00FC"), first);
}

TEST(SortedPropertiesTest, HeaderOutsideLatin1IsSubstituted)
{
    SortedProperties p;
    // U+00E9 has the single byte E9 in ISO-8859-1; U+65E5 has none there and becomes '?'.
    EXPECT_EQ(p.toBytes("a\u00E9\u65E5"), QByteArray("#a\xE9?") + SortedProperties::LINE_SEPARATOR);
    // A character beyond the 16-bit range is one substitute, not one per surrogate.
    EXPECT_EQ(p.toBytes("x\U0001F600y"), QByteArray("#x?y") + SortedProperties::LINE_SEPARATOR);
}

TEST(SortedPropertiesTest, ReadsHandWrittenFile)
{
    // The text mixes both line ends, the separators '=', ':' and blank, indented lines and
    // continued lines. Its last line has no line end and stops at a lone backslash, which is
    // dropped.
    const QByteArray text =
        "# a comment\r\n"
        "   ! another comment \\\n"
        "\n"
        "   \t\n"
        "equals=one\n"
        "colon:two\n"
        "blank three\n"
        "spaced   =   four  \n"
        "tabbed\t:\tfive\n"
        "multi = line one, \\\n"
        "        line two, \\\r\n"
        "\tline three\n"
        "escaped\\ key\\=x = v\\u00E9\\u65E5\\t\\n\\\\\n"
        "novalue\n"
        "doublesep==x\n"
        "  indentedKey=v\n"
        "odd=ends in two backslashes\\\\\n"
        "next=is a key\n"
        "lower\\u00e9=hex in lower case\n"
        "eof=last line without end\\";
    SortedProperties p;
    p.load(text);
    EXPECT_EQ(p.getProperty("equals"), "one");
    EXPECT_EQ(p.getProperty("colon"), "two");
    EXPECT_EQ(p.getProperty("blank"), "three");
    // Blanks around the separator are skipped, but those at the end of the value belong to it.
    EXPECT_EQ(p.getProperty("spaced"), "four  ");
    EXPECT_EQ(p.getProperty("tabbed"), "five");
    // A continued line loses its leading blanks, while the blank before the backslash stays; that
    // one blank is what parts "line one," from "line two,".
    EXPECT_EQ(p.getProperty("multi"), "line one, line two, line three");
    // The escaped blank and the escaped '=' do not end the key; the first unescaped blank does.
    EXPECT_EQ(p.getProperty("escaped key=x"), "v\u00E9\u65E5\t\n\\");
    EXPECT_EQ(p.getProperty("novalue"), "");
    // The empty value must not be null, since a null result is how an absent key is told apart, as
    // the last check shows.
    EXPECT_FALSE(p.getProperty("novalue").isNull());
    // Only the first separator is taken; the second '=' is already part of the value.
    EXPECT_EQ(p.getProperty("doublesep"), "=x");
    EXPECT_EQ(p.getProperty("indentedKey"), "v");
    // Two backslashes are one escaped backslash, so the line is not continued and "next" stays an
    // entry of its own.
    EXPECT_EQ(p.getProperty("odd"), "ends in two backslashes\\");
    EXPECT_EQ(p.getProperty("next"), "is a key");
    EXPECT_EQ(p.getProperty("lower\u00E9"), "hex in lower case");
    EXPECT_EQ(p.getProperty("eof"), "last line without end");
    // The count shows that the comment lines and blank lines made no entries.
    EXPECT_EQ(p.size(), 14);
    EXPECT_TRUE(p.getProperty("absent").isNull());
}

TEST(SortedPropertiesTest, LoadAddsToTheTable)
{
    SortedProperties p;
    p.setProperty("kept", "1");
    p.setProperty("replaced", "old");
    // load() does not clear first: a key in the text overwrites the same key in the table, and the
    // others stay.
    p.load("replaced=new\nadded=2\n");
    EXPECT_EQ(p.getProperty("kept"), "1");
    EXPECT_EQ(p.getProperty("replaced"), "new");
    EXPECT_EQ(p.getProperty("added"), "2");
}

TEST(SortedPropertiesTest, MalformedUnicodeEscapeThrows)
{
    SortedProperties p;
    // 'G' is no hex digit; in the next case the text ends after two of the four digits.
    EXPECT_THROW(p.load("a=\\u12G4\n"), PropertiesException);
    EXPECT_THROW(p.load("a=\\u12"), PropertiesException);
}

TEST(SortedPropertiesTest, FileRoundTripAndMissingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Sound.properties");
    SortedProperties p;
    p.setProperty("Info", "C:\\Sounds\\info.wav");
    p.setProperty("_VERSION", "2.00");
    p.storeFile(path, "Sound setting");
    EXPECT_EQ(testsupport::readFile(path), lines({"#Sound setting", "Info=C\\:\\\\Sounds\\\\info.wav", "_VERSION=2.00"}));
    SortedProperties q;
    q.loadFile(path);
    EXPECT_EQ(q, p);
    EXPECT_THROW(q.loadFile(dir.filePath("missing.properties")), PropertiesException);
    // storeFile() does not create missing folders; it throws.
    EXPECT_THROW(p.storeFile(dir.filePath("no/such/folder/x.properties"), "h"), PropertiesException);
}

TEST(SortedPropertiesTest, KeysAreASnapshot)
{
    SortedProperties p;
    p.setProperty("b", "2");
    p.setProperty("a", "1");
    // The list is taken before "c" is added and must not grow with the table. It is sorted
    // although "b" was set first.
    QStringList keys = p.keys();
    p.setProperty("c", "3");
    EXPECT_EQ(keys, QStringList({"a", "b"}));
    SortedProperties copy = p;
    // Removing from the copy must leave the original alone.
    copy.remove("a");
    EXPECT_TRUE(p.containsKey("a"));
    EXPECT_NE(copy, p);
}

TEST(LocaleUtilTest, TurkishIsXmlBuggy)
{
    EXPECT_TRUE(cmn::LocaleUtil::isXmlBuggy(QLocale(QLocale::Turkish)));
    EXPECT_TRUE(cmn::LocaleUtil::isXmlBuggy(QLocale(QLocale::Turkish, QLocale::Turkey)));
    EXPECT_FALSE(cmn::LocaleUtil::isXmlBuggy(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_FALSE(cmn::LocaleUtil::isXmlBuggy(QLocale(QLocale::Japanese, QLocale::Japan)));
}

} // namespace
