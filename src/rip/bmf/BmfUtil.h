#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace rip {

// The six-byte pixels of the raster previews the RIP engine writes, and the packed colour forms
// the colour-replacement and cut editors use. A pixel is addressed by the offset of its first
// byte (the pixel at column x, row y of a preview w pixels wide starts at (y * w + x) * 6):
//
//   byte 0  flags: 0x80 raster (clear: vector), 0x40 CMYK, 0x20 RGB, 0x10 gray (tested in that
//           order, the first set decides), 0x0F the high four bits of the spot index
//   byte 1  the low eight bits of the spot index
//   byte 2  K (CMYK) or the gray value
//   byte 3  C or R; byte 4 M or G; byte 5 Y or B
//
// Packed KCMY is K << 24 | C << 16 | M << 8 | Y, packed RGB R << 16 | G << 8 | B, each
// component 0-255; the percent form holds 0-100 per component in the same layout.
//
// The pixel operations take a view of the preview bytes (a QByteArray or a plain byte array)
// and read absolutely; a pixel that does not lie wholly inside the data throws
// std::out_of_range. Stateless.
class BmfUtil final {
public:
    BmfUtil() = delete;

    static constexpr int BMF_PIXEL_BYTES = 6;

    static constexpr quint8 MASK_V_R = 0x80;
    static constexpr quint8 MASK_DEVICE_CMYK = 0x40;
    static constexpr quint8 MASK_DEVICE_RGB = 0x20;
    static constexpr quint8 MASK_DEVICE_GRAY = 0x10;
    static constexpr quint8 MASK_SPOT_HIGH = 0x0F;

    static constexpr int OFFSET_FLAG = 0;
    static constexpr int OFFSET_SPOT = 1;
    static constexpr int OFFSET_GRAY = 2;
    static constexpr int OFFSET_K = 2;
    static constexpr int OFFSET_C = 3;
    static constexpr int OFFSET_M = 4;
    static constexpr int OFFSET_Y = 5;
    static constexpr int OFFSET_R = 3;
    static constexpr int OFFSET_G = 4;
    static constexpr int OFFSET_B = 5;

    static constexpr int DEVICE_GRAY = 1;
    static constexpr int DEVICE_RGB = 3;
    static constexpr int DEVICE_CMYK = 4;
    static constexpr int DEVICE_SPACE = 15;

    static constexpr qint32 RGB_WHITE = 0xFFFFFF;

    static bool isVector(QByteArrayView data, qsizetype pos);
    static int getColorSpace(QByteArrayView data, qsizetype pos);
    // ((flags & 0x0F) << 8) + byte 1: 0-4095.
    static int getSpotIndex(QByteArrayView data, qsizetype pos);
    static qint32 BmfToKcmy(QByteArrayView data, qsizetype pos);
    static qint32 BmfToRgb(QByteArrayView data, qsizetype pos);

    // CMYK to RGB: each of R, G, B is 255 - min(255, C/M/Y + K).
    static qint32 KcmyToRgb(qint32 kcmy);
    // RGB to CMYK: C, M, Y = 255 - R, G, B; K the smallest of them (not taken out of C, M, Y).
    static qint32 RgbToKcmy(qint32 rgb);
    // Each component to round(100 * v / 255), half up.
    static qint32 KcmyToPer(qint32 kcmy);
    // Each component to round(255 * p / 100), half up, p taken as 0 to 100 (larger values
    // count as 100, so a component never spills into its neighbour).
    static qint32 PerToKcmy(qint32 per);
    static qint32 packKcmy(qint32 k, qint32 c, qint32 m, qint32 y);

private:
    // The byte at pos + offset of a pixel that must lie wholly inside data.
    static int _byte(QByteArrayView data, qsizetype pos, int offset);
    static int _colorSpaceOfFlags(int flags);
    // One component of a packed value (shift 24, 16, 8 or 0), taken without sign.
    static int _component(qint32 packed, int shift) { return int((quint32(packed) >> shift) & 0xFFu); }
    static qint32 _cmykToRgb(int k, int c, int m, int y);
    static qint32 _rgbToKcmy(int r, int g, int b);
    // Each component of a packed value through f.
    template <class F>
    static qint32 _perComponent(qint32 packed, F f);
};

} // namespace rip
