#include "cmn/math/NumUtil.h"

#include <gtest/gtest.h>

#include <limits>

using cmn::NumUtil;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr qint32 kIntMax = std::numeric_limits<qint32>::max();
constexpr qint32 kIntMin = std::numeric_limits<qint32>::min();
constexpr qint64 kLongMax = std::numeric_limits<qint64>::max();
constexpr qint64 kLongMin = std::numeric_limits<qint64>::min();
} // namespace

TEST(NumUtilTest, ToIntTruncatesAndSaturates)
{
    struct Case { double in; qint32 out; };
    const Case cases[] = {
        {141.73, 141}, {-141.73, -141}, {0.999, 0}, {-0.999, 0},
        {kNaN, 0}, {kInf, kIntMax}, {-kInf, kIntMin},
        {1e300, kIntMax}, {-1e300, kIntMin},
        {2147483647.9, kIntMax}, {2147483648.0, kIntMax}, {-2147483648.7, kIntMin},
        {-2147483647.5, -2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumUtil::toInt(c.in), c.out) << c.in;
}

TEST(NumUtilTest, ToLongTruncatesAndSaturates)
{
    struct Case { double in; qint64 out; };
    const Case cases[] = {
        {1e15 + 0.5, 1000000000000000LL}, {-3.9, -3},
        {kNaN, 0}, {kInf, kLongMax}, {-kInf, kLongMin},
        {9.3e18, kLongMax}, {9223372036854775807.0, kLongMax}, {-9.3e18, kLongMin},
        {-9223372036854775808.0, kLongMin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumUtil::toLong(c.in), c.out) << c.in;
    EXPECT_EQ(NumUtil::toShort(40000.0), 32767);
    EXPECT_EQ(NumUtil::toShort(kNaN), 0);
}

TEST(NumUtilTest, RoundTakesHalvesTowardPlusInfinity)
{
    struct Case { double in; qint64 out; };
    const Case cases[] = {
        {2.5, 3}, {-2.5, -2}, {0.5, 1}, {-0.5, 0}, {0.49999999999999994, 0},
        {-1.5, -1}, {-1.6, -2}, {kNaN, 0}, {kInf, kLongMax}, {-kInf, kLongMin}, {1e19, kLongMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumUtil::roundLong(c.in), c.out) << c.in;
    EXPECT_EQ(NumUtil::roundInt(3e9), kIntMax);
    EXPECT_EQ(NumUtil::roundInt(-7.5), -7);
}
