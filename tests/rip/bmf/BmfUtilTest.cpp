/*
 * Checks how six-byte BMF pixels and packed 32-bit KCMY and RGB values are read and converted by
 * BmfUtil. A helper builds raw pixels, and a table pairs each one with its expected kind, colour
 * space, spot index and both colour conversions, so a single row fixes the whole reading of a
 * pixel. The packed conversions are then tried without a pixel buffer, and the last test fixes
 * that positions outside the data throw. packKcmy takes K, C, M, Y and puts K in the top byte, so
 * a K of 128 or more makes the signed value negative.
 */
#include "rip/bmf/BmfUtil.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <stdexcept>

using rip::BmfUtil;

namespace {

// In the flags byte, 0x80 marks raster, 0x40, 0x20 and 0x10 announce CMYK, RGB and gray, and the
// low four bits are the top of the spot index: flags 0x2A with spot 0xFF give 0xAFF.
QByteArray pixel(quint8 flags, quint8 spot, quint8 b2, quint8 b3, quint8 b4, quint8 b5)
{
    const char bytes[] = {char(flags), char(spot), char(b2), char(b3), char(b4), char(b5)};
    // The length is passed because a zero byte would otherwise end the data early.
    return QByteArray(bytes, sizeof bytes);
}

} // namespace

// One row per pixel: its bytes and everything the format says about it.
TEST(BmfUtilTest, PixelTable)
{
    struct Case {
        const char* what;
        QByteArray pixel;
        bool vector;
        int space;
        int spot;
        qint32 kcmy;
        qint32 rgb;
    };
    // From RGB, C, M and Y are 255 minus each component and K is the smallest of them, not
    // subtracted again: 10, 20, 30 gives 245, 235, 225 with K 225.
    const Case cases[] = {
        {"raster CMYK", pixel(0xC0, 0x00, 100, 200, 10, 0), false, BmfUtil::DEVICE_CMYK, 0,
         BmfUtil::packKcmy(100, 200, 10, 0), (0 << 16) | (145 << 8) | 155},   // C + K clipped at 255
        {"vector, CMYK wins over RGB and gray", pixel(0x70, 0x01, 1, 2, 3, 4), true, BmfUtil::DEVICE_CMYK, 1,
         BmfUtil::packKcmy(1, 2, 3, 4), (252 << 16) | (251 << 8) | 250},
        {"raster without device colour", pixel(0x80, 0x00, 9, 9, 9, 9), false, BmfUtil::DEVICE_SPACE, 0, 0, 0xFFFFFF},
        {"RGB with a 12-bit spot index", pixel(0x2A, 0xFF, 0, 10, 20, 30), true, BmfUtil::DEVICE_RGB, 0xAFF,
         BmfUtil::packKcmy(225, 245, 235, 225), (10 << 16) | (20 << 8) | 30},
        {"RGB white", pixel(0xA0, 0, 0, 255, 255, 255), false, BmfUtil::DEVICE_RGB, 0, 0, 0xFFFFFF},
        {"RGB black", pixel(0xA0, 0, 0, 0, 0, 0), false, BmfUtil::DEVICE_RGB, 0, BmfUtil::packKcmy(255, 255, 255, 255), 0},
        {"gray", pixel(0x90, 0, 60, 7, 7, 7), false, BmfUtil::DEVICE_GRAY, 0, BmfUtil::packKcmy(60, 0, 0, 0),
         (195 << 16) | (195 << 8) | 195},
        {"K in the top byte", pixel(0xC0, 0, 255, 0, 0, 0), false, BmfUtil::DEVICE_CMYK, 0, qint32(0xFF000000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same pixel as the second one of a buffer: positions are absolute.
        const QByteArray data = pixel(0, 0, 0, 0, 0, 0) + c.pixel;
        const qsizetype pos = BmfUtil::BMF_PIXEL_BYTES;
        EXPECT_EQ(BmfUtil::isVector(data, pos), c.vector);
        EXPECT_EQ(BmfUtil::getColorSpace(data, pos), c.space);
        EXPECT_EQ(BmfUtil::getSpotIndex(data, pos), c.spot);
        EXPECT_EQ(BmfUtil::BmfToKcmy(data, pos), c.kcmy);
        EXPECT_EQ(BmfUtil::BmfToRgb(data, pos), c.rgb);
        const auto* raw = reinterpret_cast<const quint8*>(c.pixel.constData());
        EXPECT_EQ(BmfUtil::BmfToRgb(QByteArrayView(raw, c.pixel.size()), 0), c.rgb);
    }
}

TEST(BmfUtilTest, PackedConversions)
{
    EXPECT_EQ(BmfUtil::KcmyToRgb(BmfUtil::packKcmy(100, 200, 0, 255)), (0 << 16) | (155 << 8) | 0);
    EXPECT_EQ(BmfUtil::RgbToKcmy(0x0A141E), BmfUtil::packKcmy(225, 245, 235, 225));

    // Percent and levels per component, half up: 255 is 100, 128 is 50, 1 is 0; 50 is 128, 1 is 3.
    EXPECT_EQ(BmfUtil::KcmyToPer(BmfUtil::packKcmy(255, 128, 1, 0)), BmfUtil::packKcmy(100, 50, 0, 0));
    EXPECT_EQ(BmfUtil::PerToKcmy(BmfUtil::packKcmy(100, 50, 1, 0)), BmfUtil::packKcmy(255, 128, 3, 0));
    // The top byte is taken without sign both ways.
    EXPECT_EQ(BmfUtil::PerToKcmy(BmfUtil::KcmyToPer(qint32(0xFF000000))), qint32(0xFF000000));
    // Percentages above 100 stay within their byte.
    EXPECT_EQ(BmfUtil::PerToKcmy(BmfUtil::packKcmy(0, 200, 0, 101)), BmfUtil::packKcmy(0, 255, 0, 255));
}

TEST(BmfUtilTest, APixelOutsideTheDataIsRefused)
{
    const QByteArray data = pixel(0xC0, 0, 1, 2, 3, 4);
    // A pixel at 1 would need bytes 1 to 6 and only 0 to 5 exist, so a partly covered pixel is
    // refused too.
    EXPECT_THROW(BmfUtil::BmfToKcmy(data, 1), std::out_of_range);
    EXPECT_THROW(BmfUtil::isVector(data, -6), std::out_of_range);
    EXPECT_THROW(BmfUtil::getSpotIndex(QByteArray(), 0), std::out_of_range);
}
