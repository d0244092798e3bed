// Moving jobs onto a register mark the printer read and lining jobs up with the first selected
// one: the rules on their own, then the superposition group clicked offscreen.

#include "../panel/PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/image/IfPosAdjSuperposeMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"
#include "rip/editor/image/posadj/PosAdjRule.h"
#include "rip/editor/image/IfPosAdjRegisterMarkMediator.h"
#include "rip/editor/image/posadj/PosAdjRegisterMarkPanel.h"
#include "rip/editor/image/posadj/PosAdjSuperposePanel.h"
#include "rip/properties/XmlAreaV.h"

#include <QPushButton>

namespace {

using paneltest::Job;
using paneltest::L;
using rip::ImageEditState;
using rip::PosAdjRule;
using Side = PosAdjRule::Side;

// Checks the placement rules in two stages: PosAdjRule's static functions on plain numbers and
// then on a real job, and after that the superposition and register-mark panels built through
// ImageEditPanelFactory. The rule tests treat scan and feed as separate axes that share the same
// arithmetic. The panel tests hand over a target with forceSetTarget, call forceDisp to bring the
// widgets up to date, and only then look at buttons or click them. Small recording mediators take
// the place of the owning tab, so a test can see which changes the panel reports and how often.
TEST(PosAdjRuleTest, TheMarkIsReadInTenthsAgainstTheTable)
{
    struct Case
    {
        std::optional<cmn::PtDouble> tenths;
        int state;
        double x, y;
    };
    // Readings are tenths, so 12345 becomes 1234.5 and falls outside the 1200 wide table. The
    // limits belong to the table: 12000 gives exactly 1200.0 and is still normal, as is 0, while
    // -1 (-0.1) and 9001 (900.1 against 900) are errors.
    for (const Case& c : {Case{cmn::PtDouble(12345, 6789), PosAdjRule::REG_MARK_STATE_ERR, 1234.5, 678.9},
                          Case{cmn::PtDouble(5000, 3000), PosAdjRule::REG_MARK_STATE_NORMAL, 500.0, 300.0},
                          Case{cmn::PtDouble(12000, 0), PosAdjRule::REG_MARK_STATE_NORMAL, 1200.0, 0.0},
                          Case{cmn::PtDouble(-1, 30), PosAdjRule::REG_MARK_STATE_ERR, -0.1, 3.0},
                          Case{cmn::PtDouble(10, 9001), PosAdjRule::REG_MARK_STATE_ERR, 1.0, 900.1},
                          Case{std::nullopt, PosAdjRule::REG_MARK_STATE_NONE, 0.0, 0.0}}) {
        const PosAdjRule::Mark mark = PosAdjRule::readMark(c.tenths, 1200.0, 900.0);
        EXPECT_EQ(mark.state, c.state) << c.x << "," << c.y;
        // An out-of-range mark must still carry its converted point; only the missing reading has
        // no point to compare.
        if (c.tenths) {
            EXPECT_NEAR(mark.point.getX(), c.x, 1e-9);
            EXPECT_NEAR(mark.point.getY(), c.y, 1e-9);
        }
    }
}

// The flush point and the move that puts it at P = 100, for a job at 40 of size 20.
TEST(PosAdjRuleTest, FlushTable)
{
    struct Case
    {
        int policy;
        Side side;
        double point, moved;
    };
    // The policy says what the position 40 stands for: the near edge (0), the middle (1) or the
    // far edge (2) of the 20 long job. With policy 1 the job spans 30 to 50, so its far point is
    // 50 and the move gives 40 + (100 - 50) = 90. An unknown policy or Side::NONE returns 40 from
    // both functions, which means the job stays put instead of going to 100.
    for (const Case& c : {Case{0, Side::FAR, 60.0, 80.0}, Case{0, Side::NEAR, 40.0, 100.0}, Case{0, Side::CENTER, 50.0, 90.0},
                          Case{1, Side::FAR, 50.0, 90.0}, Case{1, Side::NEAR, 30.0, 110.0}, Case{1, Side::CENTER, 40.0, 100.0},
                          Case{2, Side::FAR, 40.0, 100.0}, Case{2, Side::NEAR, 20.0, 120.0}, Case{2, Side::CENTER, 30.0, 110.0},
                          Case{7, Side::CENTER, 40.0, 40.0}, Case{0, Side::NONE, 40.0, 40.0}}) {
        EXPECT_DOUBLE_EQ(PosAdjRule::flushPoint(c.policy, c.side, 40.0, 20.0), c.point) << c.policy << int(c.side);
        EXPECT_DOUBLE_EQ(PosAdjRule::flushMove(c.policy, c.side, 100.0, 40.0, 20.0), c.moved) << c.policy << int(c.side);
    }
    // A flush button acts on an axis only if it names a side there: bottom means nothing across
    // the scan, so it gives NONE and that coordinate stays. Right and bottom are the near sides,
    // top the far one.
    EXPECT_EQ(PosAdjRule::sideOnScan(PosAdjRule::FLUSH_RIGHT), Side::NEAR);
    EXPECT_EQ(PosAdjRule::sideOnScan(PosAdjRule::FLUSH_BOTTOM), Side::NONE);
    EXPECT_EQ(PosAdjRule::sideOnFeed(PosAdjRule::FLUSH_BOTTOM), Side::NEAR);
    EXPECT_EQ(PosAdjRule::sideOnFeed(PosAdjRule::FLUSH_TOP), Side::FAR);
}

TEST(PosAdjRuleTest, MarkOffsetByPolicy)
{
    // Policy 0 gives 500 - 10 - 15 = 475; policy 1 adds half the job length (40) and policy 2 all
    // of it (80). An unknown policy drops mark, origin and length and leaves just -15.
    struct Case
    {
        int policy;
        double offset;
    };
    // Mark 500, origin 10, job 80 long, its own mark 15 inside.
    for (const Case& c : {Case{0, 475.0}, Case{1, 515.0}, Case{2, 555.0}, Case{9, -15.0}})
        EXPECT_DOUBLE_EQ(PosAdjRule::markOffset(c.policy, 500.0, 10.0, 80.0, 15.0), c.offset) << c.policy;
}

// Supplies an area whose print rectangle starts at (10, 20), with a zero origin and placement
// policy 0 on both axes, so that expected offsets need no share of the job's size added.
class PosAdjTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        rip::PanelingPanelClasses::registerClasses();
        area = std::make_shared<rip::XmlAreaV>();
        area->setPrintArea(std::make_shared<cmn::RectDouble>(10.0, 20.0, 600.0, 450.0));
        area->setOrgPosition(std::make_shared<cmn::PtDouble>(0.0, 0.0));
        area->setPlacePolicyScan(0);
        area->setPlacePolicyFeed(0);
    }

    std::shared_ptr<rip::XmlAreaV> area;
};

