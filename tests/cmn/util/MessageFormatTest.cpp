/*
 * Checks the formatting of message patterns and of the decimal patterns used inside them. A table
 * of pattern, arguments and expected text runs through one parameterised test; separate tests
 * cover errors, locales, special values and dates. The table fixes the C locale, while the static
 * one-call form takes the default locale, so its expectations with separators need an English
 * default. One test changes that default and has to restore it.
 */
#include "cmn/util/DecimalFormat.h"
#include "cmn/util/MessageFormat.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>

using cmn::DecimalFormat;
using cmn::MessageFormat;
using cmn::MessageFormatException;

namespace {

// One table row; name serves only to identify the row in test output.
struct FormatCase {
    const char* name;
    QString pattern;
    QVariantList args;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MessageFormatTable, FormatsAsExpected)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(MessageFormat(c.pattern, QLocale::c()).format(c.args), c.expected) << c.pattern.toStdString();
}

// Padding patterns such as ##00 have no comma, so 12345 stays ungrouped. Ties round to the even
// digit: 2.5 gives 02 and 3.5 gives 04, while 2.51 is past the tie and gives 03. The double
// nearest to 1.005 lies just below it, hence 1.00. A missing argument leaves its placeholder in
// the text, an invalid variant writes null, and a null string writes nothing. A choice takes the
// last branch whose limit is met, and that branch is formatted again: 3 is above 1, so its nested
// element yields "3 files".
INSTANTIATE_TEST_SUITE_P(
    Patterns, MessageFormatTable,
    ::testing::Values(
        FormatCase{"PlainText", "no placeholders", {}, "no placeholders"},
        FormatCase{"TextArgument", "Job {0} done", {QString("A1")}, "Job A1 done"},
        FormatCase{"ReorderedArguments", "{1}-{0}-{1}", {QString("a"), QString("b")}, "b-a-b"},
        FormatCase{"PathPattern", "{0}{1}_{2}_{3}.properties", {QString("/L/"), QString("Message"), QString("ja"), QString("JP")},
                   "/L/Message_ja_JP.properties"},
        FormatCase{"IntegerGeneralGroups", "{0}", {1234567}, "1,234,567"},
        FormatCase{"DoubleGeneralThreeFractionDigits", "{0}", {33.33333}, "33.333"},
        FormatCase{"DoubleWholeHasNoFraction", "{0}", {100.0}, "100"},
        FormatCase{"NegativeNumber", "{0}", {-1234.5}, "-1,234.5"},
        FormatCase{"NumberKeyword", "Inktype{0,number}", {7}, "Inktype7"},
        FormatCase{"NumberKeywordGroups", "{0,number}", {qint64(1234567890123)}, "1,234,567,890,123"},
        FormatCase{"Pad2", "{0,number,##00}", {3}, "03"},
        FormatCase{"Pad2NoGrouping", "{0,number,##00}", {12345}, "12345"},
        FormatCase{"Pad3", "page{0,number,###000}.ppx", {7}, "page007.ppx"},
        FormatCase{"Pad3Wide", "page{0,number,###000}.ppx", {1234}, "page1234.ppx"},
        FormatCase{"Pad4", "{0}_{1,number,####0000}", {QString("20261221"), 12}, "20261221_0012"},
        FormatCase{"Pad4Negative", "{0,number,####0000}", {-12}, "-0012"},
        FormatCase{"TwoTiles", "TileInfo_{0,number,##00}_{1,number,##00}.xml", {1, 30}, "TileInfo_01_30.xml"},
        FormatCase{"HashOnlyZero", "{0,number,#}.{1,number,#}", {0, 12}, "0.12"},
        FormatCase{"PadDoubleRoundsHalfEven", "{0,number,##00}|{1,number,##00}|{2,number,##00}", {2.5, 3.5, 2.51}, "02|04|03"},
        FormatCase{"FractionPattern", "{0,number,0.00}", {1.005}, "1.00"},
        FormatCase{"FractionPatternPads", "{0,number,#,##0.00}", {1234.5}, "1,234.50"},
        FormatCase{"FractionPatternPadsWholeNumbers", "{0,number,#,##0.00}|{1,number,0.0}|{2,number,0.00%}",
                   {1234, qint64(-7), 1}, "1,234.00|-7.0|100.00%"},
        FormatCase{"IntegerStyle", "{0,number,integer}", {1234.5}, "1,234"},
        FormatCase{"PercentStyle", "{0,number,percent}", {0.25}, "25%"},
        FormatCase{"QuotedBraces", "'{'af80'}'#{0}", {QString("x")}, "{af80}#x"},
        FormatCase{"DoubledApostrophe", "It''s {0}", {QString("ok")}, "It's ok"},
        FormatCase{"QuotedPlaceholder", "'{0}' is {0}", {QString("v")}, "{0} is v"},
        FormatCase{"QuotedRun", "'a''b' {0}", {1}, "a'b 1"},
        FormatCase{"ApostropheInsideElementStyle", "{0,number,'#'0}", {5}, "#5"},
        FormatCase{"MissingArgument", "Error [{0}] [{1}]", {QString("x")}, "Error [x] [{1}]"},
        FormatCase{"MissingTypedArgument", "{0,number,##00}", {}, "{0}"},
        FormatCase{"InvalidVariantIsNull", "a{0}b", {QVariant()}, "anullb"},
        FormatCase{"NullStringIsEmpty", "a{0}b", {QString()}, "ab"},
        FormatCase{"BooleanArgument", "{0}", {true}, "true"},
        FormatCase{"LoneClosingBraceIsText", "a}b", {}, "a}b"},
        FormatCase{"ChoiceFormat", "{0,choice,0#none|1#one|1<{0,number,integer} files}", {3}, "3 files"},
        FormatCase{"ChoiceFormatSingle", "{0,choice,0#none|1#one|1<many}", {1}, "one"}));

