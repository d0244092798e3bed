/*
 * Checks reading, subsampling and saving of images against a generated picture whose pixel values
 * encode their coordinates. Each test works in its own temporary folder, writing files there and
 * passing their paths to ImageUtil. Failure is expected to show as a null image when reading and
 * as false when saving.
 */
#include "rip/image/ImageUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

using rip::ImageUtil;

namespace {

// A 400 x 200 picture whose every pixel tells its own position.
QImage positionImage()
{
    // Red holds only 256 values, so blue tells the columns beyond them apart: x = 300 gives red 44
    // and blue 100, while x = 44 gives red 44 and blue 0.
    QImage img(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x % 256, y, x / 256 * 100));
    return img;
}

} // namespace

TEST(ImageUtilTest, SubsamplingTakesEveryNthPixel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preview.png"));
    const QImage original = positionImage();
    ASSERT_TRUE(original.save(path));

    const QImage sub = ImageUtil::getSubsamplingImage(path, 4);
    ASSERT_EQ(sub.size(), QSize(100, 50));
    // With a step of 4, (33, 17) must equal (132, 68) of the original, and the last pixel (99, 49)
    // must equal (396, 196).
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(33, 17), QPoint(99, 49)})
        EXPECT_EQ(sub.pixel(p), original.pixel(p * 4)) << p.x() << "," << p.y();

    // Sizes round up: 400 / 3 and 200 / 3 take 134 and 67 pixels.
    EXPECT_EQ(ImageUtil::getSubsamplingImage(path, 3).size(), QSize(134, 67));

    const QString thumb = dir.filePath(QStringLiteral("thumb.png"));
    ASSERT_TRUE(ImageUtil::saveSubsamplingImage(thumb, 4, original));
    // Read back with QImage directly, so this checks the writer independently of the reader above.
    // PNG is lossless, which allows an exact comparison.
    const QImage back = QImage(thumb).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), QSize(100, 50));
    EXPECT_EQ(back.pixel(33, 17), original.pixel(132, 68));
}

TEST(ImageUtilTest, NamesWithoutSuffixFindNoReaderOrWriter)
{
    QTemporaryDir dir;
    const QImage img = positionImage();
    for (const QString& name : {QStringLiteral("noSuffix"), QStringLiteral("endsWithDot."), QStringLiteral(".png")}) {
        const QString path = dir.filePath(name);
        QFile f(path);
        // The file exists and can be written, so neither a missing path nor a locked one explains
        // the refusals below; the picture passed to the save calls is valid too.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an image");
        f.close();
        EXPECT_TRUE(ImageUtil::getSubsamplingImage(path, 2).isNull()) << name.toStdString();
        EXPECT_FALSE(ImageUtil::saveSubsamplingImage(path, 2, img)) << name.toStdString();
        EXPECT_FALSE(ImageUtil::saveImage(path, img)) << name.toStdString();
    }
}

TEST(ImageUtilTest, MissingOrDamagedFilesGiveNull)
{
    QTemporaryDir dir;
    EXPECT_TRUE(ImageUtil::getImage(dir.filePath(QStringLiteral("missing.png"))).isNull());
    EXPECT_TRUE(ImageUtil::getSubsamplingImage(dir.filePath(QStringLiteral("missing.png")), 2).isNull());
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8 truncated");
    // Closing flushes the buffered bytes, so the reader sees the damaged content and not an empty
    // file.
    f.close();
    EXPECT_TRUE(ImageUtil::getImage(damaged).isNull());
}

TEST(ImageUtilTest, SavedJpegIsWrittenAtTheHighestQuality)
{
    QTemporaryDir dir;
    const QImage img = positionImage();
    const QString best = dir.filePath(QStringLiteral("copy.jpg"));
    ASSERT_TRUE(ImageUtil::saveImage(best, img));
    const QString normal = dir.filePath(QStringLiteral("normal.jpg"));
    // Quality 75 is the yardstick: the same picture saved at a higher quality must give a larger
    // file.
    ASSERT_TRUE(img.save(normal, "jpg", 75));
    EXPECT_GT(QFile(best).size(), QFile(normal).size());
    // JPEG is lossy, so the colour is compared with a tolerance: red at (200, 100) is 200, and 196
    // to 204 passes.
    const QImage back = ImageUtil::getImage(best);
    ASSERT_EQ(back.size(), img.size());
    // At quality 1.0 the colours stay within a few steps of the original.
    EXPECT_LE(qAbs(qRed(back.pixel(200, 100)) - qRed(img.pixel(200, 100))), 4);
}
