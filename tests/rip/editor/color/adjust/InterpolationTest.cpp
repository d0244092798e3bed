/*
 * Runs the straight and the spline interpolation over sets of control points and compares the
 * resulting tables with worked values. Both take points, an input maximum and an output maximum,
 * and return either a table with one entry per input or nothing. They differ in rounding, since
 * straight rounds and spline truncates, and in which point sets they accept. Shared point sets and
 * a common sample check keep the expected values of the two comparable.
 */
#include "rip/editor/color/adjust/InterpolationSpline.h"
#include "rip/editor/color/adjust/InterpolationStraight.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using rip::AbInterpolationAlgorithm;
using rip::InterpolationSpline;
using rip::InterpolationStraight;
using Controls = AbInterpolationAlgorithm::Controls;
using Curve = AbInterpolationAlgorithm::Curve;

namespace {

// Files each point under its own x, the form the algorithms expect. A repeated x replaces the
// earlier point.
Controls points(std::initializer_list<std::pair<int, int>> xy)
{
    Controls c;
    for (const auto& [x, y] : xy)
        c.insert(x, QPoint(x, y));
    return c;
}

const Controls kBend = points({{0, 0}, {128, 200}, {255, 255}});
const Controls kDiagonal = points({{0, 0}, {255, 255}});
const Controls kHalf = points({{0, 0}, {255, 128}});
// The rise of 250 within 32 inputs, followed by almost level ground, drives a smooth curve over
// the output maximum.
const Controls kSteep = points({{0, 0}, {32, 250}, {255, 255}});

struct Sample {
    const char* name;
    const Controls* controls;
    qint32 outMax;
    std::initializer_list<std::pair<int, int>> values; // input, expected output
};

// The input maximum is fixed at 255, hence the 256 entries. A failed ASSERT leaves only this
// helper, so the calling loop still goes on to its next sample.
void expectSamples(const AbInterpolationAlgorithm& algorithm, const Sample& c)
{
    const auto curve = algorithm.calcCurve(*c.controls, 255, c.outMax);
    ASSERT_TRUE(curve.has_value()) << c.name;
    ASSERT_EQ(curve->size(), 256) << c.name;
    for (const auto& [in, out] : c.values)
        EXPECT_EQ(curve->at(in), out) << c.name << " at input " << in;
    for (qint32 v : *curve) {
        EXPECT_GE(v, 0) << c.name;
        EXPECT_LE(v, c.outMax) << c.name;
    }
}

TEST(InterpolationTest, StraightRoundsHalfUpThroughThePoints)
{
    const InterpolationStraight straight;
    // Half has 128 / 255 per input: 1 gives 0.502 and rounds to 1, 254 gives 127.498 and rounds to
    // 127. In bend the second segment climbs 55 over 127 inputs, so 160 gives 200 + 32 * 55 / 127
    // = 213.9 and rounds to 214.
    const Sample cases[] = {
        {"diagonal", &kDiagonal, 255, {{0, 0}, {1, 1}, {127, 127}, {254, 254}, {255, 255}}},
        {"half", &kHalf, 255, {{0, 0}, {1, 1}, {254, 127}, {255, 128}}},
        {"bend", &kBend, 255,
         {{0, 0}, {1, 2}, {32, 50}, {64, 100}, {128, 200}, {160, 214}, {192, 228}, {255, 255}}},
        {"steep", &kSteep, 255, {{32, 250}, {33, 250}, {255, 255}}},
    };
    for (const auto& c : cases)
        expectSamples(straight, c);
}

TEST(InterpolationTest, SplineTruncatesAndClipsItsOvershoot)
{
    const InterpolationSpline spline;
    // Truncation shows at input 1 of half, where 0.502 becomes 0 and not 1 as in the straight
    // case. In bend the spline arches above the chord: input 32 gives 58 against 50.
    const Sample cases[] = {
        {"diagonal", &kDiagonal, 255, {{0, 0}, {1, 1}, {127, 127}, {254, 254}, {255, 255}}},
        // Both end slopes equal the segment's: the straight segment, truncated.
        {"half", &kHalf, 255, {{0, 0}, {1, 0}, {255, 128}}},
        {"bend", &kBend, 255,
         {{0, 0}, {1, 1}, {32, 58}, {64, 113}, {127, 198}, {128, 200}, {160, 225}, {192, 241},
          {224, 249}, {254, 254}}},
    };
    for (const auto& c : cases)
        expectSamples(spline, c);

    // Still climbing fast when it leaves (32, 250), the spline is at or over the maximum from
    // input 48 on, and the clipping turns that stretch into a level 255.
    const auto steep = spline.calcCurve(kSteep, 255, 255);
    ASSERT_TRUE(steep.has_value());
    for (int i = 48; i <= 255; ++i)
        EXPECT_EQ(steep->at(i), 255) << "input " << i;
}

TEST(InterpolationTest, SixteenBitOutputs)
{
    // 65535 / 255 is exactly 257, so each true output is a whole number and a difference can come
    // only from the arithmetic.
    const Controls wide = points({{0, 0}, {255, 65535}});
    const auto straight = InterpolationStraight().calcCurve(wide, 255, 65535);
    const auto spline = InterpolationSpline().calcCurve(wide, 255, 65535);
    ASSERT_TRUE(straight.has_value());
    ASSERT_TRUE(spline.has_value());
    int firstShort = -1;
    for (int i = 0; i <= 255; ++i) {
        EXPECT_EQ(straight->at(i), 257 * i) << "straight at " << i;
        // A floating point result slightly under the whole number loses a full unit when
        // truncated, so the spline may be short by 1 but must not be over.
        const int diff = 257 * i - spline->at(i);
        EXPECT_TRUE(diff == 0 || diff == 1) << "spline at " << i;
        if (diff == 1 && firstShort < 0)
            firstShort = i;
    }
    // Pins the first input where this happens: 257 * 65 is 16705 and the spline gives 16704.
    // Reordering the spline's arithmetic can move this place even if the formula stays equal.
    EXPECT_EQ(firstShort, 65);
    EXPECT_EQ(spline->at(65), 16704);
}

TEST(InterpolationTest, NeighbouringPointsKeepTheirValues)
{
    // Between inputs 100 and 101 the output jumps by 160 with no input in between, the narrowest
    // segment two points can form.
    const Controls near = points({{0, 10}, {100, 40}, {101, 200}, {255, 220}});
    const auto straight = InterpolationStraight().calcCurve(near, 255, 255);
    ASSERT_TRUE(straight.has_value());
    EXPECT_EQ(straight->at(0), 10);
    EXPECT_EQ(straight->at(100), 40);
    EXPECT_EQ(straight->at(101), 200);
    EXPECT_EQ(straight->at(255), 220);

    const auto spline = InterpolationSpline().calcCurve(near, 255, 255);
    ASSERT_TRUE(spline.has_value());
    EXPECT_EQ(spline->at(0), 10);
    for (const auto& [in, out] : {std::pair{100, 40}, {101, 200}, {255, 220}}) {
        // A point may come out one lower, again through truncation, but not higher.
        EXPECT_LE(spline->at(in), out) << in;
        EXPECT_GE(spline->at(in), out - 1) << in;
    }
    for (qint32 v : *spline) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 255);
    }
}

