// Placing and scaling one job against the LED pointer, a typed image-origin point or the print
// area: the rule on its own, then the group on a flatbed printer whose status the test steers,
// clicked offscreen; and the register-mark group reading its mark from that printer.

#include "../panel/PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/image/IfPosAdjLedMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"
#include "rip/editor/image/posadj/PosAdjLedPanel.h"
#include "rip/editor/image/posadj/PosAdjLedRule.h"
#include "rip/editor/image/IfPosAdjRegisterMarkMediator.h"
#include "rip/editor/image/posadj/PosAdjRegisterMarkPanel.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlAreaV.h"

#include <QPushButton>

namespace {

using editortest::FLAT;
using paneltest::L;
using rip::ImageEditState;
using rip::PosAdjLedPanel;
using R = rip::PosAdjLedRule;
using Side = R::Side;

TEST(PosAdjLedRuleTest, StateOfTheTwoPoints)
{
    struct Case
    {
        QPoint p1, p2;
        int state;
    };
    // On a table whose largest area is 1000 x 800.
    for (const Case& c : {Case{{100, 50}, {600, 450}, R::LED_STATE_AREA}, Case{{300, 200}, {300, 200}, R::LED_STATE_ORG},
                          Case{{100, 50}, {100, 450}, R::LED_STATE_ERR}, Case{{100, 50}, {600, 50}, R::LED_STATE_ERR},
                          Case{{0, 0}, {1000, 800}, R::LED_STATE_AREA}, Case{{0, 0}, {1001, 800}, R::LED_STATE_ERR},
                          Case{{0, 0}, {1000, 801}, R::LED_STATE_ERR}, Case{{-1, 0}, {100, 100}, R::LED_STATE_ERR},
                          // A point the printer has not reported yet.
                          Case{{-1, -1}, {-1, -1}, R::LED_STATE_ERR}})
        EXPECT_EQ(R::ledState(c.p1, c.p2, 1000.0, 800.0), c.state) << c.p1.x() << "," << c.p1.y() << " " << c.p2.x() << "," << c.p2.y();

    // ledArea sorts each axis, so a1 is the corner nearest 0 whichever point was marked first, and
    // s is the distance between them: 600 - 100 and 450 - 50.
    const R::Reference area = R::ledArea(QPoint(600, 450), QPoint(100, 50));
    EXPECT_EQ(area.a1, cmn::PtDouble(100.0, 50.0)) << "the far corner marked first";
    EXPECT_EQ(area.s, cmn::DimDouble(500.0, 400.0));
}

// One axis of a position: near corner 100, far 600 (size 500), printed size 200, origin 10.
TEST(PosAdjLedRuleTest, AxisOffsetByPolicyAndSide)
{
    struct Case
    {
        int policy;
        Side side;
        double offset;
    };
    // With policy 0, FAR is 600 - 200 - 10 = 390, NEAR is 100 - 10 = 90, and CENTER puts half of
    // the free room first: 100 + (500 - 200) / 2 - 10 = 240. Policy 1 adds half the printed size
    // to these, here 100, and policy 2 all of it, 200. A policy outside these, such as 5, gives 0.
    for (const Case& c : {Case{0, Side::FAR, 390.0}, Case{0, Side::NEAR, 90.0}, Case{0, Side::CENTER, 240.0},
                          Case{1, Side::FAR, 490.0}, Case{1, Side::NEAR, 190.0}, Case{1, Side::CENTER, 340.0},
                          Case{2, Side::FAR, 590.0}, Case{2, Side::NEAR, 290.0}, Case{2, Side::CENTER, 440.0},
                          Case{5, Side::FAR, 0.0}})
        EXPECT_DOUBLE_EQ(R::axisOffset(c.policy, c.side, 100.0, 600.0, 500.0, 200.0, 10.0), c.offset)
            << c.policy << " " << int(c.side);
}

// Shared by the LED and register-mark tests. pointer() steers what the printer will report, a
// scripted presenter collects the messages meant for the operator, and area holds the print area
// and origin that the job offsets are worked out from.
class FlatbedPosAdjTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        rip::PanelingPanelClasses::registerClasses();
        rip::AreaClasses::registerClasses();
        // A table whose largest area is 1860 x 1010, with an LED pointer, reporting status.
        flatModel->set(L("AreaScan"), 1860.0);
        flatModel->set(L("AreaFeed"), 1010.0);
        flatModel->set(L(rip::AbPropModel::S_LED_POINTER), true);
        flatPrinter->createDefaultPortProperties();
        flatPrinter->setPortCode(rip::OutPortLiteral::PORT_1394);
        controler().setMethod(0);
        // The flatbed becomes the selected printer, so the groups see its model, port and status.
        controler().setPrinterNo(FLAT);
        presenter = std::make_shared<rip::ScriptedMsgPresenter>();
        // The presenter is set for the whole program, so the previous one is kept and put back in
        // TearDown. Otherwise messages of later tests would go to this fixture's presenter.
        oldPresenter = rip::MsgIssue::setPresenter(presenter);

