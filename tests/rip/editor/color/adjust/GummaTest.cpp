/*
 * Checks the three tone presets through their common base class, which turns an adjustment and a
 * size into a table of that many outputs. Fixed samples pin the shape of each preset, and sweeps
 * over sizes and adjustments pin the rules that hold for the whole range. The inverse test ties
 * the high light and shadow presets together, so a change to one of them can fail through the
 * other.
 */
#include "rip/editor/color/adjust/GummaHighLight.h"
#include "rip/editor/color/adjust/GummaMiddle.h"
#include "rip/editor/color/adjust/GummaShadow.h"

#include <gtest/gtest.h>

#include <array>

using rip::AbGummaAlgorithm;
using rip::GummaHighLight;
using rip::GummaMiddle;
using rip::GummaShadow;

namespace {

const GummaHighLight kHighLight;
const GummaMiddle kMiddle;
const GummaShadow kShadow;

struct Preset {
    const char* name;
    const AbGummaAlgorithm* algorithm;
};

// Holds addresses of the objects above, which live as long as the program, so the tests can share
// the table freely.
const Preset kPresets[] = {{"high light", &kHighLight}, {"middle", &kMiddle}, {"shadow", &kShadow}};

TEST(GummaTest, PreviewValuesAtSize80)
{
    // The outputs of each case follow this order, so the two arrays must be changed together.
    constexpr std::array<int, 5> inputs{10, 20, 40, 60, 70};
    struct Case {
        const char* name;
        const AbGummaAlgorithm* algorithm;
        qint32 adj;
        std::array<int, 5> outputs;
    };
    // A positive adjustment lifts the curve and a negative one lowers it. The presets differ in
    // where they bend most: at 50, input 10 rises to 28 for high light but to 19 for shadow, while
    // input 60 rises to 69 and 74. An adjustment of 0 must return each input unchanged.
    const Case cases[] = {
        {"high light", &kHighLight, 50, {28, 40, 56, 69, 75}},
        {"high light", &kHighLight, 25, {17, 28, 48, 64, 72}},
        {"high light", &kHighLight, -50, {1, 5, 20, 45, 61}},
        {"middle", &kMiddle, 50, {18, 33, 54, 69, 75}},
        {"middle", &kMiddle, 25, {13, 25, 46, 64, 72}},
        {"middle", &kMiddle, -50, {5, 11, 26, 48, 62}},
        {"shadow", &kShadow, 50, {19, 35, 60, 74, 78}},
        {"shadow", &kShadow, 25, {13, 26, 48, 67, 75}},
        {"shadow", &kShadow, -50, {5, 11, 23, 40, 52}},
        {"high light", &kHighLight, 0, {10, 20, 40, 60, 70}},
        {"middle", &kMiddle, 0, {10, 20, 40, 60, 70}},
        {"shadow", &kShadow, 0, {10, 20, 40, 60, 70}},
    };
    for (const auto& c : cases) {
        const auto curve = c.algorithm->calcCurve(c.adj, 80);
        // Ends the test on a wrong size, because the loop below indexes up to entry 70.
        ASSERT_EQ(curve.size(), 80) << c.name << " " << c.adj;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_EQ(curve[inputs[i]], c.outputs[i])
                << c.name << " " << c.adj << " at input " << inputs[i];
    }
}

TEST(GummaTest, EveryCurveRunsCornerToCornerInsideTheSquare)
{
    for (const auto& preset : kPresets) {
        // Size 2 is the smallest with two separate corners; its curve can only be 0, 1 whatever
        // the adjustment.
        for (qint32 size : {2, 80, 256}) {
            for (qint32 adj = -50; adj <= 50; ++adj) {
                const auto curve = preset.algorithm->calcCurve(adj, size);
                ASSERT_EQ(curve.size(), size) << preset.name;
                EXPECT_EQ(curve.first(), 0) << preset.name << " " << adj << " size " << size;
                EXPECT_EQ(curve.last(), size - 1) << preset.name << " " << adj << " size " << size;
                for (qint32 v : curve) {
                    EXPECT_GE(v, 0) << preset.name << " " << adj << " size " << size;
                    EXPECT_LE(v, size - 1) << preset.name << " " << adj << " size " << size;
                }
            }
        }
    }
}

TEST(GummaTest, SmallMiddleAdjustmentsAreTheIdentity)
{
    // The identity must hold on both sides of zero, and the check after the loop shows that it
    // ends at 3, so the flat zone cannot widen unnoticed.
    for (qint32 adj = -2; adj <= 2; ++adj) {
        const auto curve = kMiddle.calcCurve(adj, 80);
        for (qint32 i = 0; i < 80; ++i)
            EXPECT_EQ(curve[i], i) << adj << " at " << i;
    }
    // The next step bends it.
    EXPECT_NE(kMiddle.calcCurve(3, 80), kMiddle.calcCurve(0, 80));
}

TEST(GummaTest, InverseCurvesUndoTheBaseCurve)
{
    // Where the base curve reaches a value, the inverse maps it back onto the input.
    for (qint32 adj : {10, 25, 50}) {
        // The base curve lies on or below the diagonal and can give the same output for several
        // inputs. The two checks on inverse[y] together require the first of these: it must be no
        // greater than any x reaching y, and must itself reach y.
        const auto base = kHighLight.GenGammaBase(adj, 80);
        const auto inverse = kHighLight.calcCurve(adj, 80);
        // The shadow curve for the negated adjustment is the same inverse turned by half a circle.
        // For an adjustment of 50 the inverse takes 70 to 75, so entry 9 here must be 79 - 75 = 4.
        const auto shadowInverse = kShadow.calcCurve(-adj, 80);
        EXPECT_EQ(inverse, kHighLight.GenGammaRvs(adj, 80));
        for (qint32 x = 0; x < 80; ++x) {
            const qint32 y = base[x];
            EXPECT_LE(inverse[y], x) << adj << " at " << x;
            EXPECT_EQ(base[inverse[y]], y) << adj << " at " << x;
            EXPECT_GE(inverse[x], x) << adj << ": above the diagonal at " << x;
        }
        // The turned inverse of the shadow preset.
        for (qint32 i = 0; i < 80; ++i)
            EXPECT_EQ(shadowInverse[i], 79 - inverse[79 - i]) << adj << " at " << i;
    }
}

TEST(GummaTest, SizesWithoutRoomGiveEmptyOrSinglePointCurves)
{
    for (const auto& preset : kPresets) {
        EXPECT_TRUE(preset.algorithm->calcCurve(50, 0).isEmpty()) << preset.name;
        EXPECT_TRUE(preset.algorithm->calcCurve(50, -3).isEmpty()) << preset.name;
        // With size 1 the first and last corner coincide, leaving the single entry 0.
        EXPECT_EQ(preset.algorithm->calcCurve(50, 1), AbGummaAlgorithm::Curve{0}) << preset.name;
    }
}

} // namespace
