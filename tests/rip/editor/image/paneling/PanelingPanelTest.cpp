// The layout tab's paneling and seal groups: the clamps on their own, then each group shown
// offscreen and driven with real key and mouse events, reporting to a recording tab.

#include "../panel/PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/image/IfPanelMediator.h"
#include "rip/editor/image/IfVlPanelMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/paneling/PanelOffsetPanel.h"
#include "rip/editor/image/paneling/PanelSealCopyPanel.h"
#include "rip/editor/image/paneling/PanelSizePanel.h"
#include "rip/editor/image/paneling/PanelTypePanel.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"
#include "rip/editor/image/paneling/PanelingRule.h"

#include <limits>

namespace {

using paneltest::Job;
using paneltest::L;
using rip::ImageEditState;
using rip::PanelingRule;
using rip::XmlEdit;

// ----- the clamps -----

TEST(PanelingRuleTest, NumeratorStaysBelowTheMother)
{
    struct Case
    {
        int typed, mother, shown;
    };
    // The result is held between 1 and mother - 1, so it is neither 0 nor a whole: 3 over 3 gives
    // 2, 9 over 2 gives 1, 0 and -5 are raised to 1, and 2 over 4 is in range and stays.
    for (const Case& c : {Case{3, 3, 2}, Case{0, 3, 1}, Case{-5, 4, 1}, Case{2, 4, 2}, Case{9, 2, 1}})
        EXPECT_EQ(PanelingRule::clampNumerator(c.typed, c.mother), c.shown) << c.typed << "/" << c.mother;
}

TEST(PanelingRuleTest, RepeatsFitTheLargestArea)
{
    struct Case
    {
        int typed;
        double largest, extended;
        int kept;
    };
    const int most = PanelingRule::MAX_COUNT;
    // The ceiling is the number of whole extended sizes in the largest area: 250 / 110 is 2.27, so
    // 3 is cut to 2, while 2500 / 110 allows 22 and 3 stays. One repeat is kept even where none
    // fits (50 / 110). An extended size of 0 sets no ceiling, and the 300 million from 300000 /
    // 0.001 must not bring MAX_COUNT down.
    for (const Case& c : {Case{3, 250.0, 110.0, 2}, Case{3, 2500.0, 110.0, 3}, Case{0, 2500.0, 110.0, 1},
                          Case{-2, 2500.0, 110.0, 1}, Case{5, 50.0, 110.0, 1}, Case{most, 2500.0, 0.0, most},
                          Case{most, 300000.0, 0.001, most}})
        EXPECT_EQ(PanelingRule::clampRepeats(c.typed, c.largest, c.extended), c.kept)
            << c.typed << " in " << c.largest << " of " << c.extended;
}

// The product of rows and seals per row is taken in 64 bits and capped, so a tiny seal on a
// long feed never gives a negative maximum.
TEST(PanelingRuleTest, SealMaximumIsRowsTimesSealsPerRowCapped)
{
    struct Case
    {
        double scan, feed, width, height;
        int most;
    };
    const int cap = PanelingRule::MAX_COUNT;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only whole seals count: 2500 / 60 gives 41 per row and 50000 / 40 gives 1250 rows, 51250 in
    // all. With 0.4 x 0.4 the product is 6250 x 750000, about 4.7 billion, more than a 32-bit int
    // holds, so the cap must come before the narrowing. A seal wider than the area (3000 over
    // 2500) gives 0, whereas a width of 0 or NaN gives the cap.
    for (const Case& c : {Case{2500.0, 50000.0, 60.0, 40.0, 51250}, Case{2500.0, 300000.0, 0.4, 0.4, cap},
                          Case{2500.0, 50000.0, 0.0, 40.0, cap}, Case{2500.0, 50000.0, 3000.0, 40.0, 0},
                          Case{2500.0, 50000.0, nan, 40.0, cap}}) {
        const int most = PanelingRule::maxSeals(c.scan, c.feed, c.width, c.height);
        EXPECT_EQ(most, c.most) << c.width << " x " << c.height;
        EXPECT_GE(most, 0);
    }
}

// ----- the groups in a window -----

class RecordingPanelTab final : public QObject, public rip::IfPanelMediator, public rip::IfVlPanelMediator
{
public:
    void reportChangePanelCounts() override { add("counts"); }
    void reportChangePanelOffset() override { add("offset"); }
    void reportChangePanelSize() override { add("size"); }
    void reportChangePanelSizeWay() override { add("sizeWay"); }
    void reportChangePanelType() override { add("type"); }
    void reportChangePanelTypeOn() override { add("typeOn"); }
    void reportChangePanelSealCopyCounts() override { add("sealCounts"); }
    void reportChangePanelSealCopyMargin() override { add("sealMargin"); }
    void reportChangePanelSealCopyReferenceLine() override { add("referenceLine"); }
    void reportChangePanelSealCopyRollerMargin() override { add("rollerMargin"); }