        area = std::make_shared<rip::XmlAreaV>();
        // The rectangle is x, y, width and height, so it reaches from (10, 20) to (610, 470). With
        // the origin position at (0, 0), its corner (10, 20) is the origin that the expected
        // offsets subtract.
        area->setPrintArea(std::make_shared<cmn::RectDouble>(10.0, 20.0, 600.0, 450.0));
        area->setOrgPosition(std::make_shared<cmn::PtDouble>(0.0, 0.0));
        // Policy 0 on both axes keeps the expected offsets free of any added share of the printed
        // size.
        area->setPlacePolicyScan(0);
        area->setPlacePolicyFeed(0);
    }

    void TearDown() override
    {
        rip::MsgIssue::setPresenter(oldPresenter);
        PanelTest::TearDown();
    }

    // The printer's pointer at P1 and P2 (scan, feed), as the next reading gives them.
    void pointer(QPoint p1, QPoint p2)
    {
        auto& stat = *stats[FLAT];
        // A fresh status for each call, so nothing of an earlier reading is left over.
        stat.reading = std::make_shared<editortest::SteeredStat::Status>(stat);
        // The status holds each point feed first.
        stat.reading->notifyAreaStatus(p1.y(), p1.x(), p2.y(), p2.x());
    }

    // The texts the operator was shown, by kind.
    QStringList shownTexts(rip::MsgKind kind) const
    {
        QStringList texts;
        // The presenter collects until it is cleared, so a test clears it before a press to see
        // only what came after.
        for (const auto& e : presenter->messages())
            if (e.kind == kind)
                texts.append(e.text);
        return texts;
    }

    // The expected text comes from the same localizer by its key, so no wording or language is
    // fixed in the tests.
    static QString message(const char* key) { return rip::MsgLocalizer::getInstance().getString(L(key)); }

    // Returns a copy, so the value does not change when the job moves later.
    static cmn::PtDouble offsetOf(const rip::EditJobStructure& job) { return *job.getPositionJob().getOffset(); }

    std::shared_ptr<rip::ScriptedMsgPresenter> presenter;
    std::shared_ptr<rip::IfMsgPresenter> oldPresenter;
    std::shared_ptr<rip::XmlAreaV> area;
};

