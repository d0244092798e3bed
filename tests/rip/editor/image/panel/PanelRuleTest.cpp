// The rules of the layout tab's scale, rotate, mirror, move, copy and trimming groups, on job
// documents without widgets or the tab.

#include "PanelTestSupport.h"

#include "rip/editor/image/panel/BasicCopyRule.h"
#include "rip/editor/image/panel/BasicRotateRule.h"
#include "rip/editor/image/panel/BasicScaleRule.h"
#include "rip/editor/image/panel/ImgTrimmingRule.h"

namespace {

using paneltest::Job;
using rip::XmlEdit;
using Jobs = QList<std::shared_ptr<rip::EditJobStructure>>;

class PanelRuleTest : public paneltest::PanelTest
{
public:
    static XmlEdit& edit(const std::shared_ptr<rip::EditJobStructure>& job) { return *job->getEditParam(); }
    static cmn::DimDouble ratio(const std::shared_ptr<rip::EditJobStructure>& job) { return *edit(job).getScaleRatio(); }
    static cmn::DimDouble scale(const std::shared_ptr<rip::EditJobStructure>& job) { return *edit(job).getScale(); }
    // The trims at 100 % in the order top, left, bottom, right.
    static QList<double> org(const std::shared_ptr<rip::EditJobStructure>& job)
    {
        const XmlEdit& e = edit(job);
        return {e.getOrgTrimTop(), e.getOrgTrimLeft(), e.getOrgTrimBottom(), e.getOrgTrimRight()};
    }
    // The output trims in the order top, left, bottom, right.
    static QList<double> out(const std::shared_ptr<rip::EditJobStructure>& job)
    {
        const XmlEdit& e = edit(job);
        return {e.getTrimTop().value_or(-1), e.getTrimLeft().value_or(-1), e.getTrimBottom().value_or(-1),
                e.getTrimRight().value_or(-1)};
    }
    static void expectNear(const QList<double>& actual, const QList<double>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-9) << "element " << i;
    }
    static void expectNear(const cmn::DimDouble& actual, double width, double height)
    {
        EXPECT_NEAR(actual.getWidth(), width, 1e-9);
        EXPECT_NEAR(actual.getHeight(), height, 1e-9);
    }
    static auto trims(double top, double left, double bottom, double right)
    {
        return [=](XmlEdit& e) {
            e.setTrimTop(top);
            e.setTrimLeft(left);
            e.setTrimBottom(bottom);
            e.setTrimRight(right);
        };
    }
};

