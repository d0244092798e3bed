#include "support/BindingTestSupport.h"

#include "cmn/color/ColorUtil.h"
#include "rip/bmf/BmfIo.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/color/replace/ReplaceColors.h"
#include "rip/properties/XmlSpool.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSize>

namespace {

using rip::ReplaceColors;

// One pixel of a page pixel file: flags (0x80 raster, 0x40 CMYK, 0x20 RGB, 0x10 gray; low bits
// the spot index's high bits), spot index low byte, then K (or gray) C M Y (or R G B).
struct Pixel {
    quint8 flags;
    quint8 spot;
    quint8 k, c, m, y;
};

constexpr quint8 VECTOR_CMYK = 0x40;
constexpr quint8 RASTER_CMYK = 0x80 | 0x40;
constexpr quint8 VECTOR_GRAY = 0x10;
constexpr quint8 VECTOR_RGB = 0x20;
constexpr quint8 RASTER_RGB = 0x80 | 0x20;

// A job of two pages spooled as the inspection writes them: page 1 holds a spot colour "Gold",
// a vector CMYK colour twice, a vector gray, RGB, a raster gradation K and a raster colour that
// misses the gradation rule; page 2 holds RGB only.
class ReplaceColorsTest : public testsupport::InstallationFixture
{
protected:
    static constexpr qint32 CYAN = 0x00FF0000;   // K 0, C 255
    static constexpr qint32 GOLD = 0x0000C8FF;   // M 200, Y 255
    static constexpr qint32 GRAY = qint32(0x80000000u);

    const QList<Pixel> page1{
        {VECTOR_CMYK, 1, 0, 0, 200, 255},   // the spot "Gold"
        {VECTOR_CMYK, 0, 0, 255, 0, 0},     // cyan
        {VECTOR_RGB, 0, 0, 255, 0, 0},      // red: never replaceable
        {VECTOR_CMYK, 0, 0, 255, 0, 0},     // cyan again
        {VECTOR_GRAY, 0, 128, 0, 0, 0},     // gray 128
        {RASTER_CMYK, 0, 255, 3, 3, 3},     // gradation K
        {RASTER_CMYK, 0, 255, 4, 3, 3},     // C 4: no gradation
        {RASTER_RGB, 0, 0, 0, 255, 0},
    };
    const QList<Pixel> page2{{VECTOR_RGB, 0, 0, 1, 2, 3}, {RASTER_RGB, 0, 0, 4, 5, 6}};

    void SetUp() override
    {
        InstallationFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("job/wrk")));
        job = std::make_unique<rip::JobDir>(path(QStringLiteral("job")), 0);
        auto spool = std::make_shared<rip::XmlSpool>();
        spool->setPages(2);
        job->setSpoolInfo(spool);
        rip::BmfIo writer(*job);
        ASSERT_TRUE(writer.createSpotInfo());
        writer.notifySpotData(1, QStringLiteral("Gold"));
        ASSERT_TRUE(writer.saveSpotInfo());
        write(writer, 1, page1);
        write(writer, 2, page2);
        reader = std::make_unique<rip::BmfIo>(*job);
        ASSERT_TRUE(reader->openInputChannel(1));
        ASSERT_TRUE(reader->openInputChannel(2));
    }

    static void write(rip::BmfIo& writer, int page, const QList<Pixel>& pixels)
    {
        QByteArray row;
        for (const Pixel& p : pixels)
            row.append(char(p.flags)).append(char(p.spot)).append(char(p.k)).append(char(p.c)).append(char(p.m)).append(char(p.y));
        // Every page as wide as the widest, padded with white RGB.
        while (row.size() < 8 * 6)
            row.append(char(VECTOR_RGB)).append(char(0)).append(char(0)).append(char(255)).append(char(255)).append(char(255));
        ASSERT_TRUE(writer.openOutputChannel(page, 8, 1));
        ASSERT_TRUE(writer.notifyPreviewData(page, 0, 0, 8, row));
        ASSERT_TRUE(writer.closeOutputChannel(page));
    }

    std::unique_ptr<rip::JobDir> job;
    std::unique_ptr<rip::BmfIo> reader;
};

TEST_F(ReplaceColorsTest, PageColoursAreSpotsVectorColoursAndGradations)
{
    const rip::ReplacePageColors colors = ReplaceColors::readPage(*reader, 1);
    EXPECT_EQ(colors.spotNames, (QMap<int, QString>{{1, QStringLiteral("Gold")}}));
    EXPECT_EQ(colors.spotValues, (QMap<int, qint32>{{1, GOLD}}));
    EXPECT_EQ(colors.values, (std::set<qint32>{GRAY, CYAN})) << "gray and CMYK vector pixels, each once, signed order";
    EXPECT_EQ(colors.gradations, (std::set<qint32>{cmn::ColorUtil::GRADATION_K}));

    const rip::ReplacePageColors rgb = ReplaceColors::readPage(*reader, 2);
    EXPECT_TRUE(rgb.spotNames.isEmpty() && rgb.spotValues.isEmpty() && rgb.values.empty() && rgb.gradations.empty());
}

TEST_F(ReplaceColorsTest, APickSetsUpTheSourceColourOfReplaceablePixelsOnly)
{
    struct Case {
        int x;
        std::optional<std::pair<qint32, qint32>> picked;
        qint32 shown;
    } cases[] = {
        {0, std::make_pair(1, GOLD), GOLD},
        {1, std::make_pair(0, CYAN), CYAN},
        {2, std::nullopt, 0x0000FFFF}, // red, read as its KCMY form
        {5, std::make_pair(0, cmn::ColorUtil::GRADATION_K), cmn::ColorUtil::GRADATION_K},
        {6, std::nullopt, qint32(0xFF040303u)},
    };
    for (const Case& c : cases) {
        const rip::ReplacePixel pixel = ReplaceColors::readPixel(*reader, 1, c.x, 0);
        EXPECT_EQ(ReplaceColors::pickedSource(pixel), c.picked) << "pixel " << c.x;
        EXPECT_EQ(ReplaceColors::shownKcmy(pixel), c.shown) << "pixel " << c.x;
    }
    EXPECT_THROW(ReplaceColors::readPixel(*reader, 1, 8, 0), std::out_of_range);
}

TEST(ReplaceColorRulesTest, PackedValuesHighlightAndImport)
{
    const cmn::Cmyk k200 = ReplaceColors::unpackKcmy(qint32(0xC80A141Eu));
    EXPECT_EQ(k200, cmn::Cmyk(10, 20, 30, 200)) << "K is read without sign";
    EXPECT_EQ(ReplaceColors::packKcmy(k200), qint32(0xC80A141Eu));

    // Pure cyan shows as RGB 0x00FFFF; its complement, red, is M and Y in KCMY.
    EXPECT_EQ(ReplaceColors::highlight(0x00FF0000), 0x0000FFFF);
    EXPECT_EQ(ReplaceColors::highlight(0x00000000), qint32(0xFFFFFFFFu)) << "white against black";

    EXPECT_EQ(ReplaceColors::importAmounts(cmn::Cmyk(200, 0, 10, 50), {1, 2, 3, 4, 131}), (QList<qint32>{200, 0, 10, 50, 0}));
    EXPECT_EQ(ReplaceColors::importAmounts(cmn::Cmyk(200, 0, 10, 50), {4, 136, 1}), (QList<qint32>{50, 0, 200}));

    EXPECT_EQ(ReplaceColors::keptDifference(5.0), std::optional<double>(5.0));
    EXPECT_EQ(ReplaceColors::keptDifference(4.99), std::nullopt);
}

} // namespace