    // Hands out the reports and empties the list, so an expectation covers just the events since
    // the previous call. An empty list therefore shows that the last action reported nothing.
    QStringList take()
    {
        QStringList out = reports;
        reports.clear();
        return out;
    }
    QStringList reports;

private:
    void add(const char* name) { reports.append(L(name)); }
};

// A test makes one panel by its factory name, hands it a job with forceSetTarget, calls forceDisp
// to bring the widgets in line with job and state, and then drives the widgets. Results are read
// from the job and from the reports in panelTab.
class PanelingPanelTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The factory makes panels from a class name, so the classes have to be registered before
        // the first make().
        rip::PanelingPanelClasses::registerClasses();
        // A single job in panel editing is the starting point; a test that needs another mode
        // overwrites it in its own body.
        state.i_iJobState = ImageEditState::JOB_SINGLE;
        state.i_iEditMode = ImageEditState::EDIT_PANEL;
    }

    // The panel the tab would make of that class, shown.
    template <class Panel>
    Panel* make(const char* className)
    {
        QWidget* made = rip::ImageEditPanelFactory::create(L(className), &panelTab, state);
        // The cast checks that the name leads to the expected class. On a mismatch the widget is
        // deleted here, since it is not passed on, and the caller gets null and stops at its
        // ASSERT_NE.
        auto* panel = dynamic_cast<Panel*>(made);
        EXPECT_NE(panel, nullptr) << className;
        if (panel == nullptr) {
            delete made;
            return nullptr;
        }
        return show(panel);
    }

    RecordingPanelTab panelTab;
};

// Any pattern switches the cut line and register marks off and going back to off does not
// bring them back; the type-on report comes only when leaving off, before the type report.
TEST_F(PanelingPanelTest, ChoosingATypeReportsAndSwitchesMarksOff)
{
    state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    auto* panel = make<rip::PanelTypePanel>(rip::ImageEditPanelFactory::PANEL_TYPE);
    ASSERT_NE(panel, nullptr);
    // Both marks start on, so the checks after each step can tell switched off from never set.
    const auto one = job({.more = [](XmlEdit& edit) {
        edit.setPrintCutline(true);
        edit.setRegisterMarkShape(1);
    }});
    const XmlEdit& edit = *one->getEditParam();
    panel->forceSetTarget(print, one);
    panel->forceDisp();
    EXPECT_TRUE(panel->getTypeButton(XmlEdit::IDX_PANEL_OFF)->isChecked());

    struct Step
    {
        int type;
        QStringList reports;
    };
    // The steps run A, A, off, B, C. Off to A gives both reports, the second press of A none, and
    // A to off only the type. Off to B gives both again, and B to C only the type because a
    // pattern was on already.
    for (const Step& step : {Step{XmlEdit::IDX_PANEL_A, {L("typeOn"), L("type")}}, Step{XmlEdit::IDX_PANEL_A, {}},
                             Step{XmlEdit::IDX_PANEL_OFF, {L("type")}},
                             Step{XmlEdit::IDX_PANEL_B, {L("typeOn"), L("type")}},
                             Step{XmlEdit::IDX_PANEL_C, {L("type")}}}) {
        click(panel->getTypeButton(step.type));
        EXPECT_EQ(panelTab.take(), step.reports) << step.type;
        EXPECT_EQ(edit.getPanelType(), step.type);
        EXPECT_EQ(edit.getPrintCutline(), false) << step.type;
        EXPECT_EQ(edit.getRegisterMarkShape(), 0) << step.type;
    }
}