// A mark at (500, 300), the area origin at (10, 20) and the job's mark at (15, 15) put the job
// at (475, 265); moving again changes nothing. A centred scan origin adds nothing across.
TEST_F(PosAdjTest, JobMovesOntoTheMark)
{
    // The job starts away from the target, so the first call has a real move to make and must
    // return true.
    const auto one = job({.x = 1.0, .y = 2.0});
    EXPECT_TRUE(PosAdjRule::moveOntoMark(*one, *area, cmn::PtDouble(500.0, 300.0), cmn::PtDouble(15.0, 15.0)));
    const cmn::PtDouble offset = *one->getPositionJob().getOffset();
    EXPECT_DOUBLE_EQ(offset.getX(), 475.0);
    EXPECT_DOUBLE_EQ(offset.getY(), 265.0);
    // The result tells whether the offset changed, so repeating the call with the same mark must
    // give false.
    EXPECT_FALSE(PosAdjRule::moveOntoMark(*one, *area, cmn::PtDouble(500.0, 300.0), cmn::PtDouble(15.0, 15.0)));

    // A negative scan origin is the centred case: x stays at the print area's 10 instead of
    // becoming 9. The feed origin is added as usual, 20 + 5 = 25.
    area->setOrgPosition(std::make_shared<cmn::PtDouble>(-1.0, 5.0));
    const cmn::PtDouble origin = PosAdjRule::areaOrigin(*area);
    EXPECT_DOUBLE_EQ(origin.getX(), 10.0);
    EXPECT_DOUBLE_EQ(origin.getY(), 25.0);
}

// Counts reports only, which is enough to tell one report per click from one per moved job.
class RecordingSuperposeTab final : public QObject, public rip::IfPosAdjSuperposeMediator
{
public:
    void reportChangeSuperpose() override { ++reports; }
    int reports = 0;
};

