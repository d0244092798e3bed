/*
 * Decodes 6-byte preview pixels and converts colours between packed KCMY, packed RGB and
 * percentages. The flag byte decides how a pixel's other bytes are read, so the conversions ask
 * for the colour space first. Pixel bytes are fetched through one bounds-checked reader, which
 * throws when the pixel does not fit in the data.
 */
#include "rip/bmf/BmfUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rip {

int BmfUtil::_byte(QByteArrayView data, qsizetype pos, int offset)
{
    // The whole pixel must fit: in 12 bytes, position 6 passes and 7 throws. Data shorter than one
    // pixel makes the limit negative, so every position is refused.
    if (pos < 0 || pos > data.size() - BMF_PIXEL_BYTES)
        throw std::out_of_range("preview pixel at " + std::to_string(pos) + " outside " + std::to_string(data.size()) +
                                " bytes");
    return quint8(data[pos + offset]);
}

int BmfUtil::_colorSpaceOfFlags(int flags)
{
    // The order matters if several bits are set: CMYK wins over RGB, and RGB over gray.
    if (flags & MASK_DEVICE_CMYK) return DEVICE_CMYK;
    if (flags & MASK_DEVICE_RGB) return DEVICE_RGB;
    if (flags & MASK_DEVICE_GRAY) return DEVICE_GRAY;
    return DEVICE_SPACE;
}

bool BmfUtil::isVector(QByteArrayView data, qsizetype pos)
{
    return (_byte(data, pos, OFFSET_FLAG) & MASK_V_R) == 0;
}

int BmfUtil::getColorSpace(QByteArrayView data, qsizetype pos)
{
    return _colorSpaceOfFlags(_byte(data, pos, OFFSET_FLAG));
}

int BmfUtil::getSpotIndex(QByteArrayView data, qsizetype pos)
{
    // The flag byte supplies the bits above the spot byte: a masked value of 1 with a spot byte of
    // 5 gives 256 + 5 = 261.
    return ((_byte(data, pos, OFFSET_FLAG) & MASK_SPOT_HIGH) << 8) + _byte(data, pos, OFFSET_SPOT);
}

qint32 BmfUtil::_cmykToRgb(int k, int c, int m, int y)
{
    // Black is added to each ink and capped at 255: k = 100 with c = 50 gives 105, with c = 200 it
    // gives 0.
    const auto channel = [k](int v) { return 255 - std::min(255, v + k); };
    return (channel(c) << 16) | (channel(m) << 8) | channel(y);
}

qint32 BmfUtil::_rgbToKcmy(int r, int g, int b)
{
    const int c = 255 - r, m = 255 - g, y = 255 - b;
    // Black is the smallest ink but is not subtracted from the others: RGB 200, 150, 100 gives k
    // 55, c 55, m 105, y 155.
    return packKcmy(std::min({c, m, y}), c, m, y);
}

qint32 BmfUtil::BmfToKcmy(QByteArrayView data, qsizetype pos)
{
    switch (getColorSpace(data, pos)) {
    case DEVICE_CMYK:
        return packKcmy(_byte(data, pos, OFFSET_K), _byte(data, pos, OFFSET_C), _byte(data, pos, OFFSET_M),
                        _byte(data, pos, OFFSET_Y));
    case DEVICE_RGB:
        return _rgbToKcmy(_byte(data, pos, OFFSET_R), _byte(data, pos, OFFSET_G), _byte(data, pos, OFFSET_B));
    case DEVICE_GRAY:
        return packKcmy(_byte(data, pos, OFFSET_GRAY), 0, 0, 0);
    default:
        return 0;
    }
}

qint32 BmfUtil::BmfToRgb(QByteArrayView data, qsizetype pos)
{
    switch (getColorSpace(data, pos)) {
    case DEVICE_CMYK:
        return _cmykToRgb(_byte(data, pos, OFFSET_K), _byte(data, pos, OFFSET_C), _byte(data, pos, OFFSET_M),
                          _byte(data, pos, OFFSET_Y));
    case DEVICE_RGB:
        return (_byte(data, pos, OFFSET_R) << 16) | (_byte(data, pos, OFFSET_G) << 8) | _byte(data, pos, OFFSET_B);
    case DEVICE_GRAY: {
        // The gray byte is an amount of ink, so 0 is white and 255 black.
        const int v = 255 - _byte(data, pos, OFFSET_GRAY);
        return (v << 16) | (v << 8) | v;
    }
    default:
        return RGB_WHITE;
    }
}

qint32 BmfUtil::KcmyToRgb(qint32 kcmy)
{
    return _cmykToRgb(_component(kcmy, 24), _component(kcmy, 16), _component(kcmy, 8), _component(kcmy, 0));
}

qint32 BmfUtil::RgbToKcmy(qint32 rgb)
{
    return _rgbToKcmy(_component(rgb, 16), _component(rgb, 8), _component(rgb, 0));
}

template <class F>
qint32 BmfUtil::_perComponent(qint32 packed, F f)
{
    return packKcmy(f(_component(packed, 24)), f(_component(packed, 16)), f(_component(packed, 8)),
                    f(_component(packed, 0)));
}

qint32 BmfUtil::KcmyToPer(qint32 kcmy)
{
    // Adding 0.5 before floor rounds to the nearest: 128 gives 50.2, so 50.
    return _perComponent(kcmy, [](int v) { return int(std::floor(100.0 * v / 255.0 + 0.5)); });
}

qint32 BmfUtil::PerToKcmy(qint32 per)
{
    // Components above 100 are capped. 50 gives 127.5, rounded to 128, which KcmyToPer turns back
    // into 50.
    return _perComponent(per, [](int p) { return int(std::floor(255.0 * std::min(p, 100) / 100.0 + 0.5)); });
}

qint32 BmfUtil::packKcmy(qint32 k, qint32 c, qint32 m, qint32 y)
{
    // Shifts are unsigned because black from 128 up sets the sign bit; such packed values are
    // negative as qint32.
    return qint32((quint32(k & 0xFF) << 24) | (quint32(c & 0xFF) << 16) | (quint32(m & 0xFF) << 8) | quint32(y & 0xFF));
}

} // namespace rip
