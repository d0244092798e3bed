// The layout tab's rules on plain values: scale limits, the smallest job size, the copies and
// pages that fit side by side, and the label lines.

#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rip::AbImageEditPanel;
using rip::AbXmlArea;

TEST(ImageEditRulesTest, ScaleLimitsPerAxis)
{
    struct Case
    {
        double ls, lf;
        bool fixed;
        double minScanRatio, maxScanRatio, minScan, maxScan, minFeedRatio, maxFeedRatio, minFeed, maxFeed;
    };
    const Case cases[] = {
        // 50 mm: 0.353 / 50 = 0.706 %, up to 100000 %.
        {50, 50, false, 0.706, 100000, 0.353, 50000, 0.706, 100000, 0.353, 50000},
        // 5000 mm: the 0.01 % floor, which is 0.5 mm.
        {5000, 5000, false, 0.01, 1000, 0.5, 50000, 0.01, 1000, 0.5, 50000},
        // A fixed ratio on 100 × 50: the larger minimum, the smaller maximum, sizes from them.
        {100, 50, true, 0.706, 50000, 0.706, 50000, 0.706, 50000, 0.353, 25000},
        // Without the fixed ratio each axis keeps its own.
        {100, 50, false, 0.353, 50000, 0.353, 50000, 0.706, 100000, 0.353, 50000},
    };
    for (const Case& c : cases) {
        const auto l = AbImageEditPanel::scaleLimitsOf(c.ls, c.lf, c.fixed);
        SCOPED_TRACE(testing::Message() << c.ls << " x " << c.lf << (c.fixed ? " fixed" : ""));
        EXPECT_NEAR(l.minScanRatio, c.minScanRatio, 1e-9);
        EXPECT_NEAR(l.maxScanRatio, c.maxScanRatio, 1e-6);
        EXPECT_NEAR(l.minScan, c.minScan, 1e-9);
        EXPECT_NEAR(l.maxScan, c.maxScan, 1e-6);
        EXPECT_NEAR(l.minFeedRatio, c.minFeedRatio, 1e-9);
        EXPECT_NEAR(l.maxFeedRatio, c.maxFeedRatio, 1e-6);
        EXPECT_NEAR(l.minFeed, c.minFeed, 1e-9);
        EXPECT_NEAR(l.maxFeed, c.maxFeed, 1e-6);
        EXPECT_GE(l.minScan, 0.353);
        EXPECT_GE(l.minFeed, 0.353);
    }
}

TEST(ImageEditRulesTest, ASourceTrimmedToNothingGetsFiniteLimits)
{
    for (double nothing : {0.0, -3.0}) {
        for (bool fixed : {false, true}) {
            const auto l = AbImageEditPanel::scaleLimitsOf(nothing, 80.0, fixed);
            for (double v : {l.minScan, l.maxScan, l.minFeed, l.maxFeed, l.minScanRatio, l.maxScanRatio, l.minFeedRatio,
                             l.maxFeedRatio})
                EXPECT_TRUE(std::isfinite(v)) << nothing << (fixed ? " fixed" : "");
            EXPECT_GE(l.minScan, 0.353);
            EXPECT_DOUBLE_EQ(l.maxScan, 50000.0);
            EXPECT_GE(l.minScanRatio, 0.01);
            EXPECT_GT(l.maxScanRatio, 0.0);
            if (!fixed) {
                EXPECT_DOUBLE_EQ(l.minScanRatio, 0.01);
                EXPECT_DOUBLE_EQ(l.maxScanRatio, std::numeric_limits<double>::max());
                // The other axis is untouched.
                EXPECT_NEAR(l.minFeedRatio, 0.353 / 80.0 * 100.0, 1e-12);
            }
        }
    }
}

TEST(ImageEditRulesTest, SmallestJobSizeOfAnAxis)
{
    EXPECT_DOUBLE_EQ(AbImageEditPanel::jobSizeLimitOf(50.0), 0.353);
    EXPECT_DOUBLE_EQ(AbImageEditPanel::jobSizeLimitOf(5000.0), 0.5);
    EXPECT_DOUBLE_EQ(AbImageEditPanel::jobSizeLimitOf(0.0), 0.353);
}

TEST(ImageEditRulesTest, CopiesSideBySide)
{
    // W 1000, jobs 300 wide, gaps of 10, 5 copies.
    struct Case
    {
        qint32 policy;
        double originX, x;
        int cap, expected;
    };
    const Case cases[] = {
        {AbXmlArea::IDX_PLCY_CORNER, -1, 0, 5, 3},   {AbXmlArea::IDX_PLCY_CORNER, 0, 400, 5, 1},
        {AbXmlArea::IDX_PLCY_TERMINAL, -1, 650, 5, 2}, {AbXmlArea::IDX_PLCY_CENTER, -1, 900, 5, 3},
        {AbXmlArea::IDX_PLCY_CENTER, 100, 250, 5, 2},  {AbXmlArea::IDX_PLCY_CORNER, -1, 0, 1, 1},
        // Wider than the room still gives 1, no printed page gives 0.
        {AbXmlArea::IDX_PLCY_CORNER, -1, 900, 5, 1},   {AbXmlArea::IDX_PLCY_CORNER, -1, 0, 0, 0},
        // An unknown policy counts as the corner.
        {7, -1, 0, 5, 3},
    };
    for (const Case& c : cases) {
        const double limit = AbImageEditPanel::availableScanOf(c.policy, 1000.0, c.originX, c.x);
        EXPECT_EQ(AbImageEditPanel::fitCountOf(limit, 300.0, 10.0, c.cap), c.expected)
            << "policy " << c.policy << " origin " << c.originX << " x " << c.x << " cap " << c.cap;
    }
    // The room is never more than the width.
    EXPECT_DOUBLE_EQ(AbImageEditPanel::availableScanOf(AbXmlArea::IDX_PLCY_TERMINAL, 1000.0, 700.0, 650.0), 1000.0);
}

TEST(ImageEditRulesTest, LabelLines)
{
    rip::XmlEdit edit;
    edit.setLabelPrint(true);
    edit.setPrintDate(true);
    edit.setPrintFileName(true);
    edit.setImageEditParm(true);
    edit.setPrintMode(true);
    edit.setDeviceAdjustParm(true);
    edit.setColorMatchingParm(true);
    edit.setColorAdjustName(true);
    edit.setColorReplaceName(true);
    edit.setSpecialColorName(true);
    edit.setRemark(true);
    EXPECT_EQ(AbImageEditPanel::labelLinesOf(edit), 16);
    edit.setPrintDate(false);
    EXPECT_EQ(AbImageEditPanel::labelLinesOf(edit), 15);
    edit.setPrintMode(false);
    edit.setColorMatchingParm(false);
    EXPECT_EQ(AbImageEditPanel::labelLinesOf(edit), 10);
    edit.setLabelPrint(false);
    EXPECT_EQ(AbImageEditPanel::labelLinesOf(edit), 0);
}

} // namespace