// The right-bottom button puts every job's right-bottom corner on the first job's; the centre
// button their centres. Jobs already there stay; one report when any moved.
TEST_F(PosAdjTest, SuperposeButtons)
{
    RecordingSuperposeTab superposeTab;
    QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::POS_ADJ_SUPERPOSE), &superposeTab, state);
    // The factory returns a plain QWidget, so the cast also proves that the name led to the right
    // panel class; the assertion stops the test before a null pointer is used.
    auto* panel = dynamic_cast<rip::PosAdjSuperposePanel*>(made);
    ASSERT_NE(panel, nullptr);
    show(panel);
    // The second job differs from the first in size and place, so both buttons have to move it.
    // The third is a copy of the first and must never move.
    const auto selected = jobs({{.paperWidth = 100.0, .paperHeight = 80.0, .x = 50.0, .y = 60.0},
                                {.paperWidth = 40.0, .paperHeight = 20.0, .x = 0.0, .y = 0.0},
                                {.paperWidth = 100.0, .paperHeight = 80.0, .x = 50.0, .y = 60.0}});
    // A single job has no other to line up with, so the button stays off until the full selection
    // is set.
    panel->forceSetTarget(print, area, selected.mid(0, 1));
    panel->forceDisp();
    EXPECT_FALSE(panel->getRightBottomButton()->isEnabled());
    panel->forceSetTarget(print, area, selected);
    panel->forceDisp();
    ASSERT_TRUE(panel->getRightBottomButton()->isEnabled());

    QTest::mouseClick(panel->getRightBottomButton(), Qt::LeftButton);
    EXPECT_EQ(superposeTab.reports, 1);
    cmn::PtDouble moved = *selected[1]->getPositionJob().getOffset();
    EXPECT_DOUBLE_EQ(moved.getX(), 50.0);
    EXPECT_DOUBLE_EQ(moved.getY(), 60.0);
    // All corners coincide by now, so the second click moves nothing and the count stays at 1.
    QTest::mouseClick(panel->getRightBottomButton(), Qt::LeftButton);
    EXPECT_EQ(superposeTab.reports, 1);

    QTest::mouseClick(panel->getCenterButton(), Qt::LeftButton);
    EXPECT_EQ(superposeTab.reports, 2);
    moved = *selected[1]->getPositionJob().getOffset();
    // The first job's centre is 50 + 100 / 2 = 100 across and 60 + 80 / 2 = 100 along the feed.
    // The 40 x 20 job therefore starts at 100 - 20 = 80 and 100 - 10 = 90.
    EXPECT_DOUBLE_EQ(moved.getX(), 80.0);
    EXPECT_DOUBLE_EQ(moved.getY(), 90.0);
    const cmn::PtDouble same = *selected[2]->getPositionJob().getOffset();
    EXPECT_DOUBLE_EQ(same.getX(), 50.0);
    EXPECT_DOUBLE_EQ(same.getY(), 60.0);
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

// Keeps the reports as texts in the order they arrive, so one list comparison catches a wrong,
// missing or extra report.
class RecordingRegisterMarkTab final : public QObject, public rip::IfPosAdjRegisterMarkMediator
{
public:
    void reportChangePosAdjRegisterMark() override { reports.append(L("moved")); }
    void reportGetRegisterMark() override { reports.append(L("read")); }
    void reportRegisterMarkState(int state) override { reports.append(QStringLiteral("state %1").arg(state)); }
    QStringList reports;
};

// Without a printer that reports status nothing can be read; a job with trims, edges or a cut
// line, pages, or another mode keep the whole group off. Redisplaying reports the state.
TEST_F(PosAdjTest, RegisterMarkGroupIsOffWithoutAReadableMark)
{
    RecordingRegisterMarkTab markTab;
    QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::POS_ADJ_REGISTER_MARK), &markTab, state);
    auto* panel = dynamic_cast<rip::PosAdjRegisterMarkPanel*>(made);
    ASSERT_NE(panel, nullptr);
    show(panel);
    EXPECT_EQ(shown(panel->getScanSpinner()), L("0.00"));
    struct Case
    {
        // Extra settings for the job of this row; an empty function leaves it plain.
        std::function<void(rip::XmlEdit&)> more;
        int jobState, mode;
    };
    // The first row is a plain job in normal mode, which shows that the missing reading alone
    // turns the group off. The others add a cut line, an edge, page editing and paneling.
    for (const Case& c : {Case{{}, ImageEditState::JOB_SINGLE, ImageEditState::EDIT_NORMAL},
                          Case{[](rip::XmlEdit& e) { e.setPrintCutline(true); }, ImageEditState::JOB_SINGLE, ImageEditState::EDIT_NORMAL},
                          Case{[](rip::XmlEdit& e) { e.setEdgeLeft(3.0); }, ImageEditState::JOB_SINGLE, ImageEditState::EDIT_NORMAL},
                          Case{{}, ImageEditState::JOB_PAGES, ImageEditState::EDIT_NORMAL},
                          Case{{}, ImageEditState::JOB_SINGLE, ImageEditState::EDIT_PANEL}}) {
        state.i_iJobState = c.jobState;
        state.i_iEditMode = c.mode;
        panel->forceSetTarget(job({.more = c.more}), area);
        // Cleared after the target is set, so the list compared below holds just what forceDisp
        // reports: the state, once, and neither a move nor a read.
        markTab.reports.clear();
        panel->forceDisp();
        EXPECT_FALSE(panel->getReadButton()->isEnabled());
        EXPECT_FALSE(panel->getArrangeButton()->isEnabled());
        EXPECT_FALSE(panel->getScanSpinner()->isEnabled());
        EXPECT_EQ(panel->getRegisterMarkState(), rip::PosAdjRule::REG_MARK_STATE_NONE);
        EXPECT_EQ(markTab.reports, QStringList{L("state 0")});
    }
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

} // namespace
