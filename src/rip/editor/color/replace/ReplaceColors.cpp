/*
 * Translates between packed and separate colour channels, decides which colour a pixel shows or
 * offers for replacement, and reads page and pixel data from the pixel file. The conversions and
 * rules work on plain values, while the two read functions copy the reader's output into the
 * structures that those rules take.
 */
#include "rip/editor/color/replace/ReplaceColors.h"

#include "cmn/color/ColorUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/lang/STRING.h"
#include "rip/bmf/BmfIo.h"
#include "rip/bmf/BmfUtil.h"

#include <QSet>

namespace rip {

cmn::Cmyk ReplaceColors::unpackKcmy(qint32 kcmy)
{
    // The unsigned cast keeps the shift by 24 from extending the sign: 0x80FF0A00 gives K 128, C
    // 255, M 10, Y 0. The constructor takes K last although it is stored in the top byte.
    const quint32 v = quint32(kcmy);
    return cmn::Cmyk(qint16((v >> 16) & 0xFFu), qint16((v >> 8) & 0xFFu), qint16(v & 0xFFu), qint16(v >> 24));
}

qint32 ReplaceColors::packKcmy(const cmn::Cmyk& cmyk)
{
    return BmfUtil::packKcmy(cmyk.getK(), cmyk.getC(), cmyk.getM(), cmyk.getY());
}

qint32 ReplaceColors::highlight(qint32 kcmy)
{
    // The mask drops the high byte that the inversion fills with ones, so green 0x00FF00 becomes
    // 0xFF00FF.
    return BmfUtil::RgbToKcmy(~BmfUtil::KcmyToRgb(kcmy) & 0xFFFFFF);
}

QList<qint32> ReplaceColors::importAmounts(const cmn::Cmyk& color, const QList<qint32>& inks)
{
    QList<qint32> amounts;
    amounts.reserve(inks.size());
    for (qint32 ink : inks) {
        switch (ink) {
        case 1: amounts.append(color.getC()); break;
        case 2: amounts.append(color.getM()); break;
        case 3: amounts.append(color.getY()); break;
        case 4: amounts.append(color.getK()); break;
        default: amounts.append(0); break;
        }
    }
    // The result has one amount per ink in the order given: inks 4, 9, 1 yield K, 0, C.
    return amounts;
}

std::optional<double> ReplaceColors::keptDifference(double difference)
{
    // The limit itself is kept: 5.0 is returned, 4.99 is not.
    if (difference >= DIFFERENCE_KEPT)
        return difference;
    return std::nullopt;
}

qint32 ReplaceColors::shownKcmy(const ReplacePixel& pixel)
{
    // Spot indexes of 0 and below count as no spot here.
    if ((pixel.colorSpace == cmn::ColorUtil::CS_DEVICE_GRAY || pixel.colorSpace == cmn::ColorUtil::CS_DEVICE_CMYK)
        && !pixel.vector && pixel.spot <= 0) {
        const qint32 code = cmn::ColorUtil::getGradationKcmy(pixel.kcmy);
        if (code != cmn::ColorUtil::GRADATION_NONE)
            return code;
    }
    return pixel.kcmy;
}

std::optional<std::pair<qint32, qint32>> ReplaceColors::pickedSource(const ReplacePixel& pixel)
{
    if (!cmn::ColorUtil::isReplaceable(pixel.vector, pixel.colorSpace, pixel.kcmy, pixel.spot))
        return std::nullopt;
    if (pixel.vector)
        return std::make_pair(pixel.spot, pixel.kcmy);
    // For raster pixels the second value is a gradation code and not a process colour, so the
    // caller needs the pixel's vector flag to tell which it got.
    return std::make_pair(pixel.spot, cmn::ColorUtil::getGradationKcmy(pixel.kcmy));
}

ReplacePageColors ReplaceColors::readPage(BmfIo& reader, int page)
{
    ReplacePageColors colors;
    QSet<qint32> values;
    QSet<qint32> gradations;
    reader.getReplaceInfo(page, colors.spotNames, colors.spotValues, values, gradations);
    // The reader fills unordered sets; copying them into std::set gives the ascending signed
    // order.
    colors.values.insert(values.begin(), values.end());
    colors.gradations.insert(gradations.begin(), gradations.end());
    return colors;
}

ReplacePixel ReplaceColors::readPixel(BmfIo& reader, int page, int x, int y)
{
    // These wrapper objects let the reader return several values through its arguments; they are
    // unwrapped below.
    cmn::BOOLEAN vector;
    cmn::INTEGER colorSpace;
    cmn::INTEGER kcmy;
    cmn::INTEGER rgb;
    cmn::INTEGER spot;
    cmn::STRING name;
    reader.getPixelInfo(page, x, y, vector, colorSpace, kcmy, rgb, spot, name);
    ReplacePixel pixel;
    pixel.vector = vector.booleanValue();
    pixel.colorSpace = colorSpace.intValue();
    pixel.kcmy = kcmy.intValue();
    pixel.rgb = rgb.intValue();
    pixel.spot = spot.intValue();
    pixel.spotName = name.getString();
    return pixel;
}

} // namespace rip
