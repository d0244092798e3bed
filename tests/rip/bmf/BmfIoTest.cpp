// The raster-preview pages of a job: what the inspection writes and what the editors read.

#include "rip/bmf/BmfIo.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/dir/StoreTestSupport.h"
#include "rip/properties/PropSpotInput.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"

#include <QFile>
#include <QImage>

using namespace storetest;
using rip::BmfIo;

namespace {

// One 6-byte pixel.
struct Px {
    // The first two bytes carry the flags and the low part of the spot number. For CMYK pixels b2
    // to b5 are black, cyan, magenta and yellow, in that order; for RGB pixels red is in b3, and
    // for gray ones the amount is in b2.
    quint8 flags, spot, b2, b3, b4, b5;
};
// The upper four bits of the flags byte hold the raster mark and the colour space. A pixel without
// the raster mark counts as vector. The lower four bits are the top of the spot number.
constexpr quint8 RASTER = 0x80;
constexpr quint8 CMYK = 0x40;
constexpr quint8 RGB = 0x20;
constexpr quint8 GRAY = 0x10;

// Appends the bytes field by field, so the result is exactly six bytes per pixel in the order of
// the page file, and can be compared with it directly.
QByteArray row(const QList<Px>& pixels)
{
    QByteArray bytes;
    for (const Px& p : pixels)
        bytes.append(char(p.flags)).append(char(p.spot)).append(char(p.b2)).append(char(p.b3)).append(char(p.b4)).append(char(p.b5));
    return bytes;
}

class BmfIoTest : public StoreTest {
protected:
    // A job folder of the method with a spool document of the given page count.
    std::unique_ptr<rip::JobDir> job(int method, int pages)
    {
        // The folder depends on the method alone, so two jobs of the same method in one test share
        // a folder and its files.
        const QString folder = jobPath(method, QStringLiteral("20240101_000000_00%1").arg(method));
        EXPECT_TRUE(QDir().mkpath(folder));
        auto dir = std::make_unique<rip::JobDir>(folder, method);
        dir->setInputFilePath(folder + "/in.ps");
        dir->createSpoolInfo()->setPages(pages);
        EXPECT_TRUE(dir->saveSpoolInfo());
        return dir;
    }

    // Writes a page of width 2 and height 2 row by row.
    static bool writePage(BmfIo& io, int page, const QList<Px>& top, const QList<Px>& bottom)
    {
        // The chain stops at the first step that fails, so a refused row leaves the page's channel
        // open.
        return io.openOutputChannel(page, 2, 2) && io.notifyPreviewData(page, 0, 0, 2, row(top))
            && io.notifyPreviewData(page, 0, 1, 2, row(bottom)) && io.closeOutputChannel(page);
    }

    static QString file(const rip::JobDir& dir, const QString& name) { return dir.getDir() + "/" + name; }
};

} // namespace

