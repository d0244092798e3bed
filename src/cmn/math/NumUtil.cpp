#include "cmn/math/NumUtil.h"

#include <cmath>
#include <limits>

namespace cmn {

namespace {

template <class I>
I saturate(double v)
{
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    // The limits as doubles: the maximum of a 64-bit integer is not exactly representable and
    // rounds up to 2^63, so compare with >= against the rounded bound.
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    if (t >= hi)
        return std::numeric_limits<I>::max();
    if (t <= lo)
        return std::numeric_limits<I>::min();
    return static_cast<I>(t);
}

double roundHalfUp(double v)
{
    const double f = std::floor(v);
    return (v - f >= 0.5) ? f + 1.0 : f;
}

} // namespace

qint32 NumUtil::toInt(double v)
{
    return saturate<qint32>(v);
}

qint64 NumUtil::toLong(double v)
{
    return saturate<qint64>(v);
}

qint16 NumUtil::toShort(double v)
{
    return saturate<qint16>(v);
}

qint64 NumUtil::roundLong(double v)
{
    return std::isnan(v) ? 0 : saturate<qint64>(roundHalfUp(v));
}

qint32 NumUtil::roundInt(double v)
{
    return std::isnan(v) ? 0 : saturate<qint32>(roundHalfUp(v));
}

} // namespace cmn
