// Pre-RIP: the preview pixel files and their information file in the work folder.

#include "EngineTestSupport.h"

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QImage>

using namespace enginetest;
using platform::KivTicket;

namespace {

// Runs the engine on pre-RIP tickets and checks its three kinds of output: the result lines, the
// pixel files and the information file. A pixel file is checked as bare rows of six-byte pixels
// with no header, so its size must be width x height x 6 and a reader needs the width from
// elsewhere. The tests compare the sizes first and then probe single pixels. Runs in a loop share
// one work folder and one file name, so each file is checked before the next run replaces it.
class EnginePreRipTest : public EngineTest
{
protected:
    // The six bytes of a preview pixel.
    QList<int> pixel(const QString& file, int width, int x, int y) const
    {
        const QByteArray b = testsupport::readFile(file);
        QList<int> out;
        // Rows lie end to end: at width 72, pixel (5, 10) starts at byte (10 x 72 + 5) x 6 = 4350.
        // The cast comes first so that the product is made in qsizetype and not in int.
        const qsizetype at = (qsizetype(y) * width + x) * 6;
        // A byte past the end of the file comes out as -1, which no real byte can be, so a short
        // file fails the comparison instead of being read out of bounds.
        for (int i = 0; i < 6; ++i)
            out.append(at + i < b.size() ? int(quint8(b.at(at + i))) : -1);
        return out;
    }
};

TEST_F(EnginePreRipTest, PostScriptPagesGiveSixBytePixels)
{
    // Page 1: a CMYK patch (vector), an RGB image (raster) and the spot colour Gold; page 2 is
    // twice as wide.
    const QString page1 = QStringLiteral(
        "0.1 0.2 0.3 0.4 setcmykcolor 0 0 36 72 rectfill\n"
        "gsave 72 0 translate 36 72 scale 2 2 8 [2 0 0 2 0 0] {<ff000000ff00ff0000ff00ff>} false 3 colorimage grestore\n"
        "[/Separation (Gold) /DeviceCMYK {dup 0 mul exch dup 0.2 mul exch dup 0.8 mul exch 0.1 mul}] setcolorspace 1 setcolor "
        "108 0 36 72 rectfill");
    QByteArray ps = postScript(144, 72, {page1, QStringLiteral("<< /PageSize [288 72] >> setpagedevice 0 0 0 1 setcmykcolor 0 0 10 10 rectfill")},
                               QStringLiteral("%%DocumentCustomColors: (Gold)\n"));
    const QString in = writeInput(QStringLiteral("job.ps"), ps);
    KivTicket t = ticket(platform::kivop::PRE_RIP, in);
    // At 36 dpi two points make one pixel: page 1 becomes 72 x 36 and page 2 144 x 36. On page 1
    // the patch then covers columns 0..17, the image 36..53 and Gold 54..71, hence the probes at
    // columns 5, 45 and 63.
    t.set(QStringLiteral("Preview.Resolution"), QStringLiteral("36"));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    EXPECT_EQ(r.result(QStringLiteral("Pages")).intField(1), 2);
    EXPECT_EQ(r.result(QStringLiteral("Spot"), QStringLiteral("1")).textFrom(2), QStringLiteral("Gold"));

    const QString f1 = workDir() + QStringLiteral("/page000.ppx");
    const QString f2 = workDir() + QStringLiteral("/page001.ppx");
    const auto p1 = r.result(QStringLiteral("Preview"), QStringLiteral("1"));
    const auto p2 = r.result(QStringLiteral("Preview"), QStringLiteral("2"));
    EXPECT_EQ(p1.intField(2), 72);
    EXPECT_EQ(p1.intField(3), 36);
    EXPECT_EQ(p2.intField(2), 144);
    EXPECT_EQ(p1.textFrom(4), f1);
    EXPECT_EQ(QFileInfo(f1).size(), 72 * 36 * 6);
    EXPECT_EQ(QFileInfo(f2).size(), 144 * 36 * 6);

    // vector CMYK: flag 0x40, no spot, K C M Y
    const QList<int> cmyk = pixel(f1, 72, 5, 10);
    // Black stands before cyan: 0.4 x 255 = 102, then 25.5, 51 and 76.5. The halves may be rounded
    // either way, so one step of difference is allowed.
    const QList<int> want = {0x40, 0, 102, 26, 51, 77};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(cmyk.at(i), want.at(i), 1) << "byte " << i;
    // raster: the raster bit is set
    EXPECT_EQ(pixel(f1, 72, 45, 10).first() & 0xC0, 0xC0);
    // the spot: index 1, shown in its process colour (M .2, Y .8, K .1)
    const QList<int> gold = pixel(f1, 72, 63, 10);
    EXPECT_EQ(gold.at(0), 0x40);
    EXPECT_EQ(gold.at(1), 1);
    EXPECT_NEAR(gold.at(2), 26, 1);
    EXPECT_NEAR(gold.at(4), 51, 1);
    EXPECT_NEAR(gold.at(5), 204, 1);
    // untouched paper: no colour space
    EXPECT_EQ(pixel(f2, 144, 100, 10), (QList<int>{0, 0, 0, 0, 0, 0}));

    platform::KivTicket info;
    // The information file has the ticket's text form, so KivTicket can load it. It names a pixel
    // file without its folder, where the result line gives the full path.
    ASSERT_TRUE(info.load(workDir() + QLatin1Char('/') + QLatin1String(platform::KIV_PRERIP_INFO)));
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_EQ(info.value(QStringLiteral("Page.2.Width")), QStringLiteral("144"));
    EXPECT_EQ(info.value(QStringLiteral("Page.2.File")), QStringLiteral("page001.ppx"));
    EXPECT_EQ(info.value(QStringLiteral("Spot.1")), QStringLiteral("Gold"));
}

TEST_F(EnginePreRipTest, ImagesKeepTheirOwnColours)
{
    QImage rgb(60, 30, QImage::Format_RGB32);
    rgb.fill(QColor(10, 200, 30));
    rgb.setDotsPerMeterX(int(30 / 0.0254 + 0.5));
    rgb.setDotsPerMeterY(int(30 / 0.0254 + 0.5));
    QImage gray(60, 30, QImage::Format_Grayscale8);
    gray.fill(QColor(100, 100, 100));
    gray.setDotsPerMeterX(rgb.dotsPerMeterX());
    gray.setDotsPerMeterY(rgb.dotsPerMeterY());
    struct Case {
        const char* file;
        QImage img;
        QList<int> pixel;
    };
    // The upper bits of the first byte tell raster and colour space apart: 0xA0 is the raster bit
    // with 0x20 for RGB, 0x90 the same with 0x10 for gray. RGB values stand unchanged in bytes 3
    // to 5; gray turns into black ink, 255 - 100 = 155. One flat colour per image keeps the values
    // exact when the image is halved.
    const QList<Case> cases = {
        {"rgb.bmp", rgb, {0xA0, 0, 0, 10, 200, 30}},
        {"gray.tif", gray, {0x90, 0, 155, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const QString in = writeImage(QLatin1String(c.file), c.img, nullptr);
        KivTicket t = ticket(platform::kivop::PRE_RIP, in);
        t.set(QStringLiteral("Preview.Resolution"), QStringLiteral("15")); // half the image's
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << c.file << r.dump().toStdString();
        const QString f = workDir() + QStringLiteral("/page000.ppx");
        EXPECT_EQ(QFileInfo(f).size(), 30 * 15 * 6) << c.file;
        EXPECT_EQ(pixel(f, 30, 12, 7), c.pixel) << c.file;
    }
}

TEST_F(EnginePreRipTest, LongPagesAreShrunkToTheLargestPreview)
{
    // 10 m by 0.5 m at 72 dpi would be 28346 pixels long; the preview keeps to 500.
    const QString in = writeInput(QStringLiteral("banner.ps"), postScript(28346, 1417, {QStringLiteral("0 0 0 1 setcmykcolor 0 0 100 100 rectfill")}));
    KivTicket t = ticket(platform::kivop::PRE_RIP, in);
    t.set(QStringLiteral("Preview.MaxSide"), QStringLiteral("500"));
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const auto p = r.result(QStringLiteral("Preview"), QStringLiteral("1"));
    // Scaling down may lose a pixel to rounding, so 499 passes too. The file size is then held
    // against the reported width and height, which must agree with what was written.
    EXPECT_LE(p.intField(2), 500);
    EXPECT_GE(p.intField(2), 499);
    EXPECT_EQ(QFileInfo(workDir() + QStringLiteral("/page000.ppx")).size(), qint64(p.intField(2)) * p.intField(3) * 6);
}

} // namespace