TEST_F(BmfIoTest, TwoPagesWrittenAndReadBack)
{
    const auto dir = job(0, 2);
    BmfIo io(*dir);
    ASSERT_TRUE(io.createSpotInfo());
    io.notifySpotData(0xAFF, "Cut Contour");
    ASSERT_TRUE(io.saveSpotInfo());
    const Px cyan{RASTER | CMYK, 0, 0, 200, 0, 0};
    // The spot number is split over two bytes: 0x0A in the flags and 0xFF in the spot byte give
    // 0xAFF, the number named above.
    const Px red{RGB | 0x0A, 0xFF, 0, 255, 0, 0};
    const Px gray{GRAY, 0, 100, 0, 0, 0};
    const Px none{RASTER, 0, 0, 0, 0, 0};
    ASSERT_TRUE(writePage(io, 1, {cyan, red}, {gray, none}));
    ASSERT_TRUE(writePage(io, 2, {gray, gray}, {gray, cyan}));

    // Page files count from 000 while the JPEG names count from 001, so page 1 owns page000.ppx
    // and Preview_001.jpeg.
    EXPECT_EQ(BmfIo::getPpxFileName(1), "page000.ppx");
    EXPECT_EQ(QFileInfo(file(*dir, "page000.ppx")).size(), 2 * 2 * 6);
    EXPECT_EQ(QFileInfo(file(*dir, "page001.ppx")).size(), 2 * 2 * 6);
    for (const char* name : {"Preview_001.jpeg", "Thumbnail_001.jpeg", "Preview_002.jpeg", "Thumbnail_002.jpeg"})
        EXPECT_TRUE(QFileInfo::exists(file(*dir, name))) << name;
    EXPECT_EQ(dir->getSpoolInfo()->getPreviewSize(), QSize(2, 2));

    // Another object, as an editor makes one.
    BmfIo reader(*dir);
    ASSERT_TRUE(reader.openInputChannel(1));
    ASSERT_TRUE(reader.openInputChannel(2));
    cmn::BOOLEAN vector;
    cmn::INTEGER space, kcmy, rgb, spot;
    cmn::STRING name;
    // The arguments are page, column, row: column 1 of row 0 is the red pixel.
    reader.getPixelInfo(1, 1, 0, vector, space, kcmy, rgb, spot, name);
    EXPECT_TRUE(vector.booleanValue());
    EXPECT_EQ(space.intValue(), rip::BmfUtil::DEVICE_RGB);
    EXPECT_EQ(rgb.intValue(), 0xFF0000);
    EXPECT_EQ(spot.intValue(), 0xAFF);
    EXPECT_EQ(name.getString(), "Cut Contour");
    reader.getPixelInfo(1, 0, 0, vector, space, kcmy, rgb, spot, name);
    EXPECT_FALSE(vector.booleanValue());
    // Cyan sits in bits 16 to 23 of the packed value. A pixel without a spot number gives a null
    // name.
    EXPECT_EQ(kcmy.intValue(), 200 << 16);
    EXPECT_TRUE(name.getString().isNull());
    reader.getPixelInfo(2, 1, 1, vector, space, kcmy, rgb, spot, name);
    EXPECT_EQ(kcmy.intValue(), 200 << 16);
    // Columns run from 0 to 1 here, so 2 is the first one outside the page.
    EXPECT_THROW(reader.getPixelInfo(2, 2, 0, vector, space, kcmy, rgb, spot, name), std::out_of_range);
    EXPECT_TRUE(reader.closeInputChannel(1));
    // Closing a page twice reports false, and reading a closed page throws just as a bad column
    // does. Page 2 is still open for the call that closes all.
    EXPECT_FALSE(reader.closeInputChannel(1));
    EXPECT_THROW(reader.getPixelInfo(1, 0, 0, vector, space, kcmy, rgb, spot, name), std::out_of_range);
    EXPECT_TRUE(reader.closeAllInputChannel());
}

TEST_F(BmfIoTest, RowsLandAtTheirPlaceWhateverTheOrder)
{
    const auto dir = job(0, 1);
    BmfIo io(*dir);
    ASSERT_TRUE(io.openOutputChannel(1, 3, 2));
    const Px a{CMYK, 0, 1, 2, 3, 4};
    const Px b{CMYK, 0, 5, 6, 7, 8};
    // The bottom row first, then the top row in two runs.
    ASSERT_TRUE(io.notifyPreviewData(1, 0, 1, 3, row({b, b, b})));
    // The data is indexed by column from the left edge of the page, not from the start of the run:
    // with x = 1 the leading empty pixel is skipped and the two after it are stored.
    ASSERT_TRUE(io.notifyPreviewData(1, 1, 0, 2, row({Px{}, a, a})));
    ASSERT_TRUE(io.notifyPreviewData(1, 0, 0, 1, row({a})));
    ASSERT_TRUE(io.closeOutputChannel(1));
    EXPECT_EQ(read(file(*dir, "page000.ppx")), row({a, a, a, b, b, b}));
}