// The LED area (100, 50)-(600, 450) and the point (300, 200) with the area origin at (10, 20), for
// a job printed 200 x 100: a cut line widens it by 0.2 on each side without an edge, a right edge
// comes off the scan offset.
TEST_F(FlatbedPosAdjTest, PositionsOnAnAreaAndOnAPoint)
{
    const R::Reference led = R::ledArea(QPoint(100, 50), QPoint(600, 450));
    // A point works out like an area of size 0: near and far are both 300 on scan and 200 on feed.
    const R::Reference point = R::point(cmn::PtDouble(300.0, 200.0));
    struct Case
    {
        const char* what;
        std::function<void(rip::XmlEdit&)> more;
        // Only a reference is kept, so led and point have to outlive the table.
        const R::Reference& reference;
        Side scan, feed;
        double x, y;
    };
    const auto cut = [](rip::XmlEdit& e) { e.setPrintCutline(true); };
    const auto rightEdge = [](rip::XmlEdit& e) { e.setEdgeRight(5.0); };
    // Left-top is the FAR side on both axes and right-bottom the NEAR side, so LT is 600 - 200 -
    // 10 = 390 and 450 - 100 - 20 = 330. The cut line makes the print 200.4 x 100.4, which moves
    // LT by 0.4, CC by 0.2 and RB not at all. The right edge takes 5 off the 90. On the point, CC
    // is 300 - 100 - 10 = 190 and 200 - 50 - 20 = 130.
    for (const Case& c : {Case{"LT", {}, led, Side::FAR, Side::FAR, 390.0, 330.0},
                          Case{"RB", {}, led, Side::NEAR, Side::NEAR, 90.0, 30.0},
                          Case{"CC", {}, led, Side::CENTER, Side::CENTER, 240.0, 180.0},
                          Case{"LT cut", cut, led, Side::FAR, Side::FAR, 389.6, 329.6},
                          Case{"RB cut", cut, led, Side::NEAR, Side::NEAR, 90.0, 30.0},
                          Case{"CC cut", cut, led, Side::CENTER, Side::CENTER, 239.8, 179.8},
                          Case{"RB right edge", rightEdge, led, Side::NEAR, Side::NEAR, 85.0, 30.0},
                          Case{"point LT", {}, point, Side::FAR, Side::FAR, 90.0, 80.0},
                          Case{"point RB", {}, point, Side::NEAR, Side::NEAR, 290.0, 180.0},
                          Case{"point CC", {}, point, Side::CENTER, Side::CENTER, 190.0, 130.0}}) {
        const auto one = job({.paperWidth = 200.0, .paperHeight = 100.0, .more = c.more});
        EXPECT_TRUE(R::moveTo(*one, *area, c.reference, c.scan, c.feed)) << c.what;
        // Compared within a tolerance, since values such as 389.6 have no exact binary form.
        EXPECT_NEAR(offsetOf(*one).getX(), c.x, 1e-9) << c.what;
        EXPECT_NEAR(offsetOf(*one).getY(), c.y, 1e-9) << c.what;
        // moveTo returns whether the job moved. The panel tests below depend on this when they
        // expect no report from a second press.
        EXPECT_FALSE(R::moveTo(*one, *area, c.reference, c.scan, c.feed)) << c.what << " again";
    }
}

