/*
 * Runs the print-area delegators without any window and checks how each kind corrects a preset
 * after one value has changed. A preset is filled with the values before the change, made the
 * delegator's target and corrected in place by changePropValue with the code of the changed value;
 * sizes, offsets and origin are then read back from the same object. The largest area of the
 * model's table bounds the results, so expected numbers depend on the model code given. A second
 * test covers how a zero is stored and how the minimum width follows its limit.
 */
#include "AreaTestSupport.h"

#include "rip/editor/area/AbPrintAreaDelegator.h"

#include <gtest/gtest.h>

#include <functional>

using areatest::AreaTest;
using areatest::Preset;
using rip::AbPrintAreaDelegator;
using rip::AbPropArea;

namespace {

enum class Kind { STANDARD, FIXED, DETECT };

// One correction: the preset before, the change code sent, and the preset expected after. Both
// presets list width, length, scan offset, feed offset, scan origin and feed origin in that order.
struct Case
{
    const char* what;
    const char* model;
    Kind kind;
    Preset before;
    int code;
    Preset after;
    // Runs on the filled preset before it becomes the target; rows without it leave the function
    // empty, which the loop tests before calling.
    std::function<void(AbPropArea&)> more = {};
};

class PrintAreaDelegatorTest : public AreaTest
{
protected:
    // Loads the table for the model first, since its largest area is what the corrections measure
    // against. STANDARD has no case of its own and is served by the default branch.
    std::unique_ptr<AbPrintAreaDelegator> delegator(Kind kind, const char* model)
    {
        const std::shared_ptr<rip::AbInfArea> table = geometry(QString::fromLatin1(model));
        EXPECT_TRUE(table) << model;
        switch (kind) {
        case Kind::FIXED:
            return std::make_unique<rip::FixOrgPrintAreaDelegator>(table);
        case Kind::DETECT:
            return std::make_unique<rip::DetectPrintAreaDelegator>(table);
        default:
            return std::make_unique<rip::PrintAreaDelegator>(table);
        }
    }
};

// Holds the scan axis at the centre and leaves the feed axis free, so a row can show that only the
// scan offset is computed while the feed side is corrected as in the standard kind.
void centreScan(AbPropArea& a)
{
    a.set(QString::fromLatin1(AbPropArea::FIX_ORG_SCAN), AbPropArea::IDX_FIX_CENTER);
    a.set(QString::fromLatin1(AbPropArea::FIX_ORG_FEED), AbPropArea::IDX_FIX_NONE);
}

// In the first row 10 is raised to 25.4, and as 1850 + 25.4 passes 1860 the offset drops to
// 1834.6. In the second the offset is valid, so the width gives way: 1860 - 1000 = 860. Which
// value yields thus depends on the change code and on the row's start values.
TEST_F(PrintAreaDelegatorTest, EachChangeBringsThePresetBackIntoTheLargestArea)
{
    using D = AbPrintAreaDelegator;
    // Largest areas: 030201 1860 x 1010, 040201 610 x 420, 060102 605 x 505.
    const Case cases[] = {
        {"a width below the minimum, moved back from the far edge", "030201", Kind::STANDARD,
         {10, 500, 1850, 0, 5, 5}, D::IDX_CLIP_SCAN, {25.4, 500, 1834.6, 0, 5, 5}},
        {"a width past the far edge is cut", "030201", Kind::STANDARD, {1000, 500, 1000, 0, 5, 5}, D::IDX_CLIP_SCAN,
         {860, 500, 1000, 0, 5, 5}},
        {"a negative offset becomes 0, the width unchecked", "030201", Kind::STANDARD, {1900, 500, -5, 0, 5, 5},
         D::IDX_CLIP_SCAN_OFFSET, {1900, 500, 0, 0, 5, 5}},
        {"an offset past the far edge is pulled back", "030201", Kind::STANDARD, {1000, 500, 0, 700, 5, 5},
         D::IDX_CLIP_FEED_OFFSET, {1000, 500, 0, 510, 5, 5}},
        {"a move past the far edge", "030201", Kind::STANDARD, {1000, 500, 1000, -20, 5, 5}, D::IDX_CLIP_OFFSET,
         {1000, 500, 860, 0, 5, 5}},
        {"an origin beyond the width, a negative one", "030201", Kind::STANDARD, {1000, 500, 0, 0, 1200, -3},
         D::IDX_ORG_SCAN, {1000, 500, 0, 0, 1000, 0}},
        {"a size change also clamps the origin", "040201", Kind::STANDARD, {700, 300, 0, 0, 650, 10}, D::IDX_CLIP_SCAN,
         {610, 300, 0, 0, 610, 10}},
        {"centred: a width is centred", "040201", Kind::FIXED, {300, 200, 0, 0, 0, 0}, D::IDX_CLIP_SCAN,
         {300, 200, 155, 0, 150, 100}, centreScan},
        {"centred: a width above the largest", "040201", Kind::FIXED, {700, 200, 30, 0, 0, 0}, D::IDX_CLIP_SCAN,
         {610, 200, 0, 0, 305, 100}, centreScan},
        {"centred: a negative offset gives the whole width", "040201", Kind::FIXED, {300, 200, -1, 0, 0, 0},
         D::IDX_CLIP_SCAN_OFFSET, {610, 200, 0, 0, 305, 100}, centreScan},
        {"centred: the fixed axis chosen", "040201", Kind::FIXED, {300, 200, 0, 0, 0, 0}, D::IDX_FIX_ORG,
         {300, 200, 155, 0, 0, 0}, centreScan},
        {"centred: the other axis as standard", "040201", Kind::FIXED, {300, 500, 0, 0, 0, 0}, D::IDX_CLIP_FEED,
         {300, 420, 0, 0, 150, 210}, centreScan},
        {"centred: a width below the minimum is centred at the minimum", "040201", Kind::FIXED, {10, 200, 0, 0, 0, 0},
         D::IDX_CLIP_SCAN, {25.4, 200, 292.3, 0, 12.7, 100}, centreScan},
        {"centred: a move centres the fixed axis, the other as standard", "040201", Kind::FIXED,
         {300, 200, 400, 300, 0, 0}, D::IDX_CLIP_OFFSET, {300, 200, 155, 220, 150, 100}, centreScan},
        {"detection: both sizes from the printer at once", "060102", Kind::DETECT, {10, 600, 0, 40, 9, 9},
         D::IDX_CLIP_SIZE, {25.4, 505, 289.8, 0, 0, 0}},
        {"a feed origin change clamps both origins", "030201", Kind::STANDARD, {1000, 500, 0, 0, -3, 600},
         D::IDX_ORG_FEED, {1000, 500, 0, 0, 0, 500}},
        {"detection: a width is centred across the table", "060102", Kind::DETECT, {305, 200, 0, 40, 9, 9},
         D::IDX_CLIP_SCAN, {305, 200, 150, 40, 0, 0}},
        {"detection: a length starts at the near edge", "060102", Kind::DETECT, {305, 600, 0, 40, 9, 9},
         D::IDX_CLIP_FEED, {305, 505, 0, 0, 0, 0}},
        {"the scan policy corrects nothing", "030201", Kind::STANDARD, {10, 10, -5, -5, -5, -5}, D::IDX_PLCY_SCAN,
         {10, 10, -5, -5, -5, -5}},
        {"the feed policy corrects nothing", "060102", Kind::DETECT, {10, 10, -5, -5, -5, -5}, D::IDX_PLCY_FEED,
         {10, 10, -5, -5, -5, -5}},
        {"no change corrects nothing", "040201", Kind::FIXED, {10, 10, -5, -5, -5, -5}, D::IDX_NONE,
         {10, 10, -5, -5, -5, -5}, centreScan},
    };
    // A fresh delegator and preset for each row keep corrections from carrying over. Centred rows
    // expect (largest - size) / 2 as offset: 300 of 610 gives 155, and 25.4 of 605 gives 289.8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<AbPrintAreaDelegator> d = delegator(c.kind, c.model);
        const std::shared_ptr<AbPropArea> area = preset(c.before);
        if (c.more)
            c.more(*area);
        d->setTarget(area);
        d->changePropValue(c.code);
        // The tolerance is needed because results such as 1834.6 or 292.3 come from subtraction
        // and halving and have no exact binary form.
        EXPECT_NEAR(get(*area, AbPropArea::AREA_SCAN), c.after.w, 1e-9);
        EXPECT_NEAR(get(*area, AbPropArea::AREA_FEED), c.after.h, 1e-9);
        EXPECT_NEAR(get(*area, AbPropArea::AREA_X), c.after.x, 1e-9);
        EXPECT_NEAR(get(*area, AbPropArea::AREA_Y), c.after.y, 1e-9);
        EXPECT_NEAR(get(*area, AbPropArea::ORG_X), c.after.orgX, 1e-9);
        EXPECT_NEAR(get(*area, AbPropArea::ORG_Y), c.after.orgY, 1e-9);
    }
}

