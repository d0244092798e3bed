/*
 * Tests the curve editing logic without widgets, on a property set held in memory. target() builds
 * a set with one ink and hands it to the core; a test then presses, drags, steps or deletes and
 * reads the result back from that same set. Positions are written as input and display row, both 0
 * to 255, and the helpers multiply or divide by the output step, so each case runs unchanged for
 * sets ending at 255 and at 65535. Two further tests use several inks to cover target selection
 * and what the painters get to see.
 */
#include "MemoryCurveSet.h"

#include <gtest/gtest.h>

using curvetest::ink;
using curvetest::MemoryCurveSet;
using curvetest::points;
using curvetest::ramp;
using rip::CurveEditCore;
using Controls = rip::CurveSetAccess::Controls;

namespace {

// One ink (code 1) on a straight curve from (0, 0) to (255, 255 d) with the given points, in a
// set of output step d.
class CurveEditCoreTest : public ::testing::TestWithParam<int> {
protected:
    // The step is 1 or 257, so row 100 is stored as 100 or as 25700.
    int d() const { return GetParam(); }

    void target(std::initializer_list<QPoint> rows)
    {
        // The maximum output is the only hint the core gets about the step: 65535 / 255 = 257.
        auto set = std::make_unique<MemoryCurveSet>(255 * d());
        Controls c;
        for (const QPoint& p : rows)
            c.insert(p.x(), QPoint(p.x(), p.y() * d()));
        set->controls.insert(QStringLiteral("Ctrl_1"), c);
        // The stored curve is a straight ramp whatever points are given. Points off the diagonal
        // therefore don't match it until an edit recomputes the curve.
        set->curves.insert(QStringLiteral("Curve_1"), ramp(255 * d()));
        set->kinds.insert(QStringLiteral("Supp_1"), 1);
        // The raw pointer is taken before the move, as the core owns the set from then on. Each
        // call to target() replaces the set and points mem at the new one.
        mem = set.get();
        core.setTarget(std::move(set));
        core.setInks({{1, ink(QStringLiteral("Cyan"), 1)}});
        core.setTargets({1});
    }

    // The points of ink 1 as (x, display row).
    QList<QPoint> rows() const
    {
        QList<QPoint> out;
        // The points are keyed by their input, so they come out from left to right and can be
        // compared with an ordered list.
        for (const QPoint& p : mem->controls.value(QStringLiteral("Ctrl_1")))
            out << QPoint(p.x(), p.y() / d());
        return out;
    }
    std::optional<QPoint> activeRow() const
    {
        const auto a = core.getActiveCtrl(1);
        return a ? std::optional<QPoint>(QPoint(a->x(), a->y() / d())) : std::nullopt;
    }