TEST_F(FlatbedPosAdjTest, FitsScaleTheJobToTheArea)
{
    const cmn::DimDouble led(500.0, 400.0);
    const auto scaleOf = [](const rip::XmlEdit& e) { return *e.getScale(); };
    const auto ratioOf = [](const rip::XmlEdit& e) { return *e.getScaleRatio(); };

    // Along: both ratios follow the feed, the fixed ratio goes on.
    auto one = job({.paperWidth = 1000.0, .paperHeight = 800.0});
    // 400 / 800 is 50 percent and is used for both axes, so the width of 1000 becomes 500.
    ASSERT_TRUE(R::fit(*one, led, R::Fit::FEED));
    // Refers to the parameters of this job. The variable one gets other jobs below, so the later
    // blocks fetch the parameters again.
    rip::XmlEdit& edit = *one->getEditParam();
    EXPECT_EQ(ratioOf(edit), cmn::DimDouble(50.0, 50.0));
    EXPECT_EQ(scaleOf(edit), cmn::DimDouble(500.0, 400.0));
    EXPECT_TRUE(edit.getScaleFixedRatio().value_or(false));
    EXPECT_FALSE(R::fit(*one, led, R::Fit::FEED)) << "already fitted";

    // Both ways: each axis its own ratio, the fixed ratio goes off.
    one = job({.paperWidth = 1000.0, .paperHeight = 1000.0, .more = [](rip::XmlEdit& e) { e.setScaleFixedRatio(true); }});
    // 500 / 1000 is 50 percent and 400 / 1000 is 40. Unequal ratios contradict the fixed ratio set
    // on this job, so the fit has to clear it.
    ASSERT_TRUE(R::fit(*one, led, R::Fit::BOTH));
    EXPECT_EQ(ratioOf(*one->getEditParam()), cmn::DimDouble(50.0, 40.0));
    EXPECT_EQ(scaleOf(*one->getEditParam()), cmn::DimDouble(500.0, 400.0));
    // The fallback is the opposite of what is expected, so a missing flag fails the check.
    EXPECT_FALSE(one->getEditParam()->getScaleFixedRatio().value_or(true));

    // Trimmed: what is left after the trims fills the area, and the trims grow with the image.
    one = job({.paperWidth = 1000.0, .paperHeight = 800.0, .more = [](rip::XmlEdit& e) {
                   e.setTrimTop(100.0);
                   e.setTrimBottom(100.0);
                   e.setTrimLeft(20.0);
               }});
    // 800 less the two trims of 100 leaves 600, and 300 / 600 is 50 percent. The whole image
    // becomes 500 x 400 and the trims are halved, so 400 - 50 - 50 = 300 fills the area.
    ASSERT_TRUE(R::fit(*one, cmn::DimDouble(500.0, 300.0), R::Fit::FEED));
    const rip::XmlEdit& trimmed = *one->getEditParam();
    EXPECT_EQ(scaleOf(trimmed), cmn::DimDouble(500.0, 400.0));
    EXPECT_DOUBLE_EQ(*trimmed.getTrimTop(), 50.0);
    EXPECT_DOUBLE_EQ(*trimmed.getTrimLeft(), 10.0);
    EXPECT_DOUBLE_EQ(trimmed.calcTrimedFeedMm(), 300.0);

    // Across, with a cut line: the area less the line on both sides.
    one = job({.paperWidth = 1000.0, .paperHeight = 800.0, .more = [](rip::XmlEdit& e) { e.setPrintCutline(true); }});
    // The line takes 0.2 on each side, which leaves 500 - 0.4 = 499.6 for the image. 499.6 / 1000
    // is 49.96 percent, and the feed ratio follows it.
    ASSERT_TRUE(R::fit(*one, led, R::Fit::SCAN));
    EXPECT_DOUBLE_EQ(scaleOf(*one->getEditParam()).getWidth(), 499.6);
    EXPECT_DOUBLE_EQ(ratioOf(*one->getEditParam()).getHeight(), 49.96);

    // A job without a paper size, or an area of no size, is left as it is.
    for (const auto& [paper, into] : {std::pair{0.0, led}, std::pair{800.0, cmn::DimDouble(500.0, 0.0)}}) {
        // A paper feed of 0 would be the divisor of the ratio, and an area feed of 0 would give a
        // ratio of 0. Scaling is switched off beforehand to show that a refused fit leaves the
        // flag alone as well as the ratios.
        one = job({.paperWidth = 1000.0, .paperHeight = paper, .more = [](rip::XmlEdit& e) { e.setScaling(false); }});
        EXPECT_FALSE(R::fit(*one, into, R::Fit::FEED));
        EXPECT_FALSE(R::fit(*one, into, R::Fit::BOTH));
        EXPECT_EQ(ratioOf(*one->getEditParam()), cmn::DimDouble(100.0, 100.0));
        EXPECT_FALSE(one->getEditParam()->getScaling().value_or(true));
    }
}