// A typed percent is compared after rounding to the spinner's decimals; the fixed ratio takes
// both directions; a typed size is a percent of the trimmed size at 100 %; a job turned
// sideways scales its paper size turned; the trims at 100 % stay.
TEST_F(PanelRuleTest, TypedScaleOfTheLeadJob)
{
    struct Case
    {
        const char* name;
        std::function<void(XmlEdit&)> more;
        bool size;      // a size typed, else a percent
        bool scan;
        double value;
        bool changed;
        cmn::DimDouble ratio;
        cmn::DimDouble scale;
    };
    const auto fixed = [](XmlEdit& e) { e.setScaleFixedRatio(true); };
    const QList<Case> cases{
        {"100.004 % over 100.00 %", {}, false, true, 100.004, false, {100, 100}, {100, 80}},
        {"a scan percent alone", {}, false, true, 50, true, {50, 100}, {50, 80}},
        {"a feed percent with the fixed ratio", fixed, false, false, 50, true, {50, 50}, {50, 40}},
        {"a scan percent with the fixed ratio", fixed, false, true, 50, true, {50, 50}, {50, 40}},
        {"a feed size with the fixed ratio: 35 mm of 70 mm trimmed",
         [](XmlEdit& e) {
             e.setScaleFixedRatio(true);
             e.setTrimTop(5.0);
             e.setTrimBottom(5.0);
         },
         true, false, 35, true, {50, 50}, {50, 40}},
        {"a size equal after rounding", {}, true, true, 100.004, false, {100, 100}, {100, 80}},
        {"turned by 90 degrees the paper is 80 x 100",
         [](XmlEdit& e) {
             e.setRotate(90);
             e.setScale(std::make_shared<cmn::DimDouble>(80.0, 100.0));
         },
         false, true, 50, true, {50, 100}, {40, 100}},
        {"turned by 270 degrees, a feed size", [](XmlEdit& e) { e.setRotate(270); }, true, false, 50, true,
         {100, 50}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lead = job({100, 80, c.more});
        const QList<double> before = org(lead);
        const bool changed = c.size ? rip::BasicScaleRule::typeSize({lead}, {}, c.scan, c.value, 2)
                                    : rip::BasicScaleRule::typePercent({lead}, {}, c.scan, c.value, 2);
        EXPECT_EQ(changed, c.changed);
        expectNear(ratio(lead), c.ratio.getWidth(), c.ratio.getHeight());
        expectNear(scale(lead), c.scale.getWidth(), c.scale.getHeight());
        expectNear(org(lead), before);
    }
}

// A lead job without a paper size along the feed has no percent for a typed feed size: it is
// ignored instead of storing an infinite percent and a size that is not a number.
TEST_F(PanelRuleTest, TypedSizeWithoutPaperIsIgnored)
{
    const auto lead = job({100, 0});
    EXPECT_FALSE(rip::BasicScaleRule::typeSize({lead}, {}, false, 40, 2));
    expectNear(ratio(lead), 100, 100);
    expectNear(scale(lead), 100, 0);
}

// The lead job is clamped to element 0 of the limits, size and percent each on its own; the
// other jobs take its percentages cut to their own limits, except one already at them, which
// keeps even its fixed-ratio flag. A missing element sets no limit.
TEST_F(PanelRuleTest, OtherJobsFollowTheLeadWithinTheirOwnLimits)
{
    const QList<Jobs> made{jobs({{100, 80},
                                 {200, 100, [](XmlEdit& e) {
                                      e.setScaleRatio(std::make_shared<cmn::DimDouble>(150.0, 100.0));
                                      e.setScale(std::make_shared<cmn::DimDouble>(300.0, 100.0));
                                      e.setScaleFixedRatio(true);
                                  }},
                                 {50, 40}})};
    const Jobs& all = made.first();
    rip::ScaleLimits limits;
    limits.i_mmScanRatioMax_a = QList<double>{1000, 1000, 120};
    limits.i_mmScanMax_a = QList<double>{1000, 1000, 55};
    limits.i_mmFeedMax_a = QList<double>{1000};
    ASSERT_TRUE(rip::BasicScaleRule::typePercent(all, limits, true, 150, 2));
    expectNear(ratio(all[0]), 150, 100);
    expectNear(scale(all[0]), 150, 80);
    // Already at 150 / 100: untouched, its fixed ratio kept.
    expectNear(scale(all[1]), 300, 100);
    EXPECT_TRUE(edit(all[1]).getScaleFixedRatio().value_or(false));
    // Cut to 120 %, whose 60 mm the size maximum cuts to 55 mm; no feed limit of its own.
    expectNear(ratio(all[2]), 120, 100);
    expectNear(scale(all[2]), 55, 40);
    EXPECT_FALSE(edit(all[2]).getScaleFixedRatio().value_or(true));

    // The lead job's own limits: the size and the percent are cut each on its own.
    rip::ScaleLimits lead;
    lead.i_mmScanMax_a = QList<double>{120};
    lead.i_mmScanRatioMax_a = QList<double>{300};
    ASSERT_TRUE(rip::BasicScaleRule::typePercent({all[0]}, lead, true, 200, 2));
    expectNear(ratio(all[0]), 200, 100);
    expectNear(scale(all[0]), 120, 80);
}

// Switching the fixed ratio on raises the smaller percent to the larger unless that passes the
// raised direction's maximum, which then sets the common percent; a job at equal percentages
// only takes the flag; switching off changes only the flag.
TEST_F(PanelRuleTest, FixedRatioRaisesTheSmallerPercent)
{
    const auto at120x80 = [](XmlEdit& e) {
        e.setScaleRatio(std::make_shared<cmn::DimDouble>(120.0, 80.0));
        e.setScale(std::make_shared<cmn::DimDouble>(120.0, 64.0));
    };
    struct Case
    {
        const char* name;
        std::optional<double> feedMax;
        bool on;
        rip::BasicScaleRule::Outcome outcome;
        cmn::DimDouble ratio;
        cmn::DimDouble scale;
    };
    const QList<Case> cases{
        {"on, no maximum reached", 1000.0, true, {true, true}, {120, 120}, {120, 96}},
        {"on, the feed maximum of 88 mm", 88.0, true, {true, true}, {110, 110}, {110, 88}},
        {"off", std::nullopt, false, {false, false}, {120, 80}, {120, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto one = job({100, 80, at120x80});
        rip::ScaleLimits limits;
        if (c.feedMax)
            limits.i_mmFeedMax_a = QList<double>{*c.feedMax};
        const rip::BasicScaleRule::Outcome outcome = rip::BasicScaleRule::setFixedRatio({one}, limits, c.on);
        EXPECT_EQ(outcome.flagChanged, c.outcome.flagChanged);
        EXPECT_EQ(outcome.scaleChanged, c.outcome.scaleChanged);
        expectNear(ratio(one), c.ratio.getWidth(), c.ratio.getHeight());
        expectNear(scale(one), c.scale.getWidth(), c.scale.getHeight());
    }
    const auto equal = job({100, 80});
    const rip::BasicScaleRule::Outcome flagOnly = rip::BasicScaleRule::setFixedRatio({equal}, {}, true);
    EXPECT_TRUE(flagOnly.flagChanged);
    EXPECT_FALSE(flagOnly.scaleChanged);
}

// Scaling off resets a scaled job to 100 % and its full paper size with the same trims at
// 100 %; a job at exactly 100 / 100 only loses the flag; scaling on changes no percentage.
TEST_F(PanelRuleTest, ScalingOffResetsOnlyAScaledJob)
{
    const auto half = job({100, 80, [](XmlEdit& e) {
                               e.setScaleRatio(std::make_shared<cmn::DimDouble>(50.0, 50.0));
                               e.setScale(std::make_shared<cmn::DimDouble>(50.0, 40.0));
                               e.setTrimLeft(2.0);
                               e.setTrimTop(1.0);
                           }});
    const QList<double> before = org(half);
    rip::BasicScaleRule::Outcome outcome = rip::BasicScaleRule::setScaling({half}, false);
    EXPECT_TRUE(outcome.flagChanged);
    EXPECT_TRUE(outcome.scaleChanged);
    expectNear(ratio(half), 100, 100);
    expectNear(scale(half), 100, 80);
    expectNear(org(half), before);
    expectNear(out(half), {2, 4, 0, 0});

    const auto plain = job({100, 80});
    outcome = rip::BasicScaleRule::setScaling({plain}, false);
    EXPECT_TRUE(outcome.flagChanged);
    EXPECT_FALSE(outcome.scaleChanged);
    outcome = rip::BasicScaleRule::setScaling({half}, true);
    EXPECT_TRUE(outcome.flagChanged);
    EXPECT_FALSE(outcome.scaleChanged);
    EXPECT_TRUE(edit(half).getScaling().value_or(false));
}

// After a trimming change the new ratio limits pull each job's percentages back inside, the
// size following the percent whatever the fixed ratio.
TEST_F(PanelRuleTest, CorrectionPullsPercentagesIntoTheNewLimits)
{
    const auto one = job({100, 80, [](XmlEdit& e) {
                              e.setScaleRatio(std::make_shared<cmn::DimDouble>(400.0, 5.0));
                              e.setScale(std::make_shared<cmn::DimDouble>(400.0, 4.0));
                              e.setScaleFixedRatio(true);
                          }});
    rip::ScaleLimits limits;
    limits.i_mmScanRatioMax_a = QList<double>{250};
    limits.i_mmFeedRatioMin_a = QList<double>{10};
    rip::BasicScaleRule::correct({one}, limits);
    expectNear(ratio(one), 250, 10);
    expectNear(scale(one), 250, 8);
}

// The per-job rotation step: width and height swap only when the job turns between upright and
// sideways; the output trims turn with the image; the trims at 100 % stay.
TEST_F(PanelRuleTest, RotationTurnsTheTrimsWithTheImage)
{
    struct Case
    {
        int from;
        int to;
        bool swapped;
        QList<double> trims;   // top, left, bottom, right after the turn of 1, 2, 3, 4
    };
    const QList<Case> cases{
        {0, 90, true, {4, 1, 2, 3}},  {0, 180, false, {3, 4, 1, 2}}, {0, 270, true, {2, 3, 4, 1}},
        {90, 270, false, {3, 4, 1, 2}}, {270, 0, true, {4, 1, 2, 3}}, {180, 90, true, {2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.from).arg(c.to).toStdString());
        const auto one = job({100, 80, [&](XmlEdit& e) {
                                  e.setRotate(c.from);
                                  e.setScaleRatio(std::make_shared<cmn::DimDouble>(120.0, 60.0));
                                  e.setScale(std::make_shared<cmn::DimDouble>(120.0, 48.0));
                                  trims(1, 2, 3, 4)(e);
                              }});
        const QList<double> before = org(one);
        ASSERT_TRUE(rip::BasicRotateRule::rotate({one}, c.to));
        EXPECT_EQ(edit(one).getRotate(), c.to);
        expectNear(ratio(one), c.swapped ? 60 : 120, c.swapped ? 120 : 60);
        expectNear(scale(one), c.swapped ? 48 : 120, c.swapped ? 120 : 48);
        expectNear(out(one), c.trims);
        expectNear(org(one), before);
    }
    const auto same = job({100, 80, [](XmlEdit& e) { e.setRotate(90); }});
    EXPECT_FALSE(rip::BasicRotateRule::rotate({same}, 90));
}

// Mirroring exchanges left and right at 0 and 180 degrees, top and bottom at 90 and 270; the
// trims at 100 % stay; an unchanged flag changes nothing.
TEST_F(PanelRuleTest, MirrorExchangesTheTrimsAcrossItsAxis)
{
    const QList<QPair<int, QList<double>>> cases{
        {0, {1, 4, 3, 2}}, {180, {1, 4, 3, 2}}, {90, {3, 2, 1, 4}}, {270, {3, 2, 1, 4}}};
    for (const auto& [angle, after] : cases) {
        SCOPED_TRACE(angle);
        const auto one = job({100, 80, [&, angle = angle](XmlEdit& e) {
                                  e.setRotate(angle);
                                  trims(1, 2, 3, 4)(e);
                              }});
        const QList<double> before = org(one);
        ASSERT_TRUE(rip::BasicRotateRule::mirror({one}, true));
        expectNear(out(one), after);
        expectNear(org(one), before);
        EXPECT_FALSE(rip::BasicRotateRule::mirror({one}, true));
    }
}

// Selected jobs move together by one distance, cut so that none leaves the limits; a value equal
// to the lead job's offset moves nothing.
TEST_F(PanelRuleTest, GroupMoveIsCutAtTheLimits)
{
    const Jobs all = jobs({{100, 80, {}, 0, 0}, {100, 80, {}, -20, 99990}});
    const auto offset = [](const std::shared_ptr<rip::EditJobStructure>& j) {
        const cmn::PtDouble at = *j->getPositionJob().getOffset();
        return QPointF(at.getX(), at.getY());
    };
    rip::BasicRotateRule::Move move = rip::BasicRotateRule::move(all, false, 50, -50000, 100000);
    EXPECT_TRUE(move.cut);
    EXPECT_DOUBLE_EQ(move.delta, 10);
    EXPECT_EQ(offset(all[0]), QPointF(0, 10));
    EXPECT_EQ(offset(all[1]), QPointF(-20, 100000));

    move = rip::BasicRotateRule::move(all, false, 10, -50000, 100000);
    EXPECT_DOUBLE_EQ(move.delta, 0);
    EXPECT_FALSE(move.cut);

    // Across: the second job may go no lower than the minimum, so the lead stops at -5.
    move = rip::BasicRotateRule::move(all, true, -100, -25, 5000);
    EXPECT_TRUE(move.cut);
    EXPECT_DOUBLE_EQ(move.delta, -5);
    EXPECT_EQ(offset(all[0]), QPointF(-5, 10));
    EXPECT_EQ(offset(all[1]), QPointF(-25, 100000));
}

// The copy count sets the nest flag; in the pitch way the pitch is cut to its limits (maximum
// first) and the space follows it; a space typed in the space way leaves the pitch.
TEST_F(PanelRuleTest, CopyCountPitchAndSpace)
{
    const auto one = job({100, 80});
    rip::XmlEdit& e = edit(one);
    EXPECT_FALSE(rip::BasicCopyRule::setCount(*one, 1));
    ASSERT_TRUE(rip::BasicCopyRule::setCount(*one, 2));
    EXPECT_TRUE(e.getDuplicateNest().value_or(false));
    ASSERT_TRUE(rip::BasicCopyRule::setCount(*one, 1));
    EXPECT_FALSE(e.getDuplicateNest().value_or(true));

    e.setDuplicatePitchScan(60.0);
    e.setDuplicatePitchFeed(500.0);
    e.setDuplicateIntervalWay(1);
    const rip::BasicCopyRule::PitchLimits limits{100, 1100, 80, 1080};
    EXPECT_FALSE(rip::BasicCopyRule::checkPitch(*one, limits)) << "one copy: nothing to check";
    ASSERT_TRUE(rip::BasicCopyRule::setCount(*one, 3));
    EXPECT_TRUE(rip::BasicCopyRule::checkPitch(*one, limits));
    EXPECT_DOUBLE_EQ(e.getDuplicatePitchScan().value(), 100);
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginScan().value(), 0);
    EXPECT_DOUBLE_EQ(e.getDuplicatePitchFeed().value(), 500);
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginFeed().value(), 420);
    // Limits that cross: the minimum has the last word.
    EXPECT_TRUE(rip::BasicCopyRule::checkPitch(*one, {100, 1100, 600, 550}));
    EXPECT_DOUBLE_EQ(e.getDuplicatePitchFeed().value(), 600);

    ASSERT_TRUE(rip::BasicCopyRule::setPitch(*one, true, 112.5));
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginScan().value(), 12.5);
    EXPECT_FALSE(rip::BasicCopyRule::setPitch(*one, true, 112.5));

    ASSERT_TRUE(rip::BasicCopyRule::setIntervalWay(*one, 0));
    ASSERT_TRUE(rip::BasicCopyRule::setSpace(*one, true, 30));
    EXPECT_DOUBLE_EQ(e.getDuplicatePitchScan().value(), 112.5);
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginScan().value(), 30);
}