    CurveEditCore core;
    MemoryCurveSet* mem = nullptr;
};

TEST_P(CurveEditCoreTest, OutputStepFollowsTheSet)
{
    target({{0, 0}, {255, 255}});
    EXPECT_EQ(core.getOutputDot(), d());
}

TEST_P(CurveEditCoreTest, PressTakesNearPointsOrAddsNearTheCurve)
{
    struct Case {
        const char* what;
        QPoint press;
        QList<QPoint> points;
        std::optional<QPoint> active;
    };
    // The reach of a point is wider across than up: 7 inputs off still takes it, 7 rows off does
    // not. A point that is taken moves to the pointer's input but keeps its row, so a press at
    // (103, 103) turns (100, 100) into (103, 100). Where no point is near, the curve decides: at
    // input 150 it lies at 150, so row 148 adds a point and row 200 does nothing.
    const Case cases[] = {
        {"a near point jumps to the pointer's x", {103, 103}, {{0, 0}, {103, 100}, {255, 255}}, QPoint(103, 100)},
        {"an end point keeps its x", {2, 3}, {{0, 0}, {100, 100}, {255, 255}}, QPoint(0, 0)},
        {"near the curve a point at the pointer", {150, 148}, {{0, 0}, {100, 100}, {150, 148}, {255, 255}},
         QPoint(150, 148)},
        {"far from both nothing", {150, 200}, {{0, 0}, {100, 100}, {255, 255}}, std::nullopt},
        {"seven rows off is outside", {100, 107}, {{0, 0}, {100, 100}, {255, 255}}, std::nullopt},
        {"seven inputs off is inside", {107, 101}, {{0, 0}, {107, 100}, {255, 255}}, QPoint(107, 100)},
    };
    for (const Case& c : cases) {
        // A press changes the points, so each case starts from a fresh set.
        target({{0, 0}, {100, 100}, {255, 255}});
        core.press(c.press);
        EXPECT_EQ(rows(), c.points) << c.what;
        EXPECT_EQ(activeRow(), c.active) << c.what;
        EXPECT_EQ(core.isDragging(), c.active.has_value()) << c.what;
    }
}

TEST_P(CurveEditCoreTest, PressOnTwoPointsLeavesOnlyTheLast)
{
    // Both inner points are 3 inputs and 1 row from the press, so both are taken and moved to
    // input 100. Two points can't share an input, and the one further right stays, with its row
    // 102.
    target({{0, 0}, {97, 100}, {103, 102}, {255, 255}});
    core.press({100, 101});
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {100, 102}, {255, 255}}));
    EXPECT_EQ(activeRow(), QPoint(100, 102));
    ASSERT_TRUE(core.getShownPoint());
    EXPECT_EQ(core.getShownPoint()->y(), 102 * d());
}

TEST_P(CurveEditCoreTest, DragMovesReplacesOrDeletes)
{
    struct Case {
        const char* what;
        QPoint to;
        QList<QPoint> points;
        bool stillDragging;
    };
    // The two sides differ when the pointer lands exactly on a neighbour's input: on the left the
    // dragged point is deleted, on the right it takes the neighbour's place. Going past a
    // neighbour deletes the dragged point as well, which also ends the drag.
    const Case cases[] = {
        {"free move", {120, 120}, {{0, 0}, {120, 120}, {150, 150}, {255, 255}}, true},
        {"left onto a neighbour deletes", {0, 40}, {{0, 0}, {150, 150}, {255, 255}}, false},
        {"left across a neighbour deletes", {0, 0}, {{0, 0}, {150, 150}, {255, 255}}, false},
        {"right across a neighbour deletes", {160, 90}, {{0, 0}, {150, 150}, {255, 255}}, false},
        {"right exactly onto a neighbour replaces it", {150, 90}, {{0, 0}, {150, 90}, {255, 255}}, true},
    };
    for (const Case& c : cases) {
        target({{0, 0}, {100, 100}, {150, 150}, {255, 255}});
        core.press({100, 100});
        const QList<CurveEditCore::Motion> drawn = core.drag(c.to);
        EXPECT_EQ(rows(), c.points) << c.what;
        EXPECT_EQ(core.isDragging(), c.stillDragging) << c.what;
        // One motion comes back for the single target ink. After a deletion it carries no active
        // point but still a curve, because the remaining points give a new one to draw.
        ASSERT_EQ(drawn.size(), 1) << c.what;
        EXPECT_EQ(drawn.first().active.has_value(), c.stillDragging) << c.what;
        EXPECT_TRUE(drawn.first().curve.has_value()) << c.what;
    }
}

TEST_P(CurveEditCoreTest, DraggedEndPointMovesOnlyVertically)
{
    target({{0, 0}, {100, 100}, {255, 255}});
    // The press at (3, 2) is near enough to take the end point at input 0. The drag then passes on
    // only its row, so the curve keeps a point at its left edge.
    core.press({3, 2});
    core.drag({60, 30});
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 30}, {100, 100}, {255, 255}}));
    EXPECT_EQ(mem->curves.value(QStringLiteral("Curve_1")).at(0), 30 * d());
}