TEST(MessageFormatTest, MalformedPatternsThrow)
{
    // Unclosed braces, indexes that are not plain numbers, an unknown kind, a # after a 0, a
    // second decimal point, a comma with no digit after it, an empty choice and an open quote.
    const QStringList bad = {"{0", "abc {", "{x}", "{-1}", "{}", "{0,nosuch}", "{0,number,#0#}", "{0,number,0.0.0}",
                             "{0,number,#,##0,}", "{0,choice,}", "{0,number,'0}"};
    // Construction and formatting stand in one expression, so the check passes whichever of the
    // two throws.
    for (const QString& pattern : bad)
        EXPECT_THROW(MessageFormat(pattern).format({1}), MessageFormatException) << pattern.toStdString();
}

TEST(MessageFormatTest, TextGivenToNumberElementThrows)
{
    // Text is not parsed as a number, even when it consists of digits.
    EXPECT_THROW(MessageFormat::format("{0,number,##00}", QString("12")), MessageFormatException);
    // ... but a missing one is written out, not an error
    EXPECT_EQ(MessageFormat::format("{0,number,##00}"), "{0}");
}

TEST(MessageFormatTest, ExceptionCarriesText)
{
    // Written as try and catch because EXPECT_THROW gives no access to the exception's text. FAIL
    // covers the case that nothing is thrown.
    try {
        MessageFormat("{0");
        FAIL();
    } catch (const MessageFormatException& e) {
        EXPECT_TRUE(e.text().contains("Unmatched braces"));
    }
}

TEST(MessageFormatTest, VariadicFormTakesPlainValues)
{
    // qint8 is a character type in C++, yet it has to come out as the number 7, while QChar stays
    // a letter.
    EXPECT_EQ(MessageFormat::format("{0}_{1,number,##00}_{2}_{3}", "lit", 5, QChar('c'), qint8(7)), "lit_05_c_7");
    EXPECT_EQ(MessageFormat::format("{0} {1}", QString("a"), QStringLiteral("b")), "a b");
    EXPECT_EQ(MessageFormat::format("{0,number,####0000}", qint64(42)), "0042");
    EXPECT_EQ(MessageFormat::format("{0,number,##00}", 7u), "07");
    // Widened to double, 0.1f is about 0.100000001; the limit of three fraction digits hides the
    // difference.
    EXPECT_EQ(MessageFormat::format("{0}", 0.1f), "0.1");
}