// The one table of the sides a trim at 100 % lands on, by rotation and mirror.
TEST_F(PanelRuleTest, SideMapOfTheTrimsAt100)
{
    using S = XmlEdit::Side;
    struct Row
    {
        int rotate;
        bool mirror;
        S top, bottom, left, right;
    };
    const QList<Row> rows{
        {0, false, S::TOP, S::BOTTOM, S::LEFT, S::RIGHT},    {0, true, S::TOP, S::BOTTOM, S::RIGHT, S::LEFT},
        {90, false, S::LEFT, S::RIGHT, S::BOTTOM, S::TOP},   {90, true, S::LEFT, S::RIGHT, S::TOP, S::BOTTOM},
        {180, false, S::BOTTOM, S::TOP, S::RIGHT, S::LEFT},  {180, true, S::BOTTOM, S::TOP, S::LEFT, S::RIGHT},
        {270, false, S::RIGHT, S::LEFT, S::TOP, S::BOTTOM},  {270, true, S::RIGHT, S::LEFT, S::BOTTOM, S::TOP},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.rotate).arg(r.mirror).toStdString());
        const QList<QPair<S, S>> sides{{S::TOP, r.top}, {S::BOTTOM, r.bottom}, {S::LEFT, r.left}, {S::RIGHT, r.right}};
        for (const auto& [source, expected] : sides) {
            S mapped = S::TOP;
            ASSERT_TRUE(XmlEdit::mapSourceSide(r.rotate, r.mirror, source, mapped));
            EXPECT_EQ(mapped, expected);
        }
    }
    S unchanged = S::LEFT;
    EXPECT_FALSE(XmlEdit::mapSourceSide(45, false, S::TOP, unchanged));
    EXPECT_EQ(unchanged, S::LEFT);
}