TEST_F(BmfIoTest, WhatTheLibraryHandsOverIsChecked)
{
    const auto dir = job(0, 2);
    BmfIo io(*dir);
    EXPECT_FALSE(io.openOutputChannel(0, 2, 2));
    EXPECT_FALSE(io.openOutputChannel(3, 2, 2));
    EXPECT_FALSE(io.openOutputChannel(1, 0, 2));
    // At six bytes a pixel this page would need 60,000,000,000 bytes.
    EXPECT_FALSE(io.openOutputChannel(1, 100000, 100000)) << "a page too large to hold";
    ASSERT_TRUE(io.openOutputChannel(1, 2, 2));
    const QByteArray two = row({Px{CMYK, 0, 1, 1, 1, 1}, Px{CMYK, 0, 1, 1, 1, 1}});
    struct Run {
        int page, x, y, count;
        QByteArray data;
    };
    // Each entry breaks one rule only. The second, for instance, brings four pixels of data,
    // enough for its run, but columns 1 and 2 don't fit a width of 2. The short one has 11 of the
    // 12 bytes needed.
    const Run refused[] = {
        {2, 0, 0, 2, two},            // not open
        {1, 1, 0, 2, two + two},      // beyond the row
        {1, 0, 2, 2, two},            // below the page
        {1, -1, 0, 1, two},           // left of the page
        {1, 0, 0, -1, two},           // a negative count
        {1, 0, 0, 2, two.left(11)},   // less data than pixels
        {5, 0, 0, 2, two},            // not a page
    };
    for (const Run& r : refused)
        EXPECT_FALSE(io.notifyPreviewData(r.page, r.x, r.y, r.count, r.data)) << r.page << " " << r.x << " " << r.y;
    // None of the refused runs may have left bytes in the page file.
    EXPECT_EQ(QFileInfo(file(*dir, "page000.ppx")).size(), 0);
    EXPECT_TRUE(io.notifyPreviewData(1, 0, 0, 2, two));
    EXPECT_FALSE(io.closeOutputChannel(2));

    // A page file shorter than the spool document's preview size is not opened.
    ASSERT_TRUE(io.closeOutputChannel(1));
    // Only the top row was supplied, 12 of the page's 24 bytes, which is why page 1 is refused;
    // page 3 is beyond the job's two pages.
    BmfIo reader(*dir);
    EXPECT_FALSE(reader.openInputChannel(1));
    EXPECT_FALSE(reader.openInputChannel(3));
}

TEST_F(BmfIoTest, ThumbnailStep)
{
    struct Case {
        int width, height, step;
    };
    // The expected steps match the longer side divided by 160, with 1 as the least: 1600 gives 10
    // in either orientation, 320 gives 2, and 100 stays at 1.
    for (const Case& c : {Case{1600, 900, 10}, Case{320, 100, 2}, Case{100, 50, 1}, Case{900, 1600, 10}, Case{1, 1, 1}})
        EXPECT_EQ(BmfIo::getThumbnailStep(c.width, c.height), c.step) << c.width << "x" << c.height;

    const auto dir = job(0, 1);
    BmfIo io(*dir);
    ASSERT_TRUE(io.openOutputChannel(1, 320, 100));
    const QByteArray line = QByteArray(320 * 6, '\0');
    for (int y = 0; y < 100; ++y)
        ASSERT_TRUE(io.notifyPreviewData(1, 0, y, 320, line));
    ASSERT_TRUE(io.closeOutputChannel(1));
    // A step of 2 halves both sides, 320 by 100 to 160 by 50, while the preview keeps the full
    // size.
    EXPECT_EQ(QImage(file(*dir, "Thumbnail_001.jpeg")).size(), QSize(160, 50));
    EXPECT_EQ(QImage(file(*dir, "Preview_001.jpeg")).size(), QSize(320, 100));
}