TEST(MessageFormatTest, GeneralFormFollowsLocaleSeparators)
{
    EXPECT_EQ(MessageFormat("{0}", QLocale(QLocale::German, QLocale::Germany)).format({1234.5}), "1.234,5");
    // The default locale (en_US in the tests) gives the English separators.
    EXPECT_EQ(MessageFormat::format("{0}", 1234.5), "1,234.5");
    // Padded patterns never group, whatever the locale: file names depend on it.
    EXPECT_EQ(MessageFormat("{0,number,###000}", QLocale(QLocale::German, QLocale::Germany)).format({123456}), "123456");
}

// The one-call form keeps the patterns it parsed: a change of the default locale must still
// show, and a faulty pattern must fail every time, not only the first.
TEST(MessageFormatTest, KeptPatternsFollowTheDefaultLocale)
{
    const QLocale before;
    // Puts the pattern among the kept ones under the English default, so that the German call
    // below meets one parsed earlier.
    EXPECT_EQ(MessageFormat::format("{0} kept", 1234.5), "1,234.5 kept");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(MessageFormat::format("{0} kept", 1234.5), "1.234,5 kept");
    QLocale::setDefault(before);
    EXPECT_EQ(MessageFormat::format("{0} kept", 1234.5), "1,234.5 kept");
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(MessageFormat::format("{0,number,#0#} kept", 1), MessageFormatException);
}

TEST(MessageFormatTest, Specials)
{
    EXPECT_EQ(MessageFormat::format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(MessageFormat::format("{0}", -std::numeric_limits<double>::infinity()), "-\u221E");
    // Rounds to zero at three fraction digits, and the minus sign goes with the digits.
    EXPECT_EQ(MessageFormat::format("{0}", -0.0001), "0");
    // The smallest qint64 has no positive counterpart, so formatting by negating it first would
    // overflow.
    EXPECT_EQ(MessageFormat::format("{0}", std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808");
    // Rounding carries through all the nines, and the zeros left in the fraction are dropped.
    EXPECT_EQ(MessageFormat::format("{0}", 0.9995), "1");
    // The carry adds a fourth integer digit, so grouping has to follow rounding.
    EXPECT_EQ(MessageFormat::format("{0}", 999.9999), "1,000");
}

TEST(MessageFormatTest, DateElements)
{
    const QDateTime dt(QDate(2026, 12, 21), QTime(13, 5, 9, 42));
    // The 42 milliseconds are padded to three places, giving 042.
    EXPECT_EQ(MessageFormat::format("{0,date,yyyyMMdd_HHmmss_SSS}", dt), "20261221_130509_042");
    // The general date layout depends on the locale, so only its presence is checked.
    EXPECT_FALSE(MessageFormat::format("{0}", dt).isEmpty());
}

TEST(MessageFormatTest, CopiesShareTheParsedPattern)
{
    MessageFormat a("x{0}");
    MessageFormat b = a;
    EXPECT_EQ(b.format({1}), "x1");
    EXPECT_EQ(b.pattern(), "x{0}");
}

TEST(DecimalFormatTest, NegativeSubPatternAndAffixes)
{
    // The quoted # is a literal prefix. The part after the semicolon is used for negative numbers,
    // and its brackets replace the minus sign.
    DecimalFormat f("'#'0.0;(0.0)", QLocale::c());
    // 1.25 is an exact tie and goes to the even digit 2.
    EXPECT_EQ(f.format(1.25), "#1.2");
    EXPECT_EQ(f.format(-1.35), "(1.4)");
    // No 0 stands before the point, so no leading zero is written.
    EXPECT_EQ(DecimalFormat(".##", QLocale::c()).format(0.5), ".5");
    // The group size comes from the last comma alone: three digits throughout, despite the shorter
    // group before it.
    EXPECT_EQ(DecimalFormat("#,##,###", QLocale::c()).format(qint64(1234567)), "1,234,567");
}

} // namespace