// A drag over the image sets the trims of the rectangle it spans, whichever way it went; a
// typed trim at 100 % lands on the output side it is turned to; what remains keeps 0.353 mm
// at 100 % and in the output; a negative trim becomes 0; a click clears every trim.
TEST_F(PanelRuleTest, TrimmingKeepsEnoughOfTheImage)
{
    const rip::ImgTrimmingRule::Minimums min;
    const QList<QPair<cmn::PtDouble, cmn::PtDouble>> drags{{{10, 10}, {50, 30}}, {{60, 40}, {-50, -30}}};
    for (const auto& [anchor, delta] : drags) {
        const auto one = job({100, 80});
        rip::ImgTrimmingRule::drag(edit(one), {100, 80}, anchor, delta, min);
        expectNear(org(one), {10, 10, 40, 40});
    }

    const auto turned = job({100, 80, [](XmlEdit& e) {
                                 e.setRotate(90);
                                 e.setScale(std::make_shared<cmn::DimDouble>(80.0, 100.0));
                             }});
    ASSERT_TRUE(rip::ImgTrimmingRule::setOrgTrim(edit(turned), XmlEdit::TOP, 7, min));
    expectNear(out(turned), {0, 7, 0, 0});
    EXPECT_FALSE(rip::ImgTrimmingRule::setOrgTrim(edit(turned), XmlEdit::TOP, 7, min));

    const auto narrow = job({100, 80});
    ASSERT_TRUE(rip::ImgTrimmingRule::setOrgTrim(edit(narrow), XmlEdit::LEFT, 99.8, min));
    EXPECT_NEAR(100 - org(narrow)[1] - org(narrow)[3], 0.353, 1e-9);

    // At 50 % the output's own 0.353 mm leave 0.706 mm at 100 %.
    const auto half = job({100, 80, [](XmlEdit& e) {
                               e.setScaleRatio(std::make_shared<cmn::DimDouble>(50.0, 50.0));
                               e.setScale(std::make_shared<cmn::DimDouble>(50.0, 40.0));
                           }});
    ASSERT_TRUE(rip::ImgTrimmingRule::setOrgTrim(edit(half), XmlEdit::LEFT, 99.8, min));
    EXPECT_NEAR(100 - org(half)[1], 0.706, 1e-9);
    // At 200 % the image at 100 % keeps its own 0.353 mm, 0.706 mm of output.
    const auto doubled = job({100, 80, [](XmlEdit& e) {
                                  e.setScaleRatio(std::make_shared<cmn::DimDouble>(200.0, 200.0));
                                  e.setScale(std::make_shared<cmn::DimDouble>(200.0, 160.0));
                              }});
    ASSERT_TRUE(rip::ImgTrimmingRule::setOrgTrim(edit(doubled), XmlEdit::LEFT, 99.8, min));
    EXPECT_NEAR(100 - org(doubled)[1], 0.353, 1e-9);

    // Only the corrected side changes, and a negative trim skips the room rule.
    const auto wide = job({100, 80, trims(-3, 60, 0, 60)});
    rip::ImgTrimmingRule::correctSide(edit(wide), XmlEdit::TOP, min);
    expectNear(out(wide), {0, 60, 0, 60});
    rip::ImgTrimmingRule::correctSide(edit(wide), XmlEdit::LEFT, min);
    expectNear(out(wide), {0, 40 - 0.353, 0, 60});

    rip::ImgTrimmingRule::clear(edit(wide));
    expectNear(out(wide), {0, 0, 0, 0});
}

} // namespace