TEST_F(BmfIoTest, ColourSpaceFlagsAreTheUnionOfThePages)
{
    const auto dir = job(1, 2);
    BmfIo io(*dir);
    const Px cmykRaster{RASTER | CMYK, 0, 0, 0, 0, 0};
    const Px grayVector{GRAY, 0, 0, 0, 0, 0};
    // With no flags at all a pixel belongs to no colour space, so it must not turn on any of the
    // vector flags although it lacks the raster mark.
    const Px nothing{0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(writePage(io, 1, {cmykRaster, nothing}, {nothing, nothing}));
    ASSERT_TRUE(writePage(io, 2, {grayVector, grayVector}, {nothing, nothing}));
    const auto spool = dir->getSpoolInfo();
    // Set by page 1 and still true after page 2, which has no CMYK pixel.
    EXPECT_EQ(spool->getCmykRaster(), true);
    EXPECT_EQ(spool->getGrayVector(), true);
    EXPECT_EQ(spool->getCmykVector(), false);
    EXPECT_EQ(spool->getGrayRaster(), false);
    EXPECT_EQ(spool->getRgbVector(), false);
    EXPECT_EQ(spool->getRgbRaster(), false);
}

TEST_F(BmfIoTest, RipSeparationJobsGetPlatesAndRefuseRgb)
{
    const auto dir = job(2, 1);
    BmfIo io(*dir);
    // In byte order this is black 40, cyan 200, magenta 100 and yellow 10; the plates below are
    // numbered in a different order, with black last.
    const Px ink{RASTER | CMYK, 0, 40, 200, 100, 10};
    ASSERT_TRUE(writePage(io, 1, {ink, ink}, {ink, ink}));
    EXPECT_FALSE(QFileInfo::exists(file(*dir, "Preview_001.jpeg")));
    EXPECT_TRUE(QFileInfo::exists(file(*dir, "Thumbnail_001.jpeg")));
    // Cyan, magenta, yellow and black plates, each the plate's amount as gray.
    const int amounts[] = {200, 100, 10, 40};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QImage plate(file(*dir, QStringLiteral("S_Preview_00%1.jpeg").arg(n)));
        ASSERT_FALSE(plate.isNull());
        // More ink means a darker plate: cyan 200 gives gray 55. The tolerance of 3 allows for
        // JPEG loss.
        EXPECT_NEAR(qGray(plate.pixel(0, 0)), 255 - amounts[n - 1], 3);
        EXPECT_TRUE(QFileInfo::exists(file(*dir, QStringLiteral("S_Thumbnail_00%1.jpeg").arg(n))));
    }

    const auto rgbJob = job(2, 1);
    // This job has the same folder as the one above, so the page file written there is removed
    // before the second attempt.
    QFile::remove(file(*rgbJob, "page000.ppx"));
    BmfIo rgb(*rgbJob);
    // One RGB pixel among CMYK ones is enough to make the write fail and the warning appear.
    EXPECT_FALSE(writePage(rgb, 1, {ink, Px{RGB, 0, 0, 1, 2, 3}}, {ink, ink}));
    EXPECT_TRUE(presenter->wasShown("EJ1_JOB005_SPL_RGB_RIP_SEP", rip::MsgKind::Warning));
}

TEST_F(BmfIoTest, ReplaceableColoursAndTheRepaintedPreview)
{
    const auto dir = job(0, 1);
    BmfIo io(*dir);
    ASSERT_TRUE(io.createSpotInfo());
    io.notifySpotData(3, "Gold");
    const Px spot{CMYK, 3, 10, 20, 30, 40};
    const Px vector{CMYK, 0, 0, 255, 0, 0};
    const Px rgb{RGB, 0, 0, 9, 9, 9};
    const Px raster{RASTER | CMYK, 0, 0, 0, 0, 0};
    ASSERT_TRUE(writePage(io, 1, {spot, vector}, {rgb, raster}));
    ASSERT_TRUE(io.openInputChannel(1));
    QMap<int, QString> names;
    QMap<int, qint32> spots;
    QSet<qint32> vectors, gradations;
    // Spot colours are listed by number and kept out of the vector set. Of the four pixels only
    // the cyan one enters that set, since the others are a spot, RGB and raster.
    io.getReplaceInfo(1, names, spots, vectors, gradations);
    EXPECT_EQ(names.value(3), "Gold");
    EXPECT_EQ(spots.value(3), rip::BmfUtil::packKcmy(10, 20, 30, 40));
    EXPECT_EQ(vectors, QSet<qint32>{rip::BmfUtil::packKcmy(0, 255, 0, 0)});

    // The first map gives spot 3 a new colour, full black, in place of its own.
    const QImage image = io.getReplacedImage(1, {{3, rip::BmfUtil::packKcmy(255, 0, 0, 0)}}, {});
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(qGray(image.pixel(0, 0)), 40) << "the spot pixel is painted black";
    QFile::remove(file(*dir, "Preview_001.jpeg"));
    // Repainting needs the preview file: without it the result is a null image, even when there is
    // nothing to replace.
    EXPECT_TRUE(io.getReplacedImage(1, {}, {}).isNull());
}