TEST_P(CurveEditCoreTest, KeysStepButNeverReachANeighbour)
{
    struct Case {
        const char* what;
        QList<QPoint> start;
        int nth; // the active point: the nth from the left
        std::function<void(CurveEditCore&)> key;
        QPoint active;
    };
    // A step needs a free input between the point and its neighbour. From 10 with a neighbour at
    // 11, Right does nothing, as landing on 11 would merge the two. Rows stop at 0 and at 255.
    const Case cases[] = {
        {"Right one value from a neighbour stays", {{0, 0}, {10, 10}, {11, 11}, {255, 255}}, 1,
         [](CurveEditCore& c) { c.move(1, 0); }, {10, 10}},
        {"Left onto the end point stays", {{0, 0}, {1, 1}, {255, 255}}, 1, [](CurveEditCore& c) { c.move(-1, 0); },
         {1, 1}},
        {"Right steps one input", {{0, 0}, {10, 10}, {255, 255}}, 1, [](CurveEditCore& c) { c.move(1, 0); }, {11, 10}},
        {"Up steps one row", {{0, 0}, {10, 10}, {255, 255}}, 1, [](CurveEditCore& c) { c.move(0, 1); }, {10, 11}},
        {"Up at the maximum stays", {{0, 0}, {255, 255}}, 1, [](CurveEditCore& c) { c.move(0, 1); }, {255, 255}},
        {"Down at zero stays", {{0, 0}, {255, 255}}, 0, [](CurveEditCore& c) { c.move(0, -1); }, {0, 0}},
        {"Z takes the neighbour one to the left", {{0, 0}, {9, 9}, {10, 10}, {255, 255}}, 2,
         [](CurveEditCore& c) { c.changeActiveToLeft(); }, {9, 9}},
        {"X takes the next to the right", {{0, 0}, {10, 10}, {40, 40}, {255, 255}}, 1,
         [](CurveEditCore& c) { c.changeActiveToRight(); }, {40, 40}},
    };
    for (const Case& c : cases) {
        // The set is made empty and its points are put in afterwards, because target() takes a
        // literal list and the cases hold theirs in a QList. This relies on the core reading the
        // points from the set when a key arrives.
        target(std::initializer_list<QPoint>{});
        Controls start;
        for (const QPoint& p : c.start)
            start.insert(p.x(), QPoint(p.x(), p.y() * d()));
        mem->controls.insert(QStringLiteral("Ctrl_1"), start);
        // With no active point the first call picks the leftmost one, so nth + 1 calls reach index
        // nth.
        for (int i = 0; i <= c.nth; ++i)
            core.changeActiveToRight();
        c.key(core);
        EXPECT_EQ(activeRow(), c.active) << c.what;
    }
}

TEST_P(CurveEditCoreTest, UpAddsOneOutputStep)
{
    target({{0, 0}, {100, 100}, {255, 255}});
    core.press({100, 100});
    core.release();
    core.move(0, 1);
    // With step 257 the value goes from 25700 to 25957, which is exactly row 101. Adding a bare 1
    // would leave the point in row 100.
    EXPECT_EQ(core.getActiveCtrl(1)->y(), 100 * d() + d());
    EXPECT_EQ(core.getShownPoint()->y() / d(), 101);
}

TEST_P(CurveEditCoreTest, WithoutActivePointXAndZPickTheOuterPoints)
{
    target({{0, 0}, {100, 100}, {255, 255}});
    core.changeActiveToRight();
    EXPECT_EQ(activeRow(), QPoint(0, 0));
    // The active point has to be cleared first; otherwise the next call would step from the point
    // at 0 and not start at the right end.
    core.clearActive();
    core.changeActiveToLeft();
    EXPECT_EQ(activeRow(), QPoint(255, 255));
}

TEST_P(CurveEditCoreTest, DeleteSparesEndPoints)
{
    target({{0, 0}, {100, 100}, {255, 255}});
    core.changeActiveToRight(); // the end point at 0
    // Deleting an end point keeps it in the set but drops it as the active one.
    core.deleteActive();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_FALSE(core.getActiveCtrl(1));
    core.press({100, 100});
    core.release();
    core.deleteActive();
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {255, 255}}));
    // With the inner point gone the curve is recomputed from the two end points, which gives the
    // straight ramp again.
    EXPECT_EQ(mem->curves.value(QStringLiteral("Curve_1")), ramp(255 * d()));
}

