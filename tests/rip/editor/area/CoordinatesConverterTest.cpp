#include "AreaTestSupport.h"

#include "rip/editor/area/CoordinatesConverterLT.h"
#include "rip/editor/area/CoordinatesConverterRB.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace areatest;
using rip::AbCoordinatesConverter;
using rip::AbPropArea;
using rip::CoordinatesConverterLT;
using rip::CoordinatesConverterRB;

namespace {

// The largest area of model 030201 is 1860 x 1010; the print area 1000 x 600 lies 100 from the
// right and 50 from the near edge, its origin 200 and 100 from the print area's right and near
// edges. From the left-top corner the offsets are 760 and 360 and the origin 800 and 500.
constexpr Preset AREA{1000, 600, 100, 50, 200, 100};

class CoordinatesConverterTest : public AreaTest
{
protected:
    void SetUp() override
    {
        AreaTest::SetUp();
        table = geometry(QStringLiteral("030201"));
        ASSERT_TRUE(table);
        lt = std::make_unique<CoordinatesConverterLT>(table);
        rb = std::make_unique<CoordinatesConverterRB>(table);
        area = preset(AREA);
        lt->setTarget(area);
        rb->setTarget(area);
    }

    double stored(const char* key) const { return get(*area, key); }

    std::shared_ptr<rip::AbInfArea> table;
    std::unique_ptr<CoordinatesConverterLT> lt;
    std::unique_ptr<CoordinatesConverterRB> rb;
    std::shared_ptr<AbPropArea> area;
};

// Shown values and the stored values for them, both displays; entering a shown value gives back
// the stored one.
TEST_F(CoordinatesConverterTest, ShownAndStoredValues)
{
    struct Case {
        const char* name;
        AbCoordinatesConverter* cnv;
        double scanOffset, feedOffset, orgScan, orgFeed, cornerScan, cornerFeed;
    };
    const Case cases[] = {
        {"right-bottom", rb.get(), 100, 50, 200, 100, 0, 0},
        {"left-top", lt.get(), 760, 360, 800, 500, 1000, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cnv->CnvClipScanOffsetToDisp(), c.scanOffset);
        EXPECT_EQ(c.cnv->CnvClipFeedOffsetToDisp(), c.feedOffset);
        EXPECT_EQ(c.cnv->CnvOrgSacnToDisp(), c.orgScan);
        EXPECT_EQ(c.cnv->CnvOrgFeedToDisp(), c.orgFeed);
        EXPECT_EQ(c.cnv->CnvClipScanOffsetToValue(c.scanOffset), AREA.x);
        EXPECT_EQ(c.cnv->CnvClipFeedOffsetToValue(c.feedOffset), AREA.y);
        EXPECT_EQ(c.cnv->CnvOrgScanToValue(c.orgScan), AREA.orgX);
        EXPECT_EQ(c.cnv->CnvOrgFeedToValue(c.orgFeed), AREA.orgY);
        EXPECT_EQ(c.cnv->getOrgScanCornerValue(), c.cornerScan);
        EXPECT_EQ(c.cnv->getOrgFeedCornerValue(), c.cornerFeed);
        EXPECT_EQ(c.cnv->getOrgScanCenterrValue(), 500);
        EXPECT_EQ(c.cnv->getOrgFeedCenterrValue(), 300);
    }

    // Left-top: a print area as large as the largest area shows no offsets; a stored origin at
    // the right-bottom corner shows as (W, H), and the corner origin stored shows as (0, 0).
    put(*area, {1860, 1010, 0, 0, 0, 0});
    EXPECT_EQ(lt->CnvClipScanOffsetToDisp(), 0);
    EXPECT_EQ(lt->CnvClipFeedOffsetToDisp(), 0);
    EXPECT_EQ(lt->CnvOrgSacnToDisp(), 1860);
    EXPECT_EQ(lt->CnvOrgFeedToDisp(), 1010);
    area->set(QString::fromLatin1(AbPropArea::ORG_X), lt->getOrgScanCornerValue());
    area->set(QString::fromLatin1(AbPropArea::ORG_Y), lt->getOrgFeedCornerValue());
    EXPECT_EQ(lt->CnvOrgSacnToDisp(), 0);
    EXPECT_EQ(lt->CnvOrgFeedToDisp(), 0);
}

// The choices of the policy and fixed-origin panels: left-top mirrors corner and terminal, a
// value out of range reads as the first choice; each mapping is its own inverse.
TEST_F(CoordinatesConverterTest, PolicyAndFixedOriginChoices)
{
    struct Case {
        qint32 shown, policyLT, fixOrgLT;
    };
    const Case cases[] = {{0, 2, 0}, {1, 1, 3}, {2, 0, 2}, {3, 0, 1}, {4, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(lt->CnvPolicyToValue(c.shown), c.policyLT);
        EXPECT_EQ(lt->CnvFixOrgToValue(c.shown), c.fixOrgLT);
        EXPECT_EQ(rb->CnvPolicyToValue(c.shown), c.shown);
        EXPECT_EQ(rb->CnvFixOrgToValue(c.shown), c.shown);
    }
    for (qint32 i = 0; i <= 2; ++i)
        EXPECT_EQ(lt->CnvPolicyToValue(lt->CnvPolicyToValue(i)), i);
    for (qint32 i = 0; i <= 3; ++i)
        EXPECT_EQ(lt->CnvFixOrgToValue(lt->CnvFixOrgToValue(i)), i);
    // They need no preset.
    CoordinatesConverterLT bare(table);
    EXPECT_EQ(bare.CnvPolicyToValue(0), 2);
    EXPECT_EQ(bare.CnvFixOrgToValue(1), 3);
}

// An entered size in left-top display keeps the far edge and the shown origin; the print area
// is cut at the near edge of the largest area. Right-bottom display stores the size as entered
// and touches nothing else.
TEST_F(CoordinatesConverterTest, SizeChangeKeepsTheFarEdge)
{
    struct Case {
        const char* name;
        bool scan;
        double entered, stored, offset, origin;
    };
    const Case cases[] = {
        {"narrower", true, 800, 800, 300, 0},
        {"shorter", false, 400, 400, 250, -100},
        {"longer, within the largest area", false, 650, 650, 0, 150},
        {"longer than the largest area allows", false, 700, 650, 0, 150},
        {"no length", false, -1, -1, 650, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(*area, AREA);
        const char* size = c.scan ? AbPropArea::AREA_SCAN : AbPropArea::AREA_FEED;
        const char* offset = c.scan ? AbPropArea::AREA_X : AbPropArea::AREA_Y;
        const char* origin = c.scan ? AbPropArea::ORG_X : AbPropArea::ORG_Y;
        const double old = stored(size);
        const double farBefore = c.scan ? lt->CnvClipScanOffsetToDisp() : lt->CnvClipFeedOffsetToDisp();
        const double shownOrgBefore = c.scan ? lt->CnvOrgSacnToDisp() : lt->CnvOrgFeedToDisp();

        const double answer = c.scan ? lt->CnvClipScanToValue(old, c.entered) : lt->CnvClipFeedToValue(old, c.entered);
        EXPECT_EQ(answer, c.stored);
        EXPECT_EQ(stored(offset), c.offset);
        EXPECT_EQ(stored(origin), c.origin);
        if (c.entered >= 0) {
            area->set(QString::fromLatin1(size), answer);
            EXPECT_EQ(c.scan ? lt->CnvClipScanOffsetToDisp() : lt->CnvClipFeedOffsetToDisp(), farBefore);
            EXPECT_EQ(c.scan ? lt->CnvOrgSacnToDisp() : lt->CnvOrgFeedToDisp(), shownOrgBefore);
        }

        put(*area, AREA);
        EXPECT_EQ(c.scan ? rb->CnvClipScanToValue(old, c.entered) : rb->CnvClipFeedToValue(old, c.entered), c.entered);
        EXPECT_EQ(stored(offset), c.scan ? AREA.x : AREA.y);
        EXPECT_EQ(stored(origin), c.scan ? AREA.orgX : AREA.orgY);
    }
}

// Reset to the largest valid area and the model's default origin, stored as given in both
// displays.
TEST_F(CoordinatesConverterTest, ResetToDefaults)
{
    struct Case {
        const char* name;
        bool leftTop;
        const char* model;
        cmn::RectDouble rect;
        Preset expected;
    };
    const Case cases[] = {
        {"left-top, full area", true, "030201", {0, 0, 1860, 1010}, {1860, 1010, 0, 0, 0, 0}},
        {"left-top, centred origin", true, "040201", {0, 0, 610, 420}, {610, 420, 0, 0, 305, 210}},
        {"left-top, part of the area", true, "030201", {100, 50, 1000, 600}, {1000, 600, 760, 360, 0, 0}},
        {"right-bottom, part of the area", false, "030201", {100, 50, 1000, 600}, {1000, 600, 100, 50, 0, 0}},
        {"right-bottom, centred origin", false, "040203", {0, 0, 610, 420}, {610, 420, 0, 0, 305, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<rip::AbInfArea> model = geometry(QString::fromLatin1(c.model));
        ASSERT_TRUE(model);
        std::unique_ptr<AbCoordinatesConverter> cnv;
        if (c.leftTop)
            cnv = std::make_unique<CoordinatesConverterLT>(model);
        else
            cnv = std::make_unique<CoordinatesConverterRB>(model);
        put(*area, AREA);
        cnv->setTarget(area);
        cnv->CnvDefaultToValue(c.rect);
        EXPECT_EQ(stored(AbPropArea::AREA_SCAN), c.expected.w);
        EXPECT_EQ(stored(AbPropArea::AREA_FEED), c.expected.h);
        EXPECT_EQ(stored(AbPropArea::AREA_X), c.expected.x);
        EXPECT_EQ(stored(AbPropArea::AREA_Y), c.expected.y);
        EXPECT_EQ(stored(AbPropArea::ORG_X), c.expected.orgX);
        EXPECT_EQ(stored(AbPropArea::ORG_Y), c.expected.orgY);
    }
}

// A resize drag in the viewer, step by step: in left-top display the shown origin stays, and an
// origin at the stored corner rides along while the right edge moves; right-bottom display
// leaves the stored origin alone.
TEST_F(CoordinatesConverterTest, ResizeDragKeepsTheShownOrigin)
{
    struct Step {
        const char* name;
        double w, x;
        double orgX; // stored after the step
    };
    const Step steps[] = {
        {"right edge in: the corner origin follows", 900, 200, 0},
        {"left edge in", 800, 200, -100},
        {"left edge out again", 850, 200, -50},
    };
    put(*area, {1000, 600, 100, 50, 0, 100});
    lt->setOrgBeforeValue();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        lt->setClipBeforeValue();
        area->set(QString::fromLatin1(AbPropArea::AREA_SCAN), s.w);
        area->set(QString::fromLatin1(AbPropArea::AREA_X), s.x);
        lt->CnvOrgAreaImageToValue();
        EXPECT_EQ(stored(AbPropArea::ORG_X), s.orgX);
        EXPECT_EQ(lt->CnvOrgSacnToDisp(), 900);
        EXPECT_EQ(stored(AbPropArea::ORG_Y), 100) << "the feed axis did not change";
    }
    // One step of a drag from the start values: one size changed.
    const auto resize = [this](AbCoordinatesConverter& cnv, const Preset& start, const char* key, double value) {
        put(*area, start);
        cnv.setOrgBeforeValue();
        cnv.setClipBeforeValue();
        area->set(QString::fromLatin1(key), value);
        cnv.CnvOrgAreaImageToValue();
    };
    // A wider area with the origin at the corner keeps the origin's distance from the far edge.
    resize(*lt, {1000, 600, 100, 50, 0, 0}, AbPropArea::AREA_FEED, 700.0);
    EXPECT_EQ(stored(AbPropArea::ORG_Y), 100);
    EXPECT_EQ(lt->CnvOrgFeedToDisp(), 600);

    resize(*rb, {1000, 600, 100, 50, 0, 100}, AbPropArea::AREA_SCAN, 900.0);
    EXPECT_EQ(stored(AbPropArea::ORG_X), 0);
    EXPECT_EQ(stored(AbPropArea::ORG_Y), 100);
}

// Without a preset the converters raise a clear error instead of reading through nothing.
TEST_F(CoordinatesConverterTest, NoPresetIsAnError)
{
    CoordinatesConverterLT bareLT(table);
    CoordinatesConverterRB bareRB(table);
    EXPECT_THROW(bareLT.CnvOrgSacnToDisp(), std::logic_error);
    EXPECT_THROW(bareLT.CnvClipFeedToValue(600, 400), std::logic_error);
    EXPECT_THROW(bareRB.CnvClipScanOffsetToValue(10), std::logic_error);
    EXPECT_THROW(bareRB.CnvDefaultToValue(cmn::RectDouble(0, 0, 1, 1)), std::logic_error);
    EXPECT_THROW(CoordinatesConverterLT(nullptr), std::invalid_argument);
}

} // namespace