TEST(InterpolationTest, PointsThatGiveNoCurve)
{
    const InterpolationStraight straight;
    const InterpolationSpline spline;
    const std::optional<Controls> none;
    const Controls empty;
    // The straight interpolation needs a point at input 0 and one at the input maximum; without
    // either it gives no curve. The spline is tested here only with missing and empty points,
    // since it does accept sets that end early.
    const Controls noStart = points({{10, 0}, {255, 255}});
    const Controls noEnd = points({{0, 0}, {200, 255}});

    EXPECT_FALSE(straight.calcCurve(none, 255, 255).has_value());
    EXPECT_FALSE(straight.calcCurve(empty, 255, 255).has_value());
    EXPECT_FALSE(straight.calcCurve(noStart, 255, 255).has_value());
    EXPECT_FALSE(straight.calcCurve(noEnd, 255, 255).has_value());
    EXPECT_FALSE(spline.calcCurve(none, 255, 255).has_value());
    EXPECT_FALSE(spline.calcCurve(empty, 255, 255).has_value());
}

TEST(InterpolationTest, SplineWritesOneEntryPerStepOfItsPoints)
{
    const InterpolationSpline spline;

    // A single point sets entry 0 only.
    const auto single = spline.calcCurve(points({{0, 77}}), 255, 255);
    ASSERT_TRUE(single.has_value());
    ASSERT_EQ(single->size(), 256);
    EXPECT_EQ(single->at(0), 77);
    // The other 255 of the 256 entries keep the 0 they start with.
    EXPECT_EQ(single->count(0), 255);

    // Points short of inMax leave the tail at 0.
    const auto shortCurve = spline.calcCurve(points({{0, 0}, {100, 100}}), 255, 255);
    ASSERT_TRUE(shortCurve.has_value());
    EXPECT_EQ(shortCurve->at(100), 100);
    EXPECT_EQ(shortCurve->at(101), 0);

    // Points beyond inMax fill the curve and stop at its end.
    const auto longCurve = spline.calcCurve(points({{0, 0}, {511, 511}}), 255, 255);
    ASSERT_TRUE(longCurve.has_value());
    ASSERT_EQ(longCurve->size(), 256);
    EXPECT_EQ(longCurve->at(255), 255);
}

TEST(InterpolationTest, OutputsOutsideTheRangeAreClamped)
{
    // Stored points above outMax or below zero never leave the range.
    const Controls wild = points({{0, -40}, {128, 400}, {255, 300}});
    const InterpolationStraight straight;
    const InterpolationSpline spline;
    // The casts give both list elements the same pointer type, without which the type of the list
    // could not be deduced.
    for (const AbInterpolationAlgorithm* a : {static_cast<const AbInterpolationAlgorithm*>(&straight),
                                              static_cast<const AbInterpolationAlgorithm*>(&spline)}) {
        const auto curve = a->calcCurve(wild, 255, 255);
        ASSERT_TRUE(curve.has_value());
        EXPECT_EQ(curve->at(0), 0);
        EXPECT_EQ(curve->at(128), 255);
        for (qint32 v : *curve) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 255);
        }
    }
}

} // namespace