// The buttons follow the stored type (the hidden one for anything else) and the edit mode; the
// seal button is not laid out on a flatbed model.
TEST_F(PanelingPanelTest, TypeButtonsShowTheStoredTypeInTheirModes)
{
    auto* panel = make<rip::PanelTypePanel>(rip::ImageEditPanelFactory::PANEL_TYPE);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getTypeButton(XmlEdit::IDX_PANEL_SEAL)->isVisible());
    EXPECT_TRUE(panel->getTypeButton(XmlEdit::IDX_PANEL_A)->isVisible());
    // No button stands for 7, so the loop at the end must find none of them checked.
    const auto one = job({.more = [](XmlEdit& edit) { edit.setPanelType(7); }});
    panel->forceSetTarget(print, one);
    struct Case
    {
        int mode;
        bool enabled;
    };
    for (const Case& c : {Case{ImageEditState::EDIT_NORMAL, true}, Case{ImageEditState::EDIT_PANEL, true},
                          Case{ImageEditState::EDIT_DUPLICATE, false}, Case{ImageEditState::EDIT_COMPOSITE_WHITE, false}}) {
        // The panel follows the fixture's own state object, so a new mode takes effect at the next
        // forceDisp without making the panel again.
        state.i_iEditMode = c.mode;
        panel->forceDisp();
        EXPECT_EQ(panel->getTypeButton(XmlEdit::IDX_PANEL_B)->isEnabled(), c.enabled) << c.mode;
    }
    for (int type = 0; type <= XmlEdit::IDX_PANEL_SEAL; ++type)
        EXPECT_FALSE(panel->getTypeButton(type)->isChecked()) << type;
    // A null job is a valid target: forceDisp has to cope with it and leaves the button disabled.
    panel->forceSetTarget(print, nullptr);
    panel->forceDisp();
    EXPECT_FALSE(panel->getTypeButton(XmlEdit::IDX_PANEL_A)->isEnabled());
}

