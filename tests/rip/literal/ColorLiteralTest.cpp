#include "LiteralBundleFixture.h"

#include "rip/literal/AmScreenLiteral.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/literal/CutLiteral.h"
#include "rip/literal/InkLiteral.h"

#include <QColor>

#include <limits>

using rip::AmScreenLiteral;
using rip::ColorLiteral;
using rip::CutLiteral;
using rip::InkLiteral;

namespace {

class ColorLiteralTest : public LiteralBundleFixture {};

} // namespace

TEST(InkColorTest, EveryCodeHasItsDisplayColourAndUnknownCodesAreBlack)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor clear(240, 240, 240);
    const struct {
        qint32 code;
        QColor color;
    } cases[] = {
        {InkLiteral::CYAN, QColor(0, 255, 255)},     {InkLiteral::MAGENTA, QColor(255, 0, 255)},
        {InkLiteral::YELLOW, QColor(255, 255, 0)},   {InkLiteral::BLACK, black},
        {InkLiteral::L_CYAN, QColor(128, 255, 255)}, {InkLiteral::L_MAGENTA, QColor(255, 128, 255)},
        {InkLiteral::ORANGE, QColor(255, 128, 0)},   {InkLiteral::GREEN, QColor(0, 255, 0)},
        {InkLiteral::RED, QColor(255, 0, 0)},        {InkLiteral::BLUE, QColor(0, 0, 255)},
        {InkLiteral::G_YELLOW, QColor(255, 200, 0)}, {InkLiteral::GRAY, QColor(128, 128, 128)},
        {InkLiteral::VIOLET, QColor(128, 0, 255)},   {InkLiteral::L_BLUE, QColor(128, 128, 255)},
        {InkLiteral::WHITE, white},                  {InkLiteral::L_YELLOW, QColor(255, 255, 128)},
        {InkLiteral::L_BLACK, QColor(92, 92, 92)},   {24, clear},
        {InkLiteral::BINDER, QColor(248, 248, 248)}, {InkLiteral::CLEANER, QColor(248, 248, 248)},
        {InkLiteral::MIX_K, QColor(64, 0, 0)},       {InkLiteral::SPECIAL, white},
        {InkLiteral::SPECIAL2, white},               {InkLiteral::SPECIAL3, white},
        {InkLiteral::CLEAR, clear},                  {InkLiteral::CLEAR2, clear},
        {InkLiteral::SP_SLOT_1, white},              {InkLiteral::SP_SLOT_16, white},
        {InkLiteral::SP_SLOT_5_LC, white},           {InkLiteral::SP_SLOT_6_LM, white},
        // Codes without a colour of their own.
        {0, black},  {18, black}, {20, black}, {23, black}, {25, black},
        {InkLiteral::DISCHARGE, black}, {0x8A, black}, {0x8F, black}, {0xA2, black},
        {-1, black}, {std::numeric_limits<qint32>::max(), black}, {std::numeric_limits<qint32>::min(), black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QColor color = ColorLiteral::getInkColor(c.code);
        EXPECT_EQ(color, c.color) << color.name().toStdString();
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST_F(ColorLiteralTest, ColourNamesUseThreeDigitKeys)
{
    writeBundle({"i001", "i012", "i1234", "n005"});
    EXPECT_EQ(ColorLiteral::getColorName(1), lit("i001"));
    EXPECT_EQ(ColorLiteral::getColorName(12), lit("i012"));
    EXPECT_EQ(ColorLiteral::getColorName(1234), lit("i1234"));
    EXPECT_EQ(ColorLiteral::getColorShortName(5), lit("n005"));
    EXPECT_EQ(ColorLiteral::getColorName(InkLiteral::SPECIAL), undefined("i131"));
    EXPECT_EQ(ColorLiteral::getColorShortName(-7), undefined("n-007"));
}

TEST_F(ColorLiteralTest, ShapeNameKeyCountsShapesFromOne)
{
    writeBundle({"p301", "p310"});
    EXPECT_EQ(AmScreenLiteral::getShapeName(AmScreenLiteral::SHAPE_EUCLIDEAN_ROUND), lit("p301"));
    EXPECT_EQ(AmScreenLiteral::getShapeName(AmScreenLiteral::SHAPE_SCREEN_FINE_LINE), lit("p310"));
    EXPECT_EQ(AmScreenLiteral::getShapeName(-1), undefined("p300"));
    EXPECT_EQ(AmScreenLiteral::getShapeName(99), undefined("p3100"));
    // No overflow at the largest shape a file can hold.
    EXPECT_EQ(AmScreenLiteral::getShapeName(std::numeric_limits<qint32>::max()), undefined("p32147483648"));
}

TEST(InkLiteralTest, ProfileSuitsAPrinterOnlyWithTheSameInkTypeAndACompatibleSet)
{
    const qint32 pigment = InkLiteral::PIGMENT;
    const struct {
        qint32 profType;
        qint32 prnType;
        qint32 profSet;
        qint32 prnSet;
        bool suits;
    } cases[] = {
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::CMYK, true},
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::CMYKLCLM, true},
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::CMYKORGR, true},
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::CMYKLCLMLYLK, true},
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::CMYKLCLMCM, true},
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::CMYKLCLMLK, false},
        {pigment, pigment, InkLiteral::CMYK, InkLiteral::BMYK, false},
        {pigment, pigment, InkLiteral::BMYK, InkLiteral::BMYK, true},
        {pigment, pigment, InkLiteral::BMYK, InkLiteral::BMYKLBLM, true},
        {pigment, pigment, InkLiteral::BMYK, InkLiteral::CMYK, false},
        {pigment, pigment, InkLiteral::BMYK, InkLiteral::BMYK_CMYK, false},
        {pigment, pigment, InkLiteral::CMYKLCLM, InkLiteral::CMYK, false},
        {pigment, pigment, InkLiteral::CMYKLCLM, InkLiteral::CMYKLCLM, true},
        {pigment, pigment, InkLiteral::WHITE_ONLY, InkLiteral::WHITE_ONLY, true},
        {pigment, pigment, 99, 99, true},
        {pigment, InkLiteral::SOLVENT, InkLiteral::CMYK, InkLiteral::CMYK, false},
        {InkLiteral::UV, pigment, InkLiteral::BMYK, InkLiteral::BMYK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profType << '/' << c.prnType << ' ' << c.profSet << '/' << c.prnSet);
        EXPECT_EQ(InkLiteral::isSpecifiableInkset(c.profType, c.prnType, c.profSet, c.prnSet), c.suits);
    }
}

TEST(CutLiteralTest, ReservedWordsAreANewSetEachTime)
{
    std::set<QString> words = CutLiteral::getReservedWord();
    EXPECT_EQ(words, std::set<QString>{QStringLiteral("FRAMECUT")});
    words.insert(QStringLiteral("OTHER"));
    EXPECT_EQ(CutLiteral::getReservedWord().size(), 1u);
}

TEST(CutLiteralTest, StepSizesOnlyForTheMakersCommandLanguage)
{
    const auto steps = CutLiteral::getStepSize(QStringLiteral("ZGL-IIc"));
    ASSERT_TRUE(steps.has_value());
    EXPECT_DOUBLE_EQ((*steps)[0], 0.01);
    EXPECT_DOUBLE_EQ((*steps)[1], 0.025);
    for (const QString& language : {QStringLiteral("zgl-iic"), QStringLiteral("ZGL-IIc "), QStringLiteral("HP-GL"),
                                    QStringLiteral(""), QString()}) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_FALSE(CutLiteral::getStepSize(language).has_value());
    }
}
