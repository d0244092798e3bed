// The layout tab's register-mark group, shown offscreen and driven with real events: what it
// writes to the selected jobs and what it shows for the lead job.

#include "../panel/PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/mark/ImgRegisterMarkPanel.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"
#include "rip/literal/LimitLiteral.h"

#include <QLabel>

namespace {

using paneltest::Job;
using paneltest::L;
using rip::ImageEditState;
using rip::XmlEdit;

// Drives the register-mark group with clicks and typed values and checks both directions: input
// must reach the XmlEdit of each selected job, and the lead job's values and the editor state must
// come back in the widgets. Each test gets its own panel from SetUp, tied to the fixture's state
// and tab. A test sets the target, calls forceDisp, and then reads widgets or takes the reports
// gathered in the tab. Taking them empties the list, so each check sees only what happened since
// the last one.
class RegisterMarkPanelTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        rip::PanelingPanelClasses::registerClasses();
        // Start in a mode where the group is usable; tests that need it off change the state
        // themselves.
        state.i_iJobState = ImageEditState::JOB_MULTIPLE;
        state.i_iEditMode = ImageEditState::EDIT_NORMAL;
        QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::IMG_REGISTER_MARK), &tab, state);
        panel = dynamic_cast<rip::ImgRegisterMarkPanel*>(made);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the panel
        // without checking it again.
        ASSERT_NE(panel, nullptr);
        show(panel);
        using Limits = rip::LimitLiteral;
        panel->forceSetSizeLimit(Limits::MIN_REGISTER_MARK_SIZE, Limits::MAX_REGISTER_MARK_SIZE);
        panel->forceSetLineWidthLimit(Limits::MIN_REGISTER_MARK_WIDTH, Limits::MAX_REGISTER_MARK_WIDTH);
    }

    // The lambda runs after this function has returned, hence the captures by value.
    static Job marked(int shape, double size = 4.0)
    {
        return {.more = [shape, size](XmlEdit& edit) {
            edit.setRegisterMarkShape(shape);
            edit.setRegisterMarkSize(size);
            edit.setRegisterMarkLineWidth(0.3);
        }};
    }

    static QList<int> shapes(const QList<std::shared_ptr<rip::EditJobStructure>>& jobs)
    {
        // A job without a shape shows up as -1, so it cannot pass for shape 0.
        QList<int> out;
        for (const auto& job : jobs)
            out.append(job->getEditParam()->getRegisterMarkShape().value_or(-1));
        return out;
    }

    // Gives the one visible illustration, -1 for none and 99 for several: with 0 and 1 both
    // visible, shown goes from -1 to 0 to 99. isVisible is true only while the parents are shown
    // too, so this relies on the show call in SetUp.
    int visibleIllustration() const
    {
        int shown = -1;
        for (int shape = 0; shape < 3; ++shape)
            if (panel->getIllustration(shape)->isVisible())
                shown = shown == -1 ? shape : 99;
        return shown;
    }

    rip::ImgRegisterMarkPanel* panel = nullptr;
};

// Every selected job that differs is written, with one report; choosing what all have already
// reports nothing.
TEST_F(RegisterMarkPanelTest, ShapeAndSizeGoToEverySelectedJob)
{
    // The jobs disagree on purpose: the group has to show shape 0 and size 4.00 from the first,
    // not the third job's 10. With shape 0 the size cannot be edited.
    const auto selected = jobs({marked(0), marked(1), marked(0, 10.0)});
    panel->forceSetTarget(selected);
    panel->forceDisp();
    EXPECT_TRUE(panel->getShapeButton(0)->isChecked());
    EXPECT_FALSE(panel->getSizeSpinner()->isEnabled());
    EXPECT_EQ(shown(panel->getSizeSpinner()), L("4.00"));

    click(panel->getShapeButton(1));
    EXPECT_EQ(shapes(selected), (QList<int>{1, 1, 1}));
    // Two of the three jobs changed, yet the tab hears of it once.
    EXPECT_EQ(tab.take(), QStringList{L("registerMark")});
    EXPECT_TRUE(panel->getSizeSpinner()->isEnabled());
    EXPECT_EQ(visibleIllustration(), 1);

    type(panel->getSizeSpinner(), L("10"));
    for (const auto& job : selected)
        EXPECT_DOUBLE_EQ(job->getEditParam()->getRegisterMarkSize().value_or(0.0), 10.0);
    EXPECT_EQ(tab.take(), QStringList{L("registerMark")});
    type(panel->getWidthSpinner(), L("0.5"));
    for (const auto& job : selected)
        EXPECT_DOUBLE_EQ(job->getEditParam()->getRegisterMarkLineWidth().value_or(0.0), 0.5);
    EXPECT_EQ(tab.take(), QStringList{L("registerMark")});

    // The shape all jobs have already.
    click(panel->getShapeButton(0));
    // The click before this one took the jobs from shape 1 back to 0; its report is thrown away so
    // that only the repeated click is judged.
    tab.take();
    click(panel->getShapeButton(0));
    EXPECT_EQ(tab.take(), QStringList());
}

TEST_F(RegisterMarkPanelTest, TheGroupIsOffInPanelingAndPageEditing)
{
    const auto selected = jobs({marked(2, 12.0)});
    panel->forceSetTarget(selected);
    struct Case
    {
        int jobState, mode;
        bool on;
        int illustration;
    };
    // Paneling and page editing each turn the group off, and the illustration then falls back to 0
    // although the job keeps shape 2. Duplicating leaves it on.
    for (const Case& c : {Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_NORMAL, true, 2},
                          Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_PANEL, false, 0},
                          Case{ImageEditState::JOB_PAGES, ImageEditState::EDIT_NORMAL, false, 0},
                          Case{ImageEditState::JOB_MULTIPLE, ImageEditState::EDIT_DUPLICATE, true, 2}}) {
        // The target is not set again: the panel must pick up the changed state on the next
        // forceDisp.
        state.i_iJobState = c.jobState;
        state.i_iEditMode = c.mode;
        panel->forceDisp();
        EXPECT_EQ(panel->getShapeButton(1)->isEnabled(), c.on) << c.jobState << "/" << c.mode;
        EXPECT_EQ(panel->getSizeSpinner()->isEnabled(), c.on) << c.jobState << "/" << c.mode;
        EXPECT_EQ(visibleIllustration(), c.illustration) << c.jobState << "/" << c.mode;
        // The size stays readable even while the group is off.
        EXPECT_EQ(shown(panel->getSizeSpinner()), L("12.00"));
    }
    // A shape the group does not know, and no job: no choice shown.
    selected.first()->getEditParam()->setRegisterMarkShape(5);
    // The group is on in this mode, so the unchecked buttons and illustration 0 come from the
    // unknown shape 5, not from the mode.
    state.i_iJobState = ImageEditState::JOB_SINGLE;
    state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    panel->forceDisp();
    EXPECT_EQ(visibleIllustration(), 0);
    for (int shape = 0; shape < 3; ++shape)
        EXPECT_FALSE(panel->getShapeButton(shape)->isChecked());
    panel->forceSetTarget({});
    panel->forceDisp();
    for (int shape = 0; shape < 3; ++shape)
        EXPECT_FALSE(panel->getShapeButton(shape)->isChecked());
    // Without a job the spinner must be blank; the earlier 12.00 or a zero would look like a real
    // value.
    EXPECT_EQ(shown(panel->getSizeSpinner()), QString());
    EXPECT_FALSE(panel->getShapeButton(0)->isEnabled());
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

} // namespace
