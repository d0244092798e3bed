/*
 * Drives the area image delegators with mouse events and key names and checks the print area
 * preset they leave behind. FakeHost plays the viewer: the delegator attaches its listeners there,
 * mouse() hands them events, and the delegator's reports go on to corrections that work on the
 * same preset. The fixture's make() wires table, preset, corrections and delegator for one variant
 * and has to run before any event is sent. Preset positions are millimetres that grow to the left
 * and up, while pixels grow to the right and down, so dragging an area to the right lowers its x.
 */
#include "AreaTestSupport.h"

#include "rip/editor/area/AbPrintAreaDelegator.h"
#include "rip/editor/area/CoordinatesConverterRB.h"
#include "rip/editor/area/viewer/AbAreaImageDelegator.h"
#include "rip/editor/area/viewer/IfAreaImageHost.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>

using areatest::AreaTest;
using areatest::Preset;
using rip::AbAreaImageAdapter;
using rip::AbAreaImageDelegator;
using rip::AbPropArea;
using rip::AreaImageAdapterPtr;
using rip::IfAreaImageHost;

namespace {

// A viewer of 1 pixel per millimetre on all three components, whose reports go to the real
// corrections of the variant; the listeners attached are kept per component.
class FakeHost final : public IfAreaImageHost
{
public:
    // At 25.4 dots per inch one pixel is one millimetre, so a drag of 30 pixels can be read as 30
    // mm in the expected values.
    static constexpr double DPI = 25.4;
    static constexpr double W = 2400;
    static constexpr double H = 1600;

    // Both axes are mirrored: x = 10 mm lands on pixel 2390, and a larger x lies further left. The
    // component index plays no part, as all components share one scale.
    QPointF convPointToDot(int, const cmn::PtDouble& mm) const override { return {W - mm.getX(), H - mm.getY()}; }
    QRectF convRectToDot(const cmn::RectDouble& r) const override
    {
        // The far corner in millimetres becomes the left-top corner in pixels. An x of 10 with a
        // width of 500 gives a left edge at 2400 - 510 = 1890 and a right edge at 2390.
        return {W - (r.getX() + r.getWidth()), H - (r.getY() + r.getHeight()), r.getWidth(), r.getHeight()};
    }
    cmn::DimDouble getDpiOf(int) const override { return cmn::DimDouble(DPI, DPI); }
    double getKeyMovValue() const override { return step; }
    void requestPanelFocus() override { ++focusRequests; }
    void setPanelFocusImage(bool f) override { focusFrame = f; }
    void setListener(int target, const AreaImageAdapterPtr& l) override
    {
        // Attaching the same adapter again changes nothing, but two different adapters for one
        // component both stay and show in the size checks.
        if (!attached[target].contains(l))
            attached[target].append(l);
    }
    void removeListener(int target, const AreaImageAdapterPtr& l) override { attached[target].removeAll(l); }
    void clearListener(int target) override { attached[target].clear(); }
    void setScaleViewerPanelListener(const AreaImageAdapterPtr& l) override { panel.append(l); }
    void removeScaleViewerPanelListener(const AreaImageAdapterPtr& l) override { panel.removeAll(l); }
    // The reports run the corrections at once, so the preset is already corrected when mouse()
    // returns. They use the corrections pointer without a check, so it must be set before the
    // delegator reports anything.
    void reportCrctClipValue(int code) override { corrections->crctClipValue(code); }
    void reportCrctOrgScan() override { corrections->crctOrgScan(); }
    void reportCrctOrgFeed() override { corrections->crctOrgFeed(); }
    void reportDisp() override { ++redisplays; }
    void reportChangePropValue() override
    {
        ++changes;
        corrections->changePropValue(rip::AbPrintAreaDelegator::IDX_NONE);
    }