// Compares the stored text, not the number, because "0.0" and "0" would be equal as doubles.
TEST_F(PrintAreaDelegatorTest, AZeroIsStoredAsAWholeNumberAndTheMinimumFollowsItsLimit)
{
    const std::unique_ptr<AbPrintAreaDelegator> d = delegator(Kind::STANDARD, "030201");
    const std::shared_ptr<AbPropArea> area = preset({100, 100, -5, 0, 0, 0});
    d->setTarget(area);
    d->changePropValue(AbPrintAreaDelegator::IDX_CLIP_SCAN_OFFSET);
    EXPECT_EQ(area->getString(QString::fromLatin1(AbPropArea::AREA_X)), QStringLiteral("0"));

    // Also where the stored number already is 0.
    const std::unique_ptr<AbPrintAreaDelegator> detect = delegator(Kind::DETECT, "060102");
    // The same preset passes to the second delegator, with a text that already means zero; the
    // correction must still rewrite it as "0".
    area->set(QString::fromLatin1(AbPropArea::ORG_X), QStringLiteral("0.0"));
    detect->setTarget(area);
    detect->changePropValue(AbPrintAreaDelegator::IDX_ORG_SCAN);
    EXPECT_EQ(area->getString(QString::fromLatin1(AbPropArea::ORG_X)), QStringLiteral("0"));

    // The first delegator still has this preset as its target. With the limit raised to 50, a
    // width of 30 becomes 50 instead of staying above the 25.4 seen in the table. Here the
    // correction is called directly, without changePropValue.
    d->setPrintAreaScanLimit(50.0);
    area->set(QString::fromLatin1(AbPropArea::AREA_SCAN), 30.0);
    d->crctClipValue(AbPrintAreaDelegator::IDX_CLIP_SCAN);
    EXPECT_EQ(get(*area, AbPropArea::AREA_SCAN), 50.0);
}

} // namespace