// Numerator 3 over 3 becomes 2; lowering the mother to 2 under a shown 3 makes the child 1.
// The spinners are enabled only for patterns B and C.
TEST_F(PanelingPanelTest, OffsetKeepsTheChildBelowTheMother)
{
    auto* panel = make<rip::PanelOffsetPanel>(rip::ImageEditPanelFactory::PANEL_OFFSET);
    ASSERT_NE(panel, nullptr);
    // The mother may not go below 2, because a mother of 1 leaves no numerator from 1 to mother -
    // 1.
    panel->forceSetDenominatorLimit(2.0, 99.0);
    const auto one = job({.more = [](XmlEdit& edit) {
        edit.setPanelType(XmlEdit::IDX_PANEL_B);
        edit.setPanelOffsetChild(1);
        edit.setPanelOffsetMother(3);
    }});
    const XmlEdit& edit = *one->getEditParam();
    panel->forceSetTarget(one);
    panel->forceDisp();
    // Typing 3 runs through the clamp and is held to 3 - 1 = 2. The corrected value goes to both
    // the spinner and the job, with a single report.
    type(panel->getChildSpinner(), L("3"));
    EXPECT_EQ(shown(panel->getChildSpinner()), L("2"));
    EXPECT_EQ(edit.getPanelOffsetChild(), 2);
    EXPECT_EQ(panelTab.take(), QStringList{L("offset")});

    // Written straight into the job, past the panel, so forceDisp is needed to bring 3 over 4 into
    // the spinners before the next entry.
    one->getEditParam()->setPanelOffsetMother(4);
    one->getEditParam()->setPanelOffsetChild(3);
    panel->forceDisp();
    // A change of the mother clamps the child again: 3 under a mother of 2 becomes 1. Both values
    // change, yet the tab hears one offset report.
    type(panel->getMotherSpinner(), L("2"));
    EXPECT_EQ(edit.getPanelOffsetMother(), 2);
    EXPECT_EQ(edit.getPanelOffsetChild(), 1);
    EXPECT_EQ(shown(panel->getChildSpinner()), L("1"));
    EXPECT_EQ(panelTab.take(), QStringList{L("offset")});

    struct Case
    {
        int type;
        bool enabled;
    };
    for (const Case& c : {Case{XmlEdit::IDX_PANEL_A, false}, Case{XmlEdit::IDX_PANEL_B, true},
                          Case{XmlEdit::IDX_PANEL_C, true}, Case{XmlEdit::IDX_PANEL_SEAL, false}}) {
        one->getEditParam()->setPanelType(c.type);
        panel->forceDisp();
        EXPECT_EQ(panel->getChildSpinner()->isEnabled(), c.enabled) << c.type;
        EXPECT_EQ(panel->getMotherSpinner()->isEnabled(), c.enabled) << c.type;
    }
}

// By number the area is the extended size times the repeats, and repeats beyond the largest
// area are cut back; 0 becomes 1.
TEST_F(PanelingPanelTest, RepeatsSetTheAreaWithinTheLargestArea)
{
    auto* panel = make<rip::PanelSizePanel>(rip::ImageEditPanelFactory::PANEL_SIZE);
    ASSERT_NE(panel, nullptr);
    // 100 mm wide with 5 mm edges on each side: 110 mm extended.
    const auto one = job({.paperWidth = 100.0, .paperHeight = 50.0, .more = [](XmlEdit& edit) {
        edit.setPanelType(XmlEdit::IDX_PANEL_A);
        edit.setEdgeLeft(5.0);
        edit.setEdgeRight(5.0);
        edit.setPanelSizeWay(XmlEdit::IDX_PANEL_WAY_SIZE);
        edit.setPanelScanCounts(1);
        edit.setPanelFeedCounts(1);
    }});
    const XmlEdit& edit = *one->getEditParam();
    panel->forceSetTarget(one);
    panel->forceDisp();
    EXPECT_TRUE(panel->getScanSpinner()->isEnabled());
    EXPECT_FALSE(panel->getScanCountSpinner()->isEnabled());

    click(panel->getNumberButton());
    EXPECT_EQ(panelTab.take(), QStringList{L("sizeWay")});
    EXPECT_FALSE(panel->getScanSpinner()->isEnabled());
    EXPECT_TRUE(panel->getScanCountSpinner()->isEnabled());

    // 3 x 110 = 330 is stored as the scan size and shown in the spinner that is now locked. The
    // tab gets the counts report alone, though the size changed as well.
    type(panel->getScanCountSpinner(), L("3"));
    EXPECT_EQ(edit.getPanelScanCounts(), 3);
    EXPECT_DOUBLE_EQ(edit.getPanelScanSize().value_or(0.0), 330.0);
    EXPECT_EQ(shown(panel->getScanSpinner()), L("330.00"));
    EXPECT_EQ(panelTab.take(), QStringList{L("counts")});

    // 0 is raised to 1, which is the stored count already, so nothing changes and nothing is
    // reported.
    type(panel->getFeedCountSpinner(), L("0"));
    EXPECT_EQ(shown(panel->getFeedCountSpinner()), L("1"));
    EXPECT_EQ(edit.getPanelFeedCounts(), 1);
    EXPECT_EQ(panelTab.take(), QStringList());

    // Back to 1, so that the 3 typed under the new limit is a change and not the stored value over
    // again.
    type(panel->getScanCountSpinner(), L("1"));
    EXPECT_EQ(panelTab.take(), QStringList{L("counts")});
    // 250 / 110 leaves room for 2 whole repeats, hence a count of 2 and a size of 2 x 110 = 220.
    panel->forceSetScanLimit(1.0, 250.0);
    type(panel->getScanCountSpinner(), L("3"));
    EXPECT_EQ(shown(panel->getScanCountSpinner()), L("2"));
    EXPECT_EQ(edit.getPanelScanCounts(), 2);
    EXPECT_DOUBLE_EQ(edit.getPanelScanSize().value_or(0.0), 220.0);
    EXPECT_EQ(panelTab.take(), QStringList{L("counts")});
}