// What the group shows for each target and LED state, in the enabled state and out of it.
TEST(PosAdjLedRuleTest, EnablingMatrix)
{
    // H is hidden, D is shown but disabled, E is shown and enabled.
    const R::Group H{false, false}, D{true, false}, E{true, true};
    // An empty value means that the rule leaves the control as it is, which is not the same as
    // false.
    const std::optional<bool> keep;
    struct Case
    {
        bool on;
        int target, state;
        bool orgShown;
        R::Group ledFit, ledArea, ledOrg, printFit, printArea;
        std::optional<bool> read, spinners;
        int after;
    };
    const int LED = R::POS_ADJ_LED, IMG = R::POS_ADJ_IMAGE_ORIGIN, PRT = R::POS_ADJ_PRINT_AREA;
    // For the LED target the state decides: 2, an area, enables the fits and the area positions,
    // while 3, a point, puts the origin positions in their place and leaves the fits disabled.
    // While on, the image-origin target turns state 0 into 4, and the print area turns 2 into 0.
    // In the off rows no group is enabled and the state goes back to 0.
    const Case cases[] = {
        {true, PRT, 2, false, H, H, H, E, E, false, false, 0},
        {true, IMG, 0, false, H, H, E, D, H, keep, true, 4},
        {true, LED, 0, false, D, D, H, H, H, true, keep, 0},
        {true, LED, 1, false, D, D, H, H, H, true, keep, 1},
        {true, LED, 2, false, E, E, H, H, H, true, keep, 2},
        {true, LED, 3, false, D, H, E, H, H, true, keep, 3},
        // Back from the image-origin target nothing read counts.
        {true, LED, 4, true, D, D, H, H, H, true, keep, 0},
        {false, PRT, 2, false, H, H, H, D, D, false, false, 0},
        {false, IMG, 4, true, H, H, D, D, H, keep, false, 0},
        {false, LED, 2, false, D, D, H, H, H, false, keep, 0},
        {false, LED, 3, true, D, H, D, H, H, false, keep, 0},
    };
    for (const Case& c : cases) {
        // The fourth argument tells whether the port gives status. It is true for the whole table
        // and false in the check after the loop.
        const R::Enabling e = R::enabling(c.on, c.target, c.state, true, c.orgShown);
        // Names the row in a failure, since the checks below are the same for every case.
        SCOPED_TRACE(testing::Message() << "on " << c.on << " target " << c.target << " state " << c.state);
        EXPECT_EQ(e.ledAreaFit, c.ledFit);
        EXPECT_EQ(e.ledAreaLayout, c.ledArea);
        EXPECT_EQ(e.ledOrgLayout, c.ledOrg);
        EXPECT_EQ(e.printAreaFit, c.printFit);
        EXPECT_EQ(e.printAreaLayout, c.printArea);
        EXPECT_EQ(e.readButton, c.read);
        EXPECT_EQ(e.spinners, c.spinners);
        EXPECT_EQ(e.stateAfter, c.after);
    }
    EXPECT_EQ(R::enabling(true, LED, 2, false, false).readButton, false) << "a port without status reads nothing";
}

class RecordingLedTab final : public QObject, public rip::IfPosAdjLedMediator
{
public:
    void reportChangePosAdjLed() override { reports.append(L("changed")); }
    void reportGetLed() override { reports.append(L("read")); }
    // QString::arg writes a whole double without decimals, so 300.0 and 200.0 arrive as point 300
    // 200.
    void reportImageOriginPoint(double scan, double feed) override { reports.append(QStringLiteral("point %1 %2").arg(scan).arg(feed)); }
    void reportLedState(int state) override { reports.append(QStringLiteral("state %1").arg(state)); }
    QStringList take()
    {
        QStringList out = reports;
        reports.clear();
        return out;
    }
    QStringList reports;
};

// Adds the LED group and its recording tab to the flatbed fixture. Each test calls make() itself,
// so that it can change the printer model before the group is built.
class PosAdjLedPanelTest : public FlatbedPosAdjTest
{
public:
    PosAdjLedPanel* make()
    {
        QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::POS_ADJ_LED), &ledTab, state);
        auto* panel = dynamic_cast<PosAdjLedPanel*>(made);
        EXPECT_NE(panel, nullptr);
        return panel ? show(panel) : nullptr;
    }

    QAbstractButton* button(PosAdjLedPanel* panel, PosAdjLedPanel::GroupId group, int i) { return panel->getButton(group, i); }

    RecordingLedTab ledTab;
};

