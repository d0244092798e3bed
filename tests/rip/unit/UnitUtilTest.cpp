/*
 * Checks the texts that UnitUtil makes from lengths, areas, thicknesses, byte sizes, ink,
 * temperatures, counts and times. The expected text is mostly built by text(): a number written as
 * a literal, a space and the unit label that LiteralLocalizer holds for a key. The tests therefore
 * fix the number format and the choice of label key, but not the wording of the label. The fixture
 * sets the default locale first, because the literals depend on its separators. The last test
 * passes no unit and lets the current XmlEnv supply it.
 */
#include "rip/unit/UnitUtil.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEnv.h"

#include <QTemporaryDir>

#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using rip::UnitUtil;

namespace {

// Unit codes for the second argument. Codes such as 2, 3, 7 and 9 serve below as unknown units,
// which give no text.
constexpr qint32 MM = 0;
constexpr qint32 INCH = 1;

QString label(const char* key)
{
    return rip::LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
}

QString text(const char* number, const char* key)
{
    return QString::fromUtf8(number) + QLatin1Char(' ') + label(key);
}

class UnitUtilTest : public ::testing::Test {
protected:
    // The literals need a comma for grouping and a point for decimals, whatever the machine's
    // locale. The default locale belongs to the process and stays set after the test.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// PassedTime reuses this type with seconds in value and leaves unit unread.
struct LengthCase {
    qint64 value;
    qint32 unit;
    const char* number;
    const char* key;
};

} // namespace

TEST_F(UnitUtilTest, LengthAndArea)
{
    EXPECT_EQ(UnitUtil::getLengthString(1234.5, MM), text("1,234.5", "u011"));
    EXPECT_EQ(UnitUtil::getLengthString(25.4, INCH), text("1", "u014"));
    // Two decimals at most, and trailing zeros are dropped: 25.4 in inches gives "1", not "1.00".
    EXPECT_EQ(UnitUtil::getLengthString(10.0 / 3.0, MM), text("3.33", "u011"));
    EXPECT_EQ(UnitUtil::getLengthString(-12.345, MM), text("-12.35", "u011")) << "-12.345 lies just beyond the half";
    // 0.125 is exact in binary, so it is a true tie and goes to the even digit 2.
    EXPECT_EQ(UnitUtil::getLengthString(0.125, MM), text("0.12", "u011")) << "half-even";
    EXPECT_TRUE(UnitUtil::getLengthString(1.0, 2).isNull());
    EXPECT_EQ(UnitUtil::getAreaSizeString(2.5, MM), text("2.5", "u141"));
    EXPECT_EQ(UnitUtil::getAreaSizeString(1.0, INCH), text("10.76", "u142"));
    EXPECT_TRUE(UnitUtil::getAreaSizeString(1.0, 7).isNull());
}

TEST_F(UnitUtilTest, MediaLengths)
{
    // The unrounded value picks the number of decimals: 99999 is below 100,000 and keeps two,
    // though it rounds to 100.00, while 100049 gets one. With one decimal the rest is cut: 304799
    // / 304.8 = 999.997 gives 999.9. From 1,000 feet on, no decimals are shown.
    const LengthCase cases[] = {
        {99999, MM, "100.00", "u013"},  {100049, MM, "100.0", "u013"}, {1500, MM, "1.50", "u013"},
        {123456789, MM, "123,456.7", "u013"},
        {609600, INCH, "2,000", "u015"}, {304799, INCH, "999.9", "u015"}, {3048, INCH, "10.0", "u015"},
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(UnitUtil::getMediaLengthString(c.value, c.unit), text(c.number, c.key)) << c.value;
    // A negative length gives a label alone, without number or unit.
    EXPECT_EQ(UnitUtil::getMediaLengthString(-1, MM), label("v003"));
    EXPECT_EQ(UnitUtil::getMediaLengthString(-1, INCH), label("v003"));
    EXPECT_EQ(UnitUtil::getMediaLengthString(5000, 9), QString(""));
}

TEST_F(UnitUtilTest, MediaResiduals)
{
    // Unlike the media length, the metric residual is cut to whole units: 1999 gives 1 and 999
    // gives 0.
    const LengthCase cases[] = {
        {1999, MM, "1", "u013"}, {999, MM, "0", "u013"}, {2500000, MM, "2,500", "u013"},
        {304799, INCH, "999.9", "u015"}, {609600, INCH, "2,000", "u015"},
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(UnitUtil::getMediaResidualString(c.value, c.unit), text(c.number, c.key)) << c.value;
    EXPECT_EQ(UnitUtil::getMediaResidualString(-1, MM), label("v003"));
    EXPECT_EQ(UnitUtil::getMediaResidualString(5000, 9), QString(""));
}

TEST_F(UnitUtilTest, Thickness)
{
    EXPECT_EQ(UnitUtil::getThicknessString(1.25f, MM), text("1.2", "u011"));
    EXPECT_EQ(UnitUtil::getThicknessString(2.0f, MM), text("2.0", "u011"));
    // In inches the thickness is counted in thousandths: 0.254 / 0.0254 = 10.0, with the zero
    // kept.
    EXPECT_EQ(UnitUtil::getThicknessString(0.254f, INCH), text("10.0", "u019"));
    EXPECT_EQ(UnitUtil::getThicknessString(0.5f, INCH), text("19.6", "u019")) << "19.685 truncated";
    EXPECT_EQ(UnitUtil::getThicknessString(0.5f, 3), QString(""));
}

TEST_F(UnitUtilTest, ByteSizes)
{
    EXPECT_EQ(UnitUtil::getFileSizeString(512), text("0.50", "u032"));
    // One byte short of 1024 * 1024, so the smaller unit is chosen before rounding turns 1,023.999
    // into 1,024.00.
    EXPECT_EQ(UnitUtil::getFileSizeString(1048575), text("1,024.00", "u032"));
    EXPECT_EQ(UnitUtil::getFileSizeString(3.0 * 1024 * 1024), text("3.00", "u033"));
    EXPECT_EQ(UnitUtil::getFileSizeString(1.5 * 1024 * 1024 * 1024), text("1.50", "u034"));
    EXPECT_EQ(UnitUtil::getFileSizeString(std::nullopt), QString(""));
    EXPECT_EQ(UnitUtil::getMemSizeString(512.0 * 1024 * 1024), text("512.0", "u033"));
    EXPECT_EQ(UnitUtil::getMemSizeString(2.25 * 1024 * 1024 * 1024), text("2.2", "u034")) << "half-even";
    EXPECT_EQ(UnitUtil::getMemSizeString(std::nullopt), QString(""));
}

TEST_F(UnitUtilTest, InkTemperatureAndCounts)
{
    EXPECT_EQ(UnitUtil::getInkUsedString(1234567), text("1,234.567", "u136"));
    EXPECT_EQ(UnitUtil::getInkUsedString(5), text("0.005", "u136"));
    // Zero is a case of its own: a label replaces the number and its unit.
    EXPECT_EQ(UnitUtil::getHeaterTempretureString(0), label("s041"));
    EXPECT_EQ(UnitUtil::getHeaterTempretureString(45), text("45", "u021"));
    EXPECT_EQ(UnitUtil::getTimesString(12345), text("12,345", "u071"));
}

TEST_F(UnitUtilTest, PassedTime)
{
    // The largest unit reached is used, with at most one decimal: 100 s / 60 = 1.67 gives 1.7, and
    // 129600 s / 86400 gives 1.5.
    const LengthCase cases[] = {
        {59, 0, "59", "u053"}, {90, 0, "1.5", "u052"}, {100, 0, "1.7", "u052"},
        {3600, 0, "1", "u051"}, {5400, 0, "1.5", "u051"}, {86400 * 3, 0, "3", "u054"},
        {129600, 0, "1.5", "u054"},
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(UnitUtil::getPassedTimeString(c.value), text(c.number, c.key)) << c.value;
}

TEST_F(UnitUtilTest, TimeInParts)
{
    const qint64 hms = (3600 + 2 * 60 + 3) * 1000LL;
    EXPECT_EQ(UnitUtil::getTimeString(hms), text("1", "u051") + QLatin1Char(' ') + text("2", "u052")
                                                + QLatin1Char(' ') + text("3", "u053"));
    EXPECT_EQ(UnitUtil::getTimeString(500), text("0", "u053"));
    // 86,703 s and 999 ms: the hours are zero and left out, and the milliseconds are cut.
    const qint64 dayMinSec = (86400 + 5 * 60 + 3) * 1000LL + 999;
    EXPECT_EQ(UnitUtil::getTimeString(dayMinSec), text("1", "u054") + QLatin1Char(' ') + text("5", "u052")
                                                      + QLatin1Char(' ') + text("3", "u053"));
    EXPECT_EQ(UnitUtil::getTimeString(std::nullopt), QString(""));
}

TEST_F(UnitUtilTest, LengthUnitIsReadFromTheEnvironmentOnEveryCall)
{
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    rip::XmlEnv::setInstallDirSource([path = install.path()] { return path; });
    {
        rip::XmlEnv env;
        // Constructing an XmlEnv makes it the current instance, which the calls without a unit
        // read.
        ASSERT_EQ(rip::XmlEnv::getInstance(), &env);
        env.setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_INCH);
        EXPECT_EQ(UnitUtil::getLengthString(50.8), text("2", "u014"));
        EXPECT_EQ(UnitUtil::getMediaResidualString(609600), text("2,000", "u015"));
        env.setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_MM);
        EXPECT_EQ(UnitUtil::getLengthString(50.8), text("50.8", "u011"));
        EXPECT_EQ(UnitUtil::getThicknessString(0.5f), text("0.5", "u011"));
        env.setLengthUnit(std::nullopt);
        EXPECT_TRUE(UnitUtil::getLengthString(50.8).isNull());
    }
    // env ended with the block above, so the next call finds no environment and returns a null
    // text.
    rip::XmlEnv::setInstallDirSource({});
    EXPECT_TRUE(UnitUtil::getAreaSizeString(1.0).isNull()) << "no environment: no unit";
}
