// The layout tab's automatic white and discharge groups, shown offscreen and clicked, and the
// ink check that takes discharge away.

#include "../panel/PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecord.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/image/IfCompositeDischargeMediator.h"
#include "rip/editor/image/IfCompositeWhiteMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/composite/CompositeDischargePanel.h"
#include "rip/editor/image/composite/CompositeWhitePanel.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"

#include <optional>

namespace {

using paneltest::L;
using rip::ImageEditState;
using rip::XmlEdit;

// Device profiles by name, each of an ink type (none: a profile without the column).
class InkProfiles final : public rip::AbDeviceProfileControler
{
public:
    // Codes are given in list order from 1, and the same code serves as map key and as the
    // profile's own code: {"t15", 15} becomes profile 1, {"t16", 16} profile 2.
    explicit InkProfiles(const QList<std::pair<const char*, std::optional<qint32>>>& inks)
    {
        QMap<qint32, std::shared_ptr<rip::DeviceProfile>> profiles;
        qint32 code = 1;
        for (const auto& [name, ink] : inks) {
            auto profile = std::make_shared<rip::DeviceProfile>();
            profile->setCode(code);
            // A one-row record set serves to build the profile's record: the row is added first,
            // then its columns are set, then getRecord() hands it over.
            rip::DbRecords rows;
            rows.addRecord();
            rows.set(L(rip::DbRecord::DEVICE_PROFILE_NAME), L(name));
            // Without an ink the column is left out and not set to 0, so a missing ink type stays
            // distinct from a real value.
            if (ink)
                rows.set(L(rip::DbRecord::INK_TYPE_CODE), *ink);
            profile->setRecord(rows.getRecord());
            profiles.insert(code++, profile);
        }
        setDeviceProfiles(profiles);
    }
};

TEST(CompositeDischargeCheckTest, InkTypesWithoutDischarge)
{
    // 15 and 21 are the direct neighbours of 16 and 20, so a check that reaches one value too far
    // on either outer side fails here. The values 17 to 19 are not covered.
    const InkProfiles profiles({{"t15", 15}, {"t16", 16}, {"t20", 20}, {"t21", 21}, {"none", std::nullopt}});
    struct Case
    {
        const char* profile;
        bool noDischarge;
    };
    // "none" finds a profile that has no ink type, while "missing" finds no profile at all; both
    // must leave discharge available.
    for (const Case& c : {Case{"t16", true}, Case{"t20", true}, Case{"t15", false}, Case{"t21", false},
                          Case{"none", false}, Case{"missing", false}})
        EXPECT_EQ(rip::CompositeDischargePanel::isNoDischargeProfile(&profiles, L(c.profile)), c.noDischarge) << c.profile;
    // The same name gives true with the controller above, so this false comes from the null
    // controller alone.
    EXPECT_FALSE(rip::CompositeDischargePanel::isNoDischargeProfile(nullptr, L("t16")));
}

// One list takes the reports of both groups, so a click in one group that reports as the other
// shows up in the comparison.
class RecordingCompositeTab final : public QObject,
                                    public rip::IfCompositeWhiteMediator,
                                    public rip::IfCompositeDischargeMediator
{
public:
    void reportChangeAutoWhite() override { reports.append(L("white")); }
    void reportChangeAutoDischarge() override { reports.append(L("discharge")); }

    // Hands out the reports and empties the list, so that each check sees only what was reported
    // since the previous take().
    QStringList take()
    {
        QStringList out = reports;
        reports.clear();
        return out;
    }
    QStringList reports;
};

class CompositePanelTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Registration has to come before white() asks the factory for a panel by its name.
        rip::PanelingPanelClasses::registerClasses();
        state.i_iJobState = ImageEditState::JOB_SINGLE;
        state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    }

    // The cast checks that the factory made the expected class. An ASSERT cannot be used in a
    // function that returns a value, so a failure is recorded here and null returned; the calling
    // test then stops at its own ASSERT_NE.
    rip::CompositeWhitePanel* white()
    {
        QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::COMPOSITE_WHITE), &compositeTab, state);
        auto* panel = dynamic_cast<rip::CompositeWhitePanel*>(made);
        EXPECT_NE(panel, nullptr);
        return panel == nullptr ? nullptr : show(panel);
    }

    // Asks the buttons for the values 0 to count - 1, so count must not exceed the number of
    // buttons the getter knows.
    static bool anyChecked(const std::function<cmn::StoppableRadioButton*(int)>& button, int count)
    {
        for (int value = 0; value < count; ++value)
            if (button(value)->isChecked())
                return true;
        return false;
    }

    RecordingCompositeTab compositeTab;
};