// By size a typed area is stored and reported; an area not above 0 becomes the extended size
// on the tab's check, without a report.
TEST_F(PanelingPanelTest, AreaBySize)
{
    auto* panel = make<rip::PanelSizePanel>(rip::ImageEditPanelFactory::PANEL_SIZE);
    ASSERT_NE(panel, nullptr);
    const auto one = job({.paperWidth = 100.0, .paperHeight = 50.0, .more = [](XmlEdit& edit) {
        edit.setPanelSizeWay(XmlEdit::IDX_PANEL_WAY_SIZE);
        edit.setPanelScanSize(0.0);
        edit.setPanelFeedSize(400.0);
    }});
    const XmlEdit& edit = *one->getEditParam();
    panel->forceSetTarget(one);
    // Without edges the extended size is the bare paper, so the scan size of 0 becomes 100. The
    // feed size of 400 is above 0 and stays. The check corrects the target job, so the target must
    // be set first.
    panel->forceCheckPanelSize();
    EXPECT_DOUBLE_EQ(edit.getPanelScanSize().value_or(0.0), 100.0);
    EXPECT_DOUBLE_EQ(edit.getPanelFeedSize().value_or(0.0), 400.0);
    panel->forceDisp();
    type(panel->getFeedSpinner(), L("600"));
    EXPECT_DOUBLE_EQ(edit.getPanelFeedSize().value_or(0.0), 600.0);
    // The one report comes from the typed 600; a report from the check would stand in this list
    // too.
    EXPECT_EQ(panelTab.take(), QStringList{L("size")});
}

