#include "cmn/math/SizeCalc.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

#include <limits>

using namespace cmn;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(SizeCalcTest, DotTruncatesTowardZeroAndSaturates)
{
    struct Case { double mm; double dpi; qint32 dots; };
    const Case cases[] = {
        {25.4, 720, 720}, {0.0352, 720, 0}, {10, 360, 141}, {-10, 360, -141},
        {kNaN, 720, 0}, {10, kNaN, 0}, {kInf, 720, std::numeric_limits<qint32>::max()},
        {-kInf, 720, std::numeric_limits<qint32>::min()},
        {1e12, 1440, std::numeric_limits<qint32>::max()},
        {-1e12, 1440, std::numeric_limits<qint32>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeCalc::dot(c.mm, c.dpi), c.dots) << c.mm << " mm at " << c.dpi;
    EXPECT_EQ(SizeCalc::dot(std::optional<double>(25.4), 360.0), 360);
    EXPECT_EQ(SizeCalc::dot(std::optional<double>(25.4), std::optional<double>(360.0)), 360);
    EXPECT_THROW(SizeCalc::dot(std::optional<double>(), 360.0), std::bad_optional_access);
}

TEST(SizeCalcTest, RecordsUseScanResolutionForXAndWidth)
{
    const RectDouble r(25.4, 25.4, 50.8, 50.8);
    EXPECT_EQ(SizeCalc::dot(r, 720.0, 360.0), QRect(720, 360, 1440, 720));
    EXPECT_EQ(SizeCalc::dot(r, DimDouble(720, 360)), QRect(720, 360, 1440, 720));
    EXPECT_EQ(SizeCalc::dot(r, std::optional<double>(720), std::optional<double>(360)),
              QRect(720, 360, 1440, 720));
    EXPECT_EQ(SizeCalc::realDot(r, 720.0, 360.0), RectDouble(720, 360, 1440, 720));
    EXPECT_EQ(SizeCalc::dot(DimDouble(25.4, 50.8), 720.0, 360.0), QSize(720, 720));
    EXPECT_EQ(SizeCalc::dot(PtDouble(25.4, 50.8), DimDouble(360, 720)), QPoint(360, 1440));
    EXPECT_EQ(SizeCalc::realDot(PtDouble(12.7, 12.7), 720.0, 360.0), PtDouble(360, 180));
    EXPECT_DOUBLE_EQ(SizeCalc::realDot(10.0, 360.0), 3600.0 / 25.4);
}

TEST(SizeCalcTest, MmAndDpi)
{
    EXPECT_EQ(SizeCalc::mm(720, 720.0), 25.4);
    EXPECT_EQ(SizeCalc::mm(std::optional<qint32>(360), std::optional<double>(720)), 12.7);
    EXPECT_EQ(SizeCalc::mm(QRect(720, 360, 1440, 720), 720.0, 360.0), RectDouble(25.4, 25.4, 50.8, 50.8));
    EXPECT_EQ(SizeCalc::mm(QSize(720, 720), 720.0, 360.0), DimDouble(25.4, 50.8));
    EXPECT_EQ(SizeCalc::mm(QPoint(360, 360), 720.0, 360.0), PtDouble(12.7, 25.4));
    EXPECT_EQ(SizeCalc::dpi(720, 25.4), 720.0);
    EXPECT_EQ(SizeCalc::dpi(std::optional<qint32>(360), std::optional<double>(25.4)), 360.0);
}

TEST(SizeCalcTest, InchAndAreaConversions)
{
    EXPECT_EQ(SizeCalc::convInchToMm(2.0), 50.8);
    EXPECT_EQ(SizeCalc::convMmToInch(50.8), 2.0);
    EXPECT_EQ(SizeCalc::convMmToInchR(100.0, 2), 3.94);
    EXPECT_EQ(SizeCalc::convInchToMmR(1.0 / 3.0, 1), 8.5);
    EXPECT_EQ(SizeCalc::convSqmToSqft(1.0), 10.7639);
}

TEST(SizeCalcTest, RoundDecimalHalvesGoUp)
{
    struct Case { double v; int n; double out; };
    const Case cases[] = {
        {0.125, 2, 0.13}, {1.005, 2, 1.0}, {0.5, 0, 1.0}, {-0.5, 0, 0.0}, {2.5, 0, 3.0},
        {-2.5, 0, -2.0}, {-0.125, 2, -0.12}, {1234.5, -2, 1200.0}, {1250.0, -2, 1300.0},
        {12.3456, 3, 12.346}, {kNaN, 2, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeCalc::roundDecimal(c.v, c.n), c.out) << c.v << " n=" << c.n;
    // A product beyond the 64-bit range saturates.
    EXPECT_EQ(SizeCalc::roundDecimal(1e300, 2), 9223372036854775807.0 / 100.0);
}

TEST(SizeCalcTest, ShortestTextReadsBackExactly)
{
    struct Case { double v; const char* text; };
    const Case cases[] = {
        {1.0, "1.0"}, {0.5, "0.5"}, {12.345, "12.345"}, {0.001, "0.001"}, {1e-4, "1.0E-4"},
        {1e7, "1.0E7"}, {12345678.0, "1.2345678E7"}, {9999999.0, "9999999.0"}, {0.1 + 0.2, "0.30000000000000004"},
        {-2.5, "-2.5"}, {0.0, "0.0"}, {kNaN, "NaN"}, {kInf, "Infinity"}, {-kInf, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeCalc::shortestText(c.v), QString::fromLatin1(c.text)) << c.v;
}

TEST(SizeCalcTest, DecimalTextsWithAtMostNDecimals)
{
    struct Case { double v; int n; const char* text; };
    const Case cases[] = {
        {12.3456, 2, "12.35"}, {0.0456, 3, "0.046"}, {0.0042, 2, "0.00"}, {7.25, 0, "7"},
        {1.0, 2, "1.0"}, {12.5, 0, "13"}, {100.0, 0, "100"}, {1e-4, 2, "0.00"},
        {1e-4, 6, "1.0E-4"}, {123456789.0, 2, "123456789.00"},
        // A value whose scaled form is beyond the 32-bit range.
        {98765432.125, 2, "98765432.13"},
        // Negative values: the magnitude's text with "-" in front.
        {-0.1234, 2, "-0.12"}, {-12.3456, 2, "-12.35"}, {-0.126, 2, "-0.13"}, {-7.25, 0, "-7"},
        {-0.0042, 2, "0.00"}, {-1.5, 3, "-1.5"}, {-0.0, 2, "0.0"},
        {kNaN, 2, "NaN"}, {kInf, 0, "Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeCalc::roundMmStr(c.v, c.n), QString::fromLatin1(c.text)) << c.v << " n=" << c.n;
    EXPECT_EQ(SizeCalc::convMmToInchStr(25.4, 2), QStringLiteral("1.0"));
    EXPECT_EQ(SizeCalc::convMmToInchStr(100.0, 2), QStringLiteral("3.94"));
    EXPECT_EQ(SizeCalc::convMmToInchStr(-100.0, 2), QStringLiteral("-3.94"));
    EXPECT_EQ(SizeCalc::convMmToInchStr(-3.048, 2), QStringLiteral("-0.12"));
}

TEST(SizeCalcTest, DecimalTextFormsOfTexts)
{
    EXPECT_EQ(SizeCalc::roundMmStr(QString(""), 2), QString(""));
    EXPECT_TRUE(SizeCalc::roundMmStr(QString(), 2).isNull());
    EXPECT_EQ(SizeCalc::roundMmStr(QStringLiteral("  12.3456 "), 2), QStringLiteral("12.35"));
    EXPECT_EQ(SizeCalc::roundMmStr(QStringLiteral("abc"), 2), QStringLiteral("abc"));
    EXPECT_EQ(SizeCalc::convMmToInchStr(QStringLiteral("100"), 2), QStringLiteral("3.94"));
    EXPECT_EQ(SizeCalc::convMmToInchStr(QStringLiteral("25.4"), 0), QStringLiteral("1"));
}