    // Sends a mouse event of that kind to every listener of the component that takes it, as
    // the component would.
    void mouse(int target, QEvent::Type type, QPoint p)
    {
        // In Qt the buttons held no longer include the one just released, so a release carries
        // none, while a press and a move carry the left button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), QPointF(p), QPointF(p), Qt::LeftButton, held, Qt::NoModifier);
        const int kind = type == QEvent::MouseMove ? AbAreaImageAdapter::MOTION : AbAreaImageAdapter::MOUSE;
        // Walks over a copy, because a handler may attach or remove listeners: a press attaches
        // the motion listener and a release removes it. Changing the list during its own loop
        // would break the iteration. A listener added by an event does not get that same event.
        for (const AreaImageAdapterPtr& l : QList<AreaImageAdapterPtr>(attached[target]))
            if (l->kinds() & kind)
                l->handleEvent(cmn::ComponentEvent::fromInput(&source, &e));
    }
    void drag(int target, QPoint from, QPoint to)
    {
        mouse(target, QEvent::MouseButtonPress, from);
        mouse(target, QEvent::MouseMove, to);
        mouse(target, QEvent::MouseButtonRelease, to);
    }
    bool hasMotion(int target) const
    {
        // value() gives an empty list for a component that has no entry, where operator[] would
        // insert one and could not be used in a const method.
        for (const AreaImageAdapterPtr& l : attached.value(target))
            if (l->kinds() & AbAreaImageAdapter::MOTION)
                return true;
        return false;
    }

    std::unique_ptr<rip::AbPrintAreaDelegator> corrections;
    QMap<int, QList<AreaImageAdapterPtr>> attached;
    QList<AreaImageAdapterPtr> panel;
    QObject source;
    double step = 1.0;
    int focusRequests = 0;
    bool focusFrame = false;
    int redisplays = 0;
    int changes = 0;
};

// Selects the corrections and the image delegator as a pair; make() must not mix the two, since
// each variant clamps and drags by its own rules.
enum class Kind { STANDARD, FIXED, DETECT };

class AreaImageDelegatorTest : public AreaTest
{
protected:
    // Builds a new table, preset, corrections and delegator on each call, so a loop over cases
    // starts from a fresh preset. The host itself stays, and with it its counters. It returns void
    // because ASSERT_TRUE needs that.
    void make(Kind kind, const char* model, const Preset& p, bool removable = true)
    {
        table = geometry(QString::fromLatin1(model));
        ASSERT_TRUE(table);
        area = preset(p);
        area->set(QString::fromLatin1(AbPropArea::REMOVABLE), removable);
        auto converter = std::make_shared<rip::CoordinatesConverterRB>(table);
        switch (kind) {
        case Kind::FIXED:
            host.corrections = std::make_unique<rip::FixOrgPrintAreaDelegator>(table);
            delegator = std::make_unique<rip::FixOrgAreaImageDelegator>(&host, converter, table);
            break;
        case Kind::DETECT:
            host.corrections = std::make_unique<rip::DetectPrintAreaDelegator>(table);
            delegator = std::make_unique<rip::DetectAreaImageDelegator>(&host, converter, table);
            break;
        default:
            host.corrections = std::make_unique<rip::PrintAreaDelegator>(table);
            delegator = std::make_unique<rip::AreaImageDelegator>(&host, converter, table);
            break;
        }
        // The corrections get the preset before the delegator does, so that a report sent by the
        // delegator finds them ready. Both share one object, which the tests read afterwards.
        host.corrections->setTarget(area);
        delegator->setTarget(area);
    }

    // The pixel of a preset corner on the main viewer.
    QPoint corner(int which) const
    {
        // The preset is relative to the usable area, so the rests of the table are added to reach
        // viewer positions; the feed direction has two of them.
        const double x0 = get(*area, AbPropArea::AREA_X) + table->getTableRightRest();
        const double y0 = get(*area, AbPropArea::AREA_Y) + table->getTableBottomRest() + table->getTableBottomRestTotal();
        const double w = get(*area, AbPropArea::AREA_SCAN), h = get(*area, AbPropArea::AREA_FEED);
        // The right-bottom corner on screen is the preset's own x and y, the left-top corner lies
        // at x + width and y + length. toPoint() rounds to whole pixels, yet the drag cases expect
        // exact results such as 152.5 - 10 = 142.5, because a drag counts from the press and not
        // from the corner.
        const QRectF r = host.convRectToDot(cmn::RectDouble(x0, y0, w, h));
        switch (which) {
        case AbAreaImageDelegator::IDX_SIZE_LT:
            return r.topLeft().toPoint();
        case AbAreaImageDelegator::IDX_SIZE_LB:
            return r.bottomLeft().toPoint();
        case AbAreaImageDelegator::IDX_SIZE_RB:
            return r.bottomRight().toPoint();
        default:
            return r.topRight().toPoint();
        }
    }

    Preset now() const
    {
        // The values are filled in by position: size, then place, then origin. The presets in the
        // case tables are written in the same order.
        return {get(*area, AbPropArea::AREA_SCAN), get(*area, AbPropArea::AREA_FEED), get(*area, AbPropArea::AREA_X),
                get(*area, AbPropArea::AREA_Y),    get(*area, AbPropArea::ORG_X),     get(*area, AbPropArea::ORG_Y)};
    }