// A read of an area enables its positions and fits; LT moves and reports, a second press of the
// same position does nothing, CC moves again. The feed fit scales, moves to LT and selects it.
TEST_F(PosAdjLedPanelTest, ReadAreaThenPlaceAndFit)
{
    PosAdjLedPanel* panel = make();
    ASSERT_NE(panel, nullptr);
    using P = PosAdjLedPanel;
    const auto one = job({.paperWidth = 200.0, .paperHeight = 100.0});
    panel->forceSetTarget(one, area);
    panel->forceDisp();
    // The first display reports the state although nothing has been read, so the tab starts out in
    // step with the group.
    EXPECT_EQ(ledTab.take(), QStringList{L("state 0")});
    EXPECT_TRUE(panel->getTargetRadio(P::POS_ADJ_LED)->isChecked());
    ASSERT_TRUE(panel->getReadButton()->isEnabled());
    EXPECT_FALSE(button(panel, P::LED_AREA_LAYOUT, P::LAYOUT_LT)->isEnabled()) << "nothing read yet";

    // The printer's answer has to be in place before the press, because the reading is done within
    // the click.
    pointer({100, 50}, {600, 450});
    presenter->clear();
    QTest::mouseClick(panel->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getLedState(), P::LED_STATE_AREA);
    // The tab hears of the read first and of the resulting state after it.
    EXPECT_EQ(ledTab.take(), (QStringList{L("read"), L("state 2")}));
    EXPECT_EQ(shownTexts(rip::MsgKind::QuietInfo), QStringList{message(P::MSG_GOTTEN)});

    QAbstractButton* lt = button(panel, P::LED_AREA_LAYOUT, P::LAYOUT_LT);
    ASSERT_TRUE(lt->isEnabled());
    QTest::mouseClick(lt, Qt::LeftButton);
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(390.0, 330.0));
    QTest::mouseClick(lt, Qt::LeftButton);
    // Two presses, one report: the second finds the job in place.
    EXPECT_EQ(ledTab.take(), QStringList{L("changed")});
    EXPECT_EQ(panel->getSelected(P::LED_AREA_LAYOUT), P::LAYOUT_LT);
    QTest::mouseClick(button(panel, P::LED_AREA_LAYOUT, P::LAYOUT_CC), Qt::LeftButton);
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(240.0, 180.0));
    EXPECT_EQ(ledTab.take(), QStringList{L("changed")});
    // Only the choice is dropped; the job stays in the center, so choosing CC again moves nothing.
    panel->fourceClearBtnSelected();
    EXPECT_EQ(panel->getSelected(P::LED_AREA_LAYOUT), -1);
    EXPECT_TRUE(ledTab.take().isEmpty()) << "clearing tells nothing";
    QTest::mouseClick(button(panel, P::LED_AREA_LAYOUT, P::LAYOUT_CC), Qt::LeftButton);
    EXPECT_TRUE(ledTab.take().isEmpty()) << "the job is there already";

    const auto big = job({.paperWidth = 1000.0, .paperHeight = 800.0});
    panel->forceSetTarget(big, area);
    EXPECT_EQ(panel->getSelected(P::LED_AREA_LAYOUT), -1) << "another job clears the choice";
    panel->forceDisp();
    // Drops what came with the change of job, so that the list below holds the fit alone.
    ledTab.take();
    // Button 1 is the feed fit, 400 / 800 = 50 percent. The scaling has to come before the move,
    // because LT depends on the new size: 600 - 500 - 10 = 90 and 450 - 400 - 20 = 30. Both steps
    // together make one report.
    QTest::mouseClick(button(panel, P::LED_AREA_FIT, 1), Qt::LeftButton);
    EXPECT_EQ(*big->getEditParam()->getScaleRatio(), cmn::DimDouble(50.0, 50.0));
    EXPECT_EQ(offsetOf(*big), cmn::PtDouble(90.0, 30.0)) << "the area's left-top for a 500 x 400 job";
    EXPECT_EQ(ledTab.take(), QStringList{L("changed")});
    EXPECT_EQ(panel->getSelected(P::LED_AREA_LAYOUT), P::LAYOUT_LT);
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