// A stored 3 shows no choice; the composition reports, the order is stored without a report.
TEST_F(CompositePanelTest, WhiteStoresTheCompositionAndTheOrder)
{
    auto* panel = white();
    ASSERT_NE(panel, nullptr);
    // The composition buttons stand for 0 to 2, so 3 matches none of them, while order 0 has a
    // button. The two groups are thereby seen to be shown independently.
    const auto one = job({.more = [](XmlEdit& edit) {
        edit.setAutoWhiteComposition(3);
        edit.setAutoWhiteCompositionOrder(0);
    }});
    // A reference into the job's own parameters: what a click stores can be read here without
    // fetching them again.
    const XmlEdit& edit = *one->getEditParam();
    panel->forceSetTarget(one);
    panel->forceDisp();
    EXPECT_FALSE(anyChecked([panel](int v) { return panel->getCompositionButton(v); }, 3));
    EXPECT_TRUE(panel->getOrderButton(0)->isChecked());

    // The order goes first, while no composition is chosen: it is stored as 1 although the
    // composition still holds 3.
    click(panel->getOrderButton(1));
    EXPECT_EQ(edit.getAutoWhiteCompositionOrder(), 1);
    EXPECT_EQ(compositeTab.take(), QStringList());
    click(panel->getCompositionButton(1));
    EXPECT_EQ(edit.getAutoWhiteComposition(), 1);
    EXPECT_EQ(compositeTab.take(), QStringList{L("white")});
    click(panel->getCompositionButton(2));
    EXPECT_EQ(edit.getAutoWhiteComposition(), 2);
    EXPECT_EQ(compositeTab.take(), QStringList{L("white")});
}

TEST_F(CompositePanelTest, WhiteIsOfferedForOneJobInItsModes)
{
    auto* panel = white();
    ASSERT_NE(panel, nullptr);
    const auto one = job({});
    panel->forceSetTarget(one);
    struct Case
    {
        int jobState, mode;
        bool enabled;
    };
    // The first six cases vary the mode with a single job; the last two keep the normal mode and
    // change only the job state, so either condition alone is enough to disable the group.
    for (const Case& c : {Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_NORMAL, true},
                          Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_DUPLICATE, true},
                          Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_COMPOSITE_WHITE, true},
                          Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_PANEL, false},
                          Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_PAGE_NEST, false},
                          Case{ImageEditState::JOB_SINGLE, ImageEditState::EDIT_DUPLEX_PRINT_RECTO, false},
                          Case{ImageEditState::JOB_MULTIPLE, ImageEditState::EDIT_NORMAL, false},
                          Case{ImageEditState::JOB_PAGES, ImageEditState::EDIT_NORMAL, false}}) {
        // The panel was given this state object when it was made, so changing it in place and
        // calling forceDisp() is enough; no new panel or target is needed.
        state.i_iJobState = c.jobState;
        state.i_iEditMode = c.mode;
        panel->forceDisp();
        // One button of each group stands for the whole group.
        EXPECT_EQ(panel->getCompositionButton(0)->isEnabled(), c.enabled) << c.jobState << "/" << c.mode;
        EXPECT_EQ(panel->getOrderButton(1)->isEnabled(), c.enabled) << c.jobState << "/" << c.mode;
    }
}

// Discharge follows the job's device profile: a profile of ink type 20 takes the choice away.
TEST_F(CompositePanelTest, DischargeFollowsTheDeviceProfile)
{
    InkProfiles profiles({{"Plain.icc", 15}, {"NoDischarge.icc", 20}});
    // Made directly and not through the factory, so that the test's own profiles can be passed in;
    // build() is therefore called here before the panel is shown.
    auto* panel = new rip::CompositeDischargePanel(&compositeTab, state, &profiles);
    panel->build();
    show(panel);
    const auto one = job({.more = [](XmlEdit& edit) { edit.setAutoDischargeComposition(0); }});
    // The name is set before the target is given and displayed, so the first display already goes
    // by ink type 15, which allows discharge.
    print->setDeviceProfileName(L("Plain.icc"));
    panel->forceSetTarget(print, one);
    panel->forceDisp();
    EXPECT_TRUE(panel->getCompositionButton(0)->isChecked());
    EXPECT_TRUE(panel->getCompositionButton(2)->isEnabled());
    click(panel->getCompositionButton(2));
    EXPECT_EQ(one->getEditParam()->getAutoDischargeComposition(), 2);
    EXPECT_EQ(compositeTab.take(), QStringList{L("discharge")});
    // The button is already checked, so a second click changes nothing and must not report again.
    click(panel->getCompositionButton(2));
    EXPECT_EQ(compositeTab.take(), QStringList());

    // The name changes inside the print object the panel already has. No forceDisp() comes
    // between, so the disabled button results from the profile check and the change notice alone.
    print->setDeviceProfileName(L("NoDischarge.icc"));
    EXPECT_TRUE(panel->forceCheckDischargeProfile(print));
    panel->forceDeviceProfileChanged();
    EXPECT_FALSE(panel->getCompositionButton(1)->isEnabled());

    // Plain.icc would allow discharge again, so the button that stays disabled shows that a job is
    // needed as well as a fitting profile.
    panel->forceSetTarget(print, nullptr);
    print->setDeviceProfileName(L("Plain.icc"));
    panel->forceDisp();
    EXPECT_FALSE(panel->getCompositionButton(1)->isEnabled());
}

TEST_F(CompositePanelTest, NoCaptionFallsBackToTheUndefinedText)
{
    const auto one = job({});
    for (const char* className : {rip::ImageEditPanelFactory::COMPOSITE_WHITE, rip::ImageEditPanelFactory::COMPOSITE_DISCHARGE}) {
        QWidget* panel = show(rip::ImageEditPanelFactory::create(L(className), &compositeTab, state));
        ASSERT_NE(panel, nullptr);
        // The factory returns a plain QWidget; the cast goes sideways to the interface that offers
        // forceDisp(), which a static_cast could not do.
        dynamic_cast<rip::IfImageEditColleague*>(panel)->forceDisp();
        EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList()) << className;
    }
}

} // namespace
