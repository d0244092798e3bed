#include "cmn/color/ColorUtil.h"

#include <gtest/gtest.h>

using cmn::ColorUtil;

namespace {
qint32 kcmy(quint32 k, quint32 c, quint32 m, quint32 y)
{
    return static_cast<qint32>((k << 24) | (c << 16) | (m << 8) | y);
}
} // namespace

TEST(ColorUtilTest, MarkersHaveTheirPackedValues)
{
    EXPECT_EQ(ColorUtil::GRADATION_K, -16579837);
    EXPECT_EQ(ColorUtil::GRADATION_C, 67044099);
    EXPECT_EQ(ColorUtil::GRADATION_M, 50593539);
    EXPECT_EQ(ColorUtil::GRADATION_Y, 50529279);
    EXPECT_EQ(kcmy(255, 3, 3, 3), ColorUtil::GRADATION_K);
}

TEST(ColorUtilTest, GradationClassification)
{
    struct Case { quint32 k, c, m, y; qint32 out; };
    const Case cases[] = {
        {252, 2, 3, 2, ColorUtil::GRADATION_K},
        {249, 3, 3, 3, ColorUtil::GRADATION_NONE},
        {3, 3, 3, 3, ColorUtil::GRADATION_NONE},
        {1, 255, 1, 1, ColorUtil::GRADATION_NONE},
        {3, 255, 3, 3, ColorUtil::GRADATION_C},
        {2, 2, 250, 2, ColorUtil::GRADATION_M},
        {3, 2, 3, 251, ColorUtil::GRADATION_Y},
        {255, 255, 3, 3, ColorUtil::GRADATION_NONE},
        {4, 3, 255, 3, ColorUtil::GRADATION_NONE},
        {0, 0, 0, 0, ColorUtil::GRADATION_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorUtil::getGradationKcmy(kcmy(c.k, c.c, c.m, c.y)), c.out)
            << c.k << "," << c.c << "," << c.m << "," << c.y;
}

TEST(ColorUtilTest, ReplaceablePixels)
{
    const qint32 grad = kcmy(3, 255, 3, 3);
    const qint32 plain = kcmy(10, 20, 30, 40);
    struct Case { bool vector; qint32 space; qint32 colour; qint32 spot; bool out; };
    const Case cases[] = {
        {true, 3, grad, 0, false},   // vector in device RGB
        {true, 1, plain, 0, true},   // vector in device gray, whatever its colour
        {true, 4, plain, 5, true},   // vector before the spot check
        {false, 4, grad, 5, false},  // raster gradation with a spot colour
        {false, 4, grad, 0, true},
        {false, 4, plain, 0, false},
        {false, 1, grad, -1, true},
        {false, 15, grad, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorUtil::isReplaceable(c.vector, c.space, c.colour, c.spot), c.out)
            << c.vector << " space " << c.space << " spot " << c.spot;
}