// One point read puts the origin positions in place of the area positions, placing on P1; a line
// is an error on the screen and leaves nothing to place on. The print area places on itself.
TEST_F(PosAdjLedPanelTest, PointLineAndPrintArea)
{
    PosAdjLedPanel* panel = make();
    ASSERT_NE(panel, nullptr);
    using P = PosAdjLedPanel;
    const auto one = job({.paperWidth = 200.0, .paperHeight = 100.0});
    panel->forceSetTarget(one, area);
    panel->forceDisp();

    pointer({300, 200}, {300, 200});
    presenter->clear();
    QTest::mouseClick(panel->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getLedState(), P::LED_STATE_ORG);
    // isHidden looks at the group's own flag, not at whether its parents are on the screen.
    EXPECT_TRUE(panel->getGroup(P::LED_AREA_LAYOUT)->isHidden());
    ASSERT_FALSE(panel->getGroup(P::LED_ORG_LAYOUT)->isHidden());
    // Placed on the far side of the point: 300 - 200 - 10 = 90 and 200 - 100 - 20 = 80.
    QTest::mouseClick(button(panel, P::LED_ORG_LAYOUT, P::LAYOUT_LT), Qt::LeftButton);
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(90.0, 80.0));

    // Equal scan values leave no width, so the two points form a line.
    pointer({100, 50}, {100, 450});
    QTest::mouseClick(panel->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getLedState(), P::LED_STATE_ERR);
    EXPECT_EQ(shownTexts(rip::MsgKind::Error), QStringList{message(P::MSG_WRONG)});
    EXPECT_FALSE(button(panel, P::LED_AREA_FIT, 0)->isEnabled());
    EXPECT_FALSE(button(panel, P::LED_AREA_LAYOUT, P::LAYOUT_RB)->isEnabled());
    EXPECT_EQ(panel->getSelected(P::LED_ORG_LAYOUT), -1) << "a read clears the choice";

    // A printer without a reading has no status, which must end in the state for nothing read and
    // not in the error state.
    stats[FLAT]->reading.reset();
    ledTab.take();
    QTest::mouseClick(panel->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getLedState(), P::LED_STATE_NONE) << "no status";
    // One message is from the point and one from the line; the read without status adds none.
    EXPECT_EQ(presenter->messages().size(), 2);

    click(panel->getTargetRadio(P::POS_ADJ_PRINT_AREA));
    // The first two reports come from the read without status, the last from the change of target.
    EXPECT_EQ(ledTab.take(), (QStringList{L("read"), L("state 0"), L("state 0")}));
    EXPECT_FALSE(panel->getReadButton()->isEnabled());
    // The near side less the origin is 10 - 10 and 20 - 20. The job comes from (90, 80), so this
    // is a real move and is reported.
    QTest::mouseClick(button(panel, P::PRINT_AREA_LAYOUT, P::LAYOUT_RB), Qt::LeftButton);
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(0.0, 0.0)) << "the print area's right-bottom is the origin";
    // The far side of the print area gives 610 - 200 - 10 = 400 and 470 - 100 - 20 = 350.
    QTest::mouseClick(button(panel, P::PRINT_AREA_LAYOUT, P::LAYOUT_LT), Qt::LeftButton);
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(400.0, 350.0));
    EXPECT_EQ(ledTab.take(), (QStringList{L("changed"), L("changed")}));

    // Pages switch the whole group off and forget the choice.
    state.i_iJobState = ImageEditState::JOB_PAGES;
    panel->forceDisp();
    EXPECT_FALSE(button(panel, P::PRINT_AREA_LAYOUT, P::LAYOUT_LT)->isEnabled());
    EXPECT_EQ(panel->getSelected(P::PRINT_AREA_LAYOUT), -1);
}

// Without an LED pointer the group opens on the typed image origin; the typed point is reported
// and placed on.
TEST_F(PosAdjLedPanelTest, WithoutLedPointerTheTypedOriginIsTheTarget)
{
    // Has to come before make(), because the opening target is chosen from the model while the
    // group is built.
    flatModel->set(L(rip::AbPropModel::S_LED_POINTER), false);
    PosAdjLedPanel* panel = make();
    ASSERT_NE(panel, nullptr);
    using P = PosAdjLedPanel;
    EXPECT_EQ(panel->getPosAdjTarget(), P::POS_ADJ_IMAGE_ORIGIN);
    EXPECT_EQ(panel->getLedState(), P::LED_STATE_IMG_ORG_PT);
    EXPECT_TRUE(panel->getTargetRadio(P::POS_ADJ_IMAGE_ORIGIN)->isChecked());
    EXPECT_FALSE(panel->getTargetRadio(P::POS_ADJ_LED)->isVisible());
    EXPECT_FALSE(panel->getReadButton()->isVisible());

    const auto one = job({.paperWidth = 200.0, .paperHeight = 100.0});
    // The range is the size of the table, which leaves room for the point typed below.
    panel->forceSetImageOriginLimit(0.0, 1860.0, 0.0, 1010.0);
    panel->forceSetTarget(one, area);
    panel->forceDisp();
    ASSERT_TRUE(panel->getScanSpinner()->isEnabled());
    ledTab.take();
    type(panel->getScanSpinner(), L("300"));
    type(panel->getFeedSpinner(), L("200"));
    // Either spinner reports the whole point, so the first report still has a feed of 0.
    EXPECT_EQ(ledTab.take(), (QStringList{L("point 300 0"), L("point 300 200")}));
    // Half the job lies on each side of the point: 300 - 100 - 10 = 190 and 200 - 50 - 20 = 130.
    QTest::mouseClick(button(panel, P::LED_ORG_LAYOUT, P::LAYOUT_CC), Qt::LeftButton);
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(190.0, 130.0));
    EXPECT_FALSE(button(panel, P::PRINT_AREA_FIT, 0)->isEnabled()) << "a point has nothing to fit into";
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

