#include "cmn/color/ColorUtil.h"

namespace cmn {

namespace {

bool isLow(quint32 v)
{
    return v == 2 || v == 3;
}

bool isHigh(quint32 v)
{
    return v >= 250 && v <= 255;
}

} // namespace

qint32 ColorUtil::getGradationKcmy(qint32 kcmy)
{
    const quint32 u = static_cast<quint32>(kcmy);
    const quint32 k = (u >> 24) & 0xFF;
    const quint32 c = (u >> 16) & 0xFF;
    const quint32 m = (u >> 8) & 0xFF;
    const quint32 y = u & 0xFF;
    if (isLow(m) && isLow(y) && isLow(k) && isHigh(c))
        return GRADATION_C;
    if (isLow(c) && isLow(y) && isLow(k) && isHigh(m))
        return GRADATION_M;
    if (isLow(c) && isLow(m) && isLow(k) && isHigh(y))
        return GRADATION_Y;
    if (isLow(c) && isLow(m) && isLow(y) && isHigh(k))
        return GRADATION_K;
    return GRADATION_NONE;
}

bool ColorUtil::isReplaceable(bool vector, qint32 colorSpace, qint32 kcmy, qint32 spotIndex)
{
    if (colorSpace != CS_DEVICE_GRAY && colorSpace != CS_DEVICE_CMYK)
        return false;
    if (vector)
        return true;
    if (spotIndex > 0)
        return false;
    return getGradationKcmy(kcmy) != GRADATION_NONE;
}

} // namespace cmn