    static void expectNear(const Preset& a, const Preset& b, const char* what)
    {
        // The small tolerance absorbs binary rounding, as in 510 - 25.4 = 484.6.
        EXPECT_NEAR(a.w, b.w, 1e-9) << what;
        EXPECT_NEAR(a.h, b.h, 1e-9) << what;
        EXPECT_NEAR(a.x, b.x, 1e-9) << what;
        EXPECT_NEAR(a.y, b.y, 1e-9) << what;
        EXPECT_NEAR(a.orgX, b.orgX, 1e-9) << what;
        EXPECT_NEAR(a.orgY, b.orgY, 1e-9) << what;
    }

    // Members are destroyed in reverse order, so the delegator goes before the host it points to.
    // Keep the host declared first.
    FakeHost host;
    std::shared_ptr<rip::AbInfArea> table;
    std::shared_ptr<AbPropArea> area;
    std::unique_ptr<AbAreaImageDelegator> delegator;
};

constexpr int V = IfAreaImageHost::IDX_VIEWER;
constexpr int IH = IfAreaImageHost::IDX_IND_H;
constexpr int IV = IfAreaImageHost::IDX_IND_V;

TEST(AreaImagePickTest, APressPicksTheFirstCornerInReachThenTheInside)
{
    using D = AbAreaImageDelegator;
    struct Case
    {
        const char* what;
        QRectF clip;
        QPoint press;
        int range;
        int corner;
    };
    // Reach is measured per axis: (110, 110) is 10 away from (100, 100) on both and still picks
    // the corner, though the diagonal is about 14. At (106, 113) the left-bottom and right-bottom
    // corners are both 6 across and 1 down away, so only the order of the search decides.
    const Case cases[] = {
        {"a tiny area: every corner in reach, left-top first", {100, 100, 12, 12}, {106, 106}, D::IDX_CHANGE_SIZE, D::IDX_SIZE_LT},
        {"left-bottom before right-bottom", {100, 100, 12, 12}, {106, 113}, D::IDX_CHANGE_SIZE, D::IDX_SIZE_LB},
        {"right-top alone", {100, 100, 200, 200}, {305, 95}, D::IDX_CHANGE_SIZE, D::IDX_SIZE_RT},
        {"10 pixels is still in reach", {100, 100, 200, 200}, {110, 110}, D::IDX_CHANGE_SIZE, D::IDX_SIZE_LT},
        {"11 pixels inside is a move", {100, 100, 200, 200}, {111, 111}, D::IDX_CHANGE_POS, -1},
        {"the right edge belongs to the area", {100, 100, 200, 200}, {300, 200}, D::IDX_CHANGE_POS, -1},
        {"outside and out of reach", {100, 100, 200, 200}, {111, 89}, D::IDX_CHANGE_NONE, -1},
    };
    for (const Case& c : cases) {
        const D::Pick pick = D::pickClip(c.clip, c.press);
        EXPECT_EQ(pick.range, c.range) << c.what;
        EXPECT_EQ(pick.corner, c.corner) << c.what;
    }
}

TEST_F(AreaImageDelegatorTest, CornerDragsKeepTheFarEdgesAndTheCorrectionsClamp)
{
    using D = AbAreaImageDelegator;
    struct Case
    {
        const char* what;
        Kind kind;
        const char* model;
        Preset before;
        int corner;
        QPoint by;  // pixels = mm, right and down positive
        Preset after;
        bool centreScan = false;
    };
    // In the first case the left edge lies at 10 + 500 = 510; x would become -20, is held at 0,
    // and the width grows to 510. In the second the width would be 10, is raised to 25.4, and x
    // follows as 510 - 25.4 = 484.6. Detection keeps the centre: 152.5 + 150 and 142.5 + 160 are
    // both 302.5. With the fixed origin, the origin stays at half of each size, 140 of 280 and
    // 97.5 of 195.
    const Case cases[] = {
        {"right-bottom past the table edge: the left and top edges stay", Kind::STANDARD, "030201",
         {500, 300, 10, 20, 0, 0}, D::IDX_SIZE_RB, {30, 0}, {510, 300, 0, 20, 0, 0}},
        {"shrunk from the right below the minimum: the left edge stays", Kind::STANDARD, "030201",
         {500, 300, 10, 20, 0, 0}, D::IDX_SIZE_RB, {-490, 0}, {25.4, 300, 484.6, 20, 0, 0}},
        {"left-top: width and length from the far edges", Kind::STANDARD, "030201", {500, 300, 10, 20, 0, 0},
         D::IDX_SIZE_LT, {40, 30}, {460, 270, 10, 20, 0, 0}},
        {"detection: a right corner 10 mm widens by 20, the bottom is not moved", Kind::DETECT, "060102",
         {300, 300, 152.5, 0, 0, 0}, D::IDX_SIZE_RB, {10, 10}, {320, 300, 142.5, 0, 0, 0}},
        {"detection: the top-left corner changes the length once", Kind::DETECT, "060102",
         {300, 300, 152.5, 0, 0, 0}, D::IDX_SIZE_LT, {10, 10}, {280, 290, 162.5, 0, 0, 0}},
        {"fixed origin, centred across: left-top 10 mm right narrows by 20, length once", Kind::FIXED, "040201",
         {300, 200, 155, 0, 150, 100}, D::IDX_SIZE_LT, {10, 5}, {280, 195, 165, 0, 140, 97.5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(c.kind, c.model, c.before);
        // Set after make(), which replaces the preset and would drop these values.
        if (c.centreScan) {
            area->set(QString::fromLatin1(AbPropArea::FIX_ORG_SCAN), AbPropArea::IDX_FIX_CENTER);
            area->set(QString::fromLatin1(AbPropArea::FIX_ORG_FEED), AbPropArea::IDX_FIX_NONE);
        }
        const QPoint from = corner(c.corner);
        host.mouse(V, QEvent::MouseButtonPress, from);
        EXPECT_EQ(delegator->getRangeChanging(), D::IDX_CHANGE_SIZE);
        EXPECT_EQ(delegator->getSizeChanging(), c.corner);
        // The motion listener is attached only while a drag runs, so its presence after the press
        // and absence after the release show that the drag began and ended.
        EXPECT_TRUE(host.hasMotion(V));
        host.mouse(V, QEvent::MouseMove, from + c.by);
        host.mouse(V, QEvent::MouseButtonRelease, from + c.by);
        EXPECT_FALSE(host.hasMotion(V));
        expectNear(now(), c.after, c.what);
    }
}

TEST_F(AreaImageDelegatorTest, AMoveRepeatedKeepsTheResultOfTheLastPointer)
{
    make(Kind::STANDARD, "030201", {500, 300, 100, 100, 10, 10});
    // 100 pixels in from both edges is out of reach of the corners in a 500 x 300 area, so the
    // press picks a move.
    const QPoint inside = corner(AbAreaImageDelegator::IDX_SIZE_RB) - QPoint(100, 100);
    host.mouse(V, QEvent::MouseButtonPress, inside);
    ASSERT_EQ(delegator->getRangeChanging(), AbAreaImageDelegator::IDX_CHANGE_POS);
    host.mouse(V, QEvent::MouseMove, inside + QPoint(-20, 30));
    // Each move counts from the place at the press, not from the last result: x is 100 - 50 = 50,
    // where adding to the first move's 120 would give 70. The feed place, 100 - 150 = -50, is held
    // at 0.
    host.mouse(V, QEvent::MouseMove, inside + QPoint(50, 150));
    host.mouse(V, QEvent::MouseButtonRelease, inside + QPoint(50, 150));
    // 50 mm to the right and 150 mm down from the press: past the near feed edge, held at 0.
    expectNear(now(), {500, 300, 50, 0, 10, 10}, "moved");
    // One report per move; the press and the release add none.
    EXPECT_EQ(host.changes, 2);
}

TEST_F(AreaImageDelegatorTest, APressAwayFromTheAreaOrTheMarkerStartsNothing)
{
    make(Kind::STANDARD, "030201", {500, 300, 100, 100, 10, 10});
    const Preset before = now();
    // 11 pixels beyond the corner on both axes is just out of reach and also outside the area.
    const QPoint away = corner(AbAreaImageDelegator::IDX_SIZE_LT) - QPoint(11, 11);
    host.drag(V, away, away + QPoint(40, 40));
    EXPECT_EQ(delegator->getRangeChanging(), AbAreaImageDelegator::IDX_CHANGE_NONE);
    expectNear(now(), before, "after a drag beside the area");

    // The origin marker on the horizontal strip: 8 pixels off starts nothing, 7 does.
    const double ox = host.convPointToDot(IH, cmn::PtDouble(100 + 10 + table->getTableRightRest(), 0)).x();
    host.drag(IH, QPoint(int(ox) + 8, 5), QPoint(int(ox) + 40, 5));
    expectNear(now(), before, "after a strip drag 8 pixels off");
    // The press is 7 pixels beside the marker and the move goes 5 further. The origin changes by
    // those 5 only, from 10 to 15; the distance from marker to press is not added.
    host.mouse(IH, QEvent::MouseButtonPress, QPoint(int(ox) - 7, 5));
    EXPECT_TRUE(host.hasMotion(IH));
    host.mouse(IH, QEvent::MouseMove, QPoint(int(ox) - 7 - 5, 5));
    host.mouse(IH, QEvent::MouseButtonRelease, QPoint(int(ox) - 12, 5));
    EXPECT_FALSE(host.hasMotion(IH));
    EXPECT_NEAR(get(*area, AbPropArea::ORG_X), 15, 1e-9) << "5 mm to the left";

    // The vertical strip: down lowers the origin, the correction holds it at the near edge.
    const double oy = host.convPointToDot(IV, cmn::PtDouble(0, 100 + 10 + table->getTableBottomRest() +
                                                                       table->getTableBottomRestTotal()))
                          .y();
    // 10 - 25 = -15, which ends at 0.
    host.drag(IV, QPoint(5, int(oy)), QPoint(5, int(oy) + 25));
    EXPECT_NEAR(get(*area, AbPropArea::ORG_Y), 0, 1e-9);
}

TEST_F(AreaImageDelegatorTest, ArrowKeysMoveTheOriginByTheStepAndTheVariantDecides)
{
    struct Case
    {
        const char* what;
        Kind kind;
        const char* key;
        double step;
        double orgX, orgY;
    };
    // The origin starts at 100 across and 50 along. Left adds because millimetres grow to the
    // left: 100 + 10 = 110. Right by 150 would give -50 and is held at 0; Up by 1000 would give
    // 1050 and is held at the area length of 300.
    const Case cases[] = {
        {"Left adds to the scan origin", Kind::STANDARD, "Left", 10, 110, 50},
        {"Right takes from it, held at 0", Kind::STANDARD, "Right", 150, 0, 50},
        {"Up adds to the feed origin, held at the length", Kind::STANDARD, "Up", 1000, 100, 300},
        {"Down takes from it", Kind::STANDARD, "Down", 0.01, 100, 49.99},
        {"other keys do nothing", Kind::STANDARD, "A", 10, 100, 50},
        {"detection takes no keys", Kind::DETECT, "Left", 10, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(c.kind, c.kind == Kind::DETECT ? "060102" : "030201", {500, 300, 0, 0, 100, 50});
        // The delegator asks the host for the step, so it has to be set before the key is sent.
        host.step = c.step;
        delegator->changeKeyPressed(QString::fromLatin1(c.key));
        EXPECT_NEAR(get(*area, AbPropArea::ORG_X), c.orgX, 1e-9);
        EXPECT_NEAR(get(*area, AbPropArea::ORG_Y), c.orgY, 1e-9);
    }
}

TEST_F(AreaImageDelegatorTest, APresetThatMayNotChangeTakesNoInput)
{
    make(Kind::STANDARD, "030201", {500, 300, 100, 100, 10, 10}, false);
    // Without a listener on any component the drag below reaches nobody, which is how a read-only
    // preset is protected.
    EXPECT_TRUE(host.attached.value(V).isEmpty());
    EXPECT_TRUE(host.attached.value(IH).isEmpty());
    EXPECT_TRUE(host.attached.value(IV).isEmpty());
    EXPECT_TRUE(host.panel.isEmpty());
    const Preset before = now();
    host.drag(V, corner(AbAreaImageDelegator::IDX_SIZE_RB), corner(AbAreaImageDelegator::IDX_SIZE_RB) + QPoint(50, 0));
    expectNear(now(), before, "read-only");

    // Taking a preset that may change wires the input again, once per component.
    area->set(QString::fromLatin1(AbPropArea::REMOVABLE), true);
    // Listeners are wired when a target is taken, so the preset is set again after the flag
    // changes. The second call checks that repeating it leaves no doubles.
    delegator->setTarget(area);
    delegator->setTarget(area);
    EXPECT_EQ(host.attached.value(V).size(), 1);
    // The panel list appends without looking for doubles, so a size of 3 after two calls shows
    // that none were left over.
    EXPECT_EQ(host.panel.size(), 3);
}

} // namespace