class RecordingMarkTab final : public QObject, public rip::IfPosAdjRegisterMarkMediator
{
public:
    void reportChangePosAdjRegisterMark() override { reports.append(L("moved")); }
    void reportGetRegisterMark() override { reports.append(L("read")); }
    void reportRegisterMarkState(int state) override { reports.append(QStringLiteral("state %1").arg(state)); }
    QStringList reports;
};

// The printer finds the mark at (500, 300) mm (it reports tenths): the group reads it, enables
// arranging, and the job's own mark at (15, 15) lands on it. A mark beyond the table is an error
// and switches arranging off again.
TEST_F(FlatbedPosAdjTest, RegisterMarkReadFromThePrinterPlacesTheJob)
{
    RecordingMarkTab markTab;
    QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::POS_ADJ_REGISTER_MARK), &markTab, state);
    auto* panel = dynamic_cast<rip::PosAdjRegisterMarkPanel*>(made);
    ASSERT_NE(panel, nullptr);
    show(panel);
    panel->forceSetJobRegMarkOffsetLimit(0.0, 1000.0);
    // The job starts away from its final place, so the first press of the arrange button is a real
    // move.
    const auto one = job({.x = 1.0, .y = 2.0});
    panel->forceSetTarget(one, area);
    panel->forceDisp();
    ASSERT_TRUE(panel->getReadButton()->isEnabled());
    EXPECT_FALSE(panel->getArrangeButton()->isEnabled());

    // 5000 and 3000 tenths are 500 and 300 mm. The mark is taken from the first point; the second
    // is left at 0.
    pointer({5000, 3000}, {0, 0});
    presenter->clear();
    markTab.reports.clear();
    QTest::mouseClick(panel->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getRegisterMarkState(), rip::PosAdjRule::REG_MARK_STATE_NORMAL);
    EXPECT_EQ(markTab.reports, (QStringList{L("read"), L("state 2")}));
    EXPECT_EQ(shownTexts(rip::MsgKind::QuietInfo), QStringList{message(rip::PosAdjRegisterMarkPanel::MSG_GOTTEN)});
    ASSERT_TRUE(panel->getArrangeButton()->isEnabled());
    type(panel->getScanSpinner(), L("15"));
    type(panel->getFeedSpinner(), L("15"));
    markTab.reports.clear();
    QTest::mouseClick(panel->getArrangeButton(), Qt::LeftButton);
    QTest::mouseClick(panel->getArrangeButton(), Qt::LeftButton);
    // The mark found, less its place in the job, less the area origin: 500 - 15 - 10 = 475 and 300
    // - 15 - 20 = 265.
    EXPECT_EQ(offsetOf(*one), cmn::PtDouble(475.0, 265.0));
    EXPECT_EQ(markTab.reports, QStringList{L("moved")}) << "the second press finds the job in place";

    // 19000 tenths are 1900 mm, beyond the table's 1860, while the feed of 50 mm is in range. One
    // axis outside is enough for the error.
    pointer({19000, 500}, {0, 0});
    QTest::mouseClick(panel->getReadButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getRegisterMarkState(), rip::PosAdjRule::REG_MARK_STATE_ERR);
    EXPECT_EQ(shownTexts(rip::MsgKind::Error), QStringList{message(rip::PosAdjRegisterMarkPanel::MSG_WRONG)});
    EXPECT_FALSE(panel->getArrangeButton()->isEnabled());
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

} // namespace