TEST_P(CurveEditCoreTest, EditsOfPointsWithoutAnEndPointKeepTheStoredCurve)
{
    // There is no point at input 255, so the points don't describe the whole range. Moving,
    // pressing, dragging and deleting may change them, but the stored curve must stay as it was.
    target({{0, 0}, {100, 100}});
    const auto stored = mem->curves.value(QStringLiteral("Curve_1"));
    core.changeActiveToLeft(); // (100, 100)
    core.move(0, 1);
    core.move(-1, 0);
    core.press({99, 101});
    core.drag({80, 90});
    core.release();
    core.deleteActive();
    EXPECT_EQ(mem->curves.value(QStringLiteral("Curve_1")), stored);
}

TEST_P(CurveEditCoreTest, AddAndUpdateUseDisplayRows)
{
    target({{0, 0}, {255, 255}});
    // add() and updateActive() take rows and scale them: row 80 is stored as 80 * 257 = 20560 in
    // the larger set. The new point becomes active at once, so the update moves it and leaves
    // nothing at input 64.
    core.add(64, 80);
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {64, 80}, {255, 255}}));
    EXPECT_EQ(activeRow(), QPoint(64, 80));
    core.updateActive(70, 90);
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {70, 90}, {255, 255}}));
    EXPECT_EQ(mem->curves.value(QStringLiteral("Curve_1")).at(70), 90 * d());
}

TEST_P(CurveEditCoreTest, DefaultLeavesTwoPointsAndTheWholeFactoryCurve)
{
    target({{0, 0}, {100, 30}, {255, 200}});
    rip::CurveSetAccess::Curve factory;
    // The integer division makes small stairs: inputs 0 and 1 give 0, input 2 gives 1 and input
    // 255 gives 191. A line drawn through the two remaining points would not match this at step
    // 257, so the test shows that the factory table is copied whole.
    for (int i = 0; i < 256; ++i)
        factory << (i * 3 / 4) * d();
    core.setDefaultCurve([&](qint32) { return std::optional(factory); });
    ASSERT_TRUE(core.setDefault());
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {255, 191}}));
    EXPECT_EQ(mem->curves.value(QStringLiteral("Curve_1")), factory);
}

TEST_P(CurveEditCoreTest, DefaultThatCannotBeReadChangesNothing)
{
    target({{0, 0}, {100, 30}, {255, 200}});
    core.changeActiveToRight();
    // An empty optional stands for a default that can't be read. setDefault() then returns false
    // and keeps both the points and the active point.
    core.setDefaultCurve([](qint32) { return std::optional<rip::CurveSetAccess::Curve>(); });
    EXPECT_FALSE(core.setDefault());
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {100, 30}, {255, 200}}));
    EXPECT_TRUE(core.getActiveCtrl(1));
}

TEST_P(CurveEditCoreTest, UndoReturnsToTheLastCommit)
{
    target({{0, 0}, {255, 255}});
    core.add(50, 50);
    // The commit fixes the state that undo goes back to, here with the point at 50 but without the
    // later one at 60.
    core.commit();
    core.add(60, 90);
    // The type is changed after the commit to show that undo restores points and leaves the type
    // alone.
    mem->kinds.insert(QStringLiteral("Supp_1"), 2);
    core.undo();
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {50, 50}, {255, 255}}));
    EXPECT_EQ(mem->kinds.value(QStringLiteral("Supp_1")), 2);
    // A second undo gives the same points, since the committed state is not used up by the first.
    core.undo();
    EXPECT_EQ(rows(), (QList<QPoint>{{0, 0}, {50, 50}, {255, 255}}));
}