// Choosing seals puts the job 25 mm from the media edge and the seal group shows it; counts are
// cut to what fits, and the reference line reports even when unchanged.
TEST_F(PanelingPanelTest, SealSheet)
{
    auto* panel = make<rip::PanelSealCopyPanel>(rip::ImageEditPanelFactory::PANEL_SEAL_COPY);
    ASSERT_NE(panel, nullptr);
    const auto one = job({.paperWidth = 60.0, .paperHeight = 40.0, .x = 3.0, .y = 7.0});
    const XmlEdit& edit = *one->getEditParam();
    // setType works on the job without a panel and tells whether the type was off before. It moves
    // x from 3 to 25 and leaves y at 7.
    EXPECT_TRUE(PanelingRule::setType(*one, XmlEdit::IDX_PANEL_SEAL).wasOff);
    EXPECT_DOUBLE_EQ(one->getPositionJob().getOffset()->getX(), 25.0);
    EXPECT_DOUBLE_EQ(one->getPositionJob().getOffset()->getY(), 7.0);
    panel->forceSetTarget(one);
    panel->forceDisp();
    EXPECT_EQ(shown(panel->getEdgeSpinner()), L("25.00"));

    // With 60 x 40 seals, 2500 / 60 gives 41 per row and 50000 / 40 gives 1250 rows, so 60000 is
    // cut to 51250. The panel has these limits without a call to forceSetCopyLimit.
    type(panel->getCountSpinner(), L("60000"));
    EXPECT_EQ(panel->getCountSpinner()->getNumber().toInt(), 51250);
    EXPECT_EQ(edit.getSealCounts(), 51250);
    EXPECT_EQ(panelTab.take(), QStringList{L("sealCounts")});
    // A row takes the same 41 seals at most, and its report is the one used for the total.
    type(panel->getRowSpinner(), L("50"));
    EXPECT_EQ(panel->getRowSpinner()->getNumber().toInt(), 41);
    EXPECT_EQ(edit.getSealScanCounts(), 41);
    EXPECT_EQ(panelTab.take(), QStringList{L("sealCounts")});

    type(panel->getScanGapSpinner(), L("2.5"));
    EXPECT_DOUBLE_EQ(edit.getSealMarginScan().value_or(0.0), 2.5);
    EXPECT_EQ(panelTab.take(), QStringList{L("sealMargin")});
    // The edge is the x offset of the job itself, not an edit parameter like the gap above. Typing
    // 30 a second time leaves the job in place and reports nothing.
    type(panel->getEdgeSpinner(), L("30"));
    EXPECT_DOUBLE_EQ(one->getPositionJob().getOffset()->getX(), 30.0);
    EXPECT_EQ(panelTab.take(), QStringList{L("rollerMargin")});
    type(panel->getEdgeSpinner(), L("30"));
    EXPECT_EQ(panelTab.take(), QStringList());

    click(panel->getLineCheckBox());
    EXPECT_EQ(edit.getSealReferenceLine(), true);
    EXPECT_EQ(panelTab.take(), QStringList{L("referenceLine")});
    // Stored on already while the box shows it off: switching it on still reports.
    click(panel->getLineCheckBox());
    // The click before this switched the box off and reported. The job is now set on without the
    // panel knowing, so the next click writes a value that is already stored.
    one->getEditParam()->setSealReferenceLine(true);
    click(panel->getLineCheckBox());
    EXPECT_EQ(edit.getSealReferenceLine(), true);
    EXPECT_EQ(panelTab.take(), (QStringList{L("referenceLine"), L("referenceLine")}));

    state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    panel->forceDisp();
    EXPECT_FALSE(panel->getCountSpinner()->isEnabled());
}

// A tiny seal on the longest feed is capped, never a negative count.
TEST_F(PanelingPanelTest, TinySealsGiveAPositiveCappedMaximum)
{
    auto* panel = make<rip::PanelSealCopyPanel>(rip::ImageEditPanelFactory::PANEL_SEAL_COPY);
    ASSERT_NE(panel, nullptr);
    const auto one = job({.paperWidth = 0.4, .paperHeight = 0.4});
    // The longer feed has to be set before the display. The maximum is then taken from 6250 x
    // 750000 seals, past the range of a 32-bit int.
    panel->forceSetCopyLimit(1.0, 2500.0, 300000.0);
    panel->forceSetTarget(one);
    panel->forceDisp();
    type(panel->getCountSpinner(), L("99999999"));
    // A count that was not stored becomes -1 and fails the check for more than 1.
    const int stored = one->getEditParam()->getSealCounts().value_or(-1);
    EXPECT_GT(stored, 1);
    EXPECT_LE(stored, PanelingRule::MAX_COUNT);
}

TEST_F(PanelingPanelTest, NoCaptionFallsBackToTheUndefinedText)
{
    const auto one = job({});
    for (const char* className : {rip::ImageEditPanelFactory::PANEL_TYPE, rip::ImageEditPanelFactory::PANEL_OFFSET,
                                  rip::ImageEditPanelFactory::PANEL_SIZE, rip::ImageEditPanelFactory::PANEL_SEAL_COPY}) {
        auto* panel = make<QWidget>(className);
        ASSERT_NE(panel, nullptr);
        // A cross-cast from the widget to the colleague interface, which works only if the panel
        // derives from both. No job has been set, so the captions have to be there without one.
        dynamic_cast<rip::IfImageEditColleague*>(panel)->forceDisp();
        EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList()) << className;
    }
}

} // namespace