// Runs each parameterised test once per output step: 1 for a maximum of 255 and 257 for 65535.
INSTANTIATE_TEST_SUITE_P(OutputStep, CurveEditCoreTest, ::testing::Values(1, 257));

TEST(CurveEditCoreInkTest, SelectedNamesTakeTheLowestCodeAndTheFirstTargetsKind)
{
    CurveEditCore core;
    auto set = std::make_unique<MemoryCurveSet>(255);
    MemoryCurveSet* mem = set.get();
    for (qint32 code : {2, 3, 7}) {
        const QString n = QString::number(code);
        // A straight segment from (0, 0) to (128, 200) passes through exactly 100 at input 64. A
        // value above 100 there can come from the spline but not from a line through these points
        // or from the stored ramp.
        mem->controls.insert(QStringLiteral("Ctrl_") + n, points({{0, 0}, {128, 200}, {255, 255}}));
        mem->curves.insert(QStringLiteral("Curve_") + n, ramp(255));
    }
    mem->kinds.insert(QStringLiteral("Supp_3"), 2);
    mem->kinds.insert(QStringLiteral("Supp_2"), 1);
    core.setTarget(std::move(set));
    // Inks 2 and 7 share the name "Light". Choosing that name targets code 2 only, so the curve of
    // ink 7 must stay untouched to the end.
    core.setInks({{2, ink(QStringLiteral("Light"), 2)}, {3, ink(QStringLiteral("Magenta"), 3)},
                  {7, ink(QStringLiteral("Light"), 7)}});
    // The targets follow the order of the names, not of the codes, giving 3 before 2. Ink 3 is
    // thus the first target, and its type 2 replaces the type 1 of ink 2.
    core.selectInkNames({QStringLiteral("Magenta"), QStringLiteral("Light")});
    EXPECT_EQ(core.getTargets(), (QList<qint32>{3, 2}));
    core.applyTypeToTargets(core.getFirstTargetType());
    EXPECT_EQ(mem->kinds.value(QStringLiteral("Supp_2")), 2);
    EXPECT_EQ(mem->kinds.value(QStringLiteral("Supp_3")), 2);
    EXPECT_EQ(core.getInterpolation(), 2);
    // Both recomputed with the spline: it bends through (128, 200), unlike the stored line.
    EXPECT_GT(mem->curves.value(QStringLiteral("Curve_2")).at(64), 100);
    EXPECT_EQ(mem->curves.value(QStringLiteral("Curve_7")), ramp(255));
}

TEST(CurveEditCoreInkTest, PaintersSeeMarksOnlyOnTargetsAndCurvesByTheDisplaySwitches)
{
    CurveEditCore core;
    auto set = std::make_unique<MemoryCurveSet>(255);
    for (qint32 code : {1, 2}) {
        const QString n = QString::number(code);
        set->controls.insert(QStringLiteral("Ctrl_") + n, points({{0, 0}, {255, 255}}));
        set->curves.insert(QStringLiteral("Curve_") + n, ramp(255));
    }
    core.setTarget(std::move(set));
    core.setInks({{1, ink(QStringLiteral("Cyan"), 1)}, {2, ink(QStringLiteral("Magenta"), 2)}});
    core.setTargets({1});
    // Control points are given out for targets only, while the curve of the other ink can still be
    // drawn.
    EXPECT_TRUE(core.getControls(1));
    EXPECT_FALSE(core.getControls(2));
    EXPECT_TRUE(core.getCurveData(2, false));
    // With this switch off the inks that aren't targets lose their curves; the target keeps its
    // own.
    core.setDisplayAll(false);
    EXPECT_FALSE(core.getCurveData(2, false));
    EXPECT_TRUE(core.getCurveData(1, false));
    // The second argument of getCurveData() asks for the previous curve. This switch hides it even
    // for a target, and turning it on again brings it back.
    core.setDisplayPrevious(false);
    EXPECT_FALSE(core.getCurveData(1, true));
    core.setDisplayPrevious(true);
    EXPECT_TRUE(core.getCurveData(1, true));
}

} // namespace
