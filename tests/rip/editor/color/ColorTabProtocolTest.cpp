// The colour tab as mediator, built as the editor builds it on the demo profiles: the order in
// which it registers and tells its colleagues, the replacement sub-tab's seam (a recording
// stand-in registered under the sub-tab's class name), the discharge check and the reset of the
// jobs' replacement sets.

#include "rip/editor/color/adjust/AdjustPanelFixture.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/dir/DirClasses.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/AbColorEditListPanel.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/ColorClasses.h"
#include "rip/editor/color/IfColorEditColleague.h"
#include "rip/editor/color/IfColorPropEditColleague.h"
#include "rip/editor/color/IfColorReplaceSubTab.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlSpool.h"
#include "rip/editor/color/special/SpecialColorAdjustPanel.h"
#include "rip/editor/color/special/SpecialInkEmphasisPanel.h"
#include "rip/instance/ClassUtil.h"
#include "rip/ui/AbTabablePanel.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace adjustpanel;

namespace {

// Builds the colour tab on a pane of its own and checks which sub-tabs it holds and in which order
// it passes news on to them. A recording panel is registered in place of the replacement sub-tab
// and writes a word for each call into one log shared by the whole program, which the tests clear
// just before the step they look at. Jobs are made on the fixture's print document and one layout,
// and the tab is told of a change only after the print document has been altered. The registration
// must stand before a tab is built, because the sub-tab is created along with it.
const QString MODEL_DISCHARGE = QStringLiteral("030204");
const QString COTTON = QStringLiteral("FB1860D_Cotton_1200x1200_v3.icc");
const QString DISCHARGE = QStringLiteral("FB1860D_Discharge_DarkCotton_600x600_v3.icc");
constexpr int DISCHARGE_PRINTER = 5;

// One log for all panels, because the colour tab creates the recorder itself and a test has no
// chance to hand it a list. It outlives each test, so SetUp empties it.
QStringList& calls()
{
    static QStringList log;
    return log;
}

// Stands in for the replacement sub-tab: it records what the colour tab asks of it.
class RecordingReplacePanel final : public rip::AbTabablePanel,
                                    public rip::IfColorReplaceSubTab,
                                    public rip::IfColorEditColleague,
                                    public rip::IfDeviceProfileRelatedColleague,
                                    public rip::IfSpecialColorsetRelatedColleague,
                                    public rip::IfColorPropEditColleague {
public:
    RecordingReplacePanel(rip::AbClColorEditPanel* tab, const QString& name, QTabWidget* pane)
        : rip::AbTabablePanel(name, pane), tab(tab)
    {
    }
    void forceSetEditJob(const rip::EditJobLister::Job& j) override
    {
        job = j;
        calls() << QStringLiteral("editJob");
    }
    // The page number is part of the entry, so that a test sees which page arrived and not just
    // that one did.
    void forceSetSelectedPage(int page) override { calls() << QStringLiteral("page %1").arg(page); }
    void forceRenderingModeChanged() override { calls() << QStringLiteral("rendering"); }
    void forceDisp() override { calls() << QStringLiteral("disp"); }
    void forceSetTarget(const std::shared_ptr<rip::XmlEdit>&, const std::shared_ptr<rip::XmlPrint>&) override
    {
        calls() << QStringLiteral("target");
    }
    void forceDeviceProfileChanged() override { calls() << QStringLiteral("profile"); }
    void forceSpecialColorsetChanged() override
    {
        // Whether the special-colour sub-tab (told first, by name) has already fitted its tabs.
        rip::SpecialColorAdjustPanel* special = tab->getSpecialPanel();
        // An index below 0 means that the emphasis page is no longer among the special sub-tab's
        // pages. As this is asked during the call, the entry reveals whether that sub-tab was told
        // earlier. Without a special sub-tab the plain entry is written.
        const bool fitted = special != nullptr && special->getTabs()->indexOf(special->getEmphasisPanel()) < 0;
        calls() << (fitted ? QStringLiteral("special after p600") : QStringLiteral("special"));
    }
    void forcePropertyDispose() override { calls() << QStringLiteral("dispose"); }
    void forcePropertyUpdate() override { calls() << QStringLiteral("update"); }

    rip::AbClColorEditPanel* tab;
    rip::EditJobLister::Job job;

protected:
    void _createComponents() override {}
    void _layoutComponents() override {}
};

// The lists hold interface pointers, so each one is cast across to the widget behind it to get at
// its object name. Every colleague listed must therefore be a widget.
template <class T>
QStringList names(const QList<T*>& list)
{
    QStringList out;
    for (T* c : list)
        out << dynamic_cast<QWidget*>(c)->objectName();
    return out;
}

class ColorTabProtocolTest : public AdjustPanelFixture {
protected:
    void SetUp() override
    {
        AdjustPanelFixture::SetUp();
        rip::DirClasses::registerClasses();
        rip::JobDocumentClasses::registerClasses();
        // The first source finds the controler by printer number and the second one has none to
        // offer. The two checks answer false for a null controler.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [](qint32 n) -> rip::AbDeviceProfileControler* { return rip::ClProfileControlers::getInstance().getControler(n); },
            [](qint32) -> rip::AbDeviceProfileControler* { return nullptr; },
            [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return c && c->isProfileInstalled(code); },
            [](rip::AbDeviceProfileControler* c, const QString& name) { return c && c->isProfileInstalled(name); });
        calls().clear();
        layout = std::make_shared<rip::XmlLayout>();
        rip::ColorClasses::registerReplacePanel<RecordingReplacePanel>();
    }
    void TearDown() override
    {
        // The pane goes first, while the panel registration and the profile sources its contents
        // were built with are still in place.
        editorPane.reset();
        rip::ColorClasses::unregisterReplacePanel();
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        AdjustPanelFixture::TearDown();
    }

    // A job of the editor: its folder under the installation, its documents in memory.
    rip::EditJobLister::Job job(const QString& key, const QString& replaceSet = QString(""))
    {
        const QString dir = i_root + QStringLiteral("/Jobs/") + key;
        EXPECT_TRUE(QDir().mkpath(dir));
        auto folder = std::make_shared<rip::JobDir>(dir, 0);
        folder->createSpoolInfo()->setPages(1);
        folder->createEditParam()->setColorReplaceFile(replaceSet);
        // The job is entered in the layout before the structure over that layout is built. The key
        // names both the folder and the layout entry, so jobs of one test need different keys.
        layout->addJob(key, cmn::PtDouble(0.0, 0.0));
        return std::make_shared<rip::EditJobStructure>(*print, *layout, folder);
    }

    // Calling this again replaces the pane of the call before, which is destroyed by the
    // assignment. Without a controler of its own the tab gets the fixture's profiles. The mode is
    // passed through to the tab and has to suit the class chosen.
    template <class Tab = rip::ClJobsColorEditPanel>
    Tab* makeTab(bool replaceable, rip::AbDeviceProfileControler* withProfiles = nullptr, qint32 mode = 0)
    {
        editorPane = std::make_unique<QTabWidget>();
        rip::ColorTabStores stores;
        stores.profiles = withProfiles != nullptr ? withProfiles : profiles;
        stores.adjust = store;
        stores.replaceable = replaceable;
        auto* tab = new Tab(nullptr, L("pl___t201"), editorPane.get(), mode, stores);
        editorPane->resize(1100, 760);
        editorPane->show();
        return tab;
    }
    // Reads the pages the tab widget holds at this moment, from left to right, so a sub-tab that
    // exists but has been taken out does not appear.
    static QStringList subTabNames(rip::AbColorEditPanel* tab)
    {
        QStringList out;
        for (int i = 0; i < tab->getSubTabs()->count(); ++i)
            out << tab->getSubTabs()->widget(i)->objectName();
        return out;
    }
    // Null when the tab has no replacement sub-tab.
    static RecordingReplacePanel* replacement(rip::AbClColorEditPanel* tab)
    {
        return dynamic_cast<RecordingReplacePanel*>(tab->getReplacePanel());
    }

    std::shared_ptr<rip::XmlLayout> layout;
    std::unique_ptr<QTabWidget> editorPane;
};

TEST_F(ColorTabProtocolTest, ReplacementSubTabExistsOnlyOnAReplaceableModelWithARegisteredPanel)
{
    struct Case {
        bool replaceable;
        bool registered;
        QStringList tabs;
    };
    // The replacement sub-tab needs both conditions, while the special-colour one needs only a
    // replaceable model: the second case has pl___p600 without pl___r000, the first has neither in
    // spite of the registration.
    const Case cases[] = {
        {false, true, {L("pl___p101"), L("pl___p100")}},
        {true, false, {L("pl___p101"), L("pl___p100"), L("pl___p600")}},
        {true, true, {L("pl___p101"), L("pl___p100"), L("pl___r000"), L("pl___p600")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "replaceable " << c.replaceable << " registered " << c.registered);
        // Has to happen before the tab is built, since the sub-tabs are created then.
        if (!c.registered)
            rip::ColorClasses::unregisterReplacePanel();
        auto* tab = makeTab(c.replaceable);
        EXPECT_EQ(subTabNames(tab), c.tabs);
        EXPECT_EQ(tab->getReplacePanel() != nullptr, c.tabs.contains(L("pl___r000")));
        EXPECT_EQ(tab->getSpecialPanel() != nullptr, c.replaceable);
        // Restores the registration for the next case, which expects the sub-tab again, and for
        // TearDown, which removes it.
        rip::ColorClasses::registerReplacePanel<RecordingReplacePanel>();
    }
}

TEST_F(ColorTabProtocolTest, ColleaguesAreRegisteredAndToldInTheirOrder)
{
    auto* tab = makeTab(true);
    // The list panel comes last among the colleagues and is missing from the profile colleagues
    // checked next.
    EXPECT_EQ(names(tab->getColleagues()), (QStringList{L("pl___p101"), L("pl___p100"), L("pl___r000"), L("pl___p600"),
                                              tab->getListPanel()->objectName()}));
    EXPECT_EQ(names(tab->getProfileColleagues()), (QStringList{L("pl___p101"), L("pl___p100"), L("pl___r000"), L("pl___p600")}));
    ASSERT_EQ(replacement(tab)->tab, tab);

    print->setDeviceProfileName(V3);
    const auto first = job(L("0001"), L("Red"));
    const auto second = job(L("0002"), L("Blue"));
    // The first target selects the first job and tells the sub-tab before it returns: the
    // targets of every colleague first, then the job.
    tab->forceSetTarget({first, second}, print);
    EXPECT_EQ(tab->forceGetEditingJob(), first);
    EXPECT_EQ(replacement(tab)->job, first);
    // Only the first two entries are compared; what the tab tells the sub-tab after them is left
    // open here.
    EXPECT_EQ(calls().mid(0, 2), (QStringList{L("target"), L("editJob")}));

    // A removed replacement set leaves only the jobs that used it.
    tab->reportRemoveColorReplaceProperty(L("Red"));
    EXPECT_EQ(first->getEditParam()->getColorReplaceFile(), L(""));
    EXPECT_EQ(second->getEditParam()->getColorReplaceFile(), L("Blue"));

    calls().clear();
    tab->reportRenderingModeChanged();
    tab->forcePropertyUpdate();
    tab->forcePropertyDispose();
    tab->forceSpecialColorsetChanged();
    // The whole log is compared, so each of the four calls must reach the sub-tab exactly once and
    // bring no further call with it.
    EXPECT_EQ(calls(), (QStringList{L("rendering"), L("update"), L("dispose"), L("special")}));

    // A device-profile change tells the profile colleagues and clears every job's set.
    calls().clear();
    // The removal above emptied this job's set. It is named again because the check below would
    // otherwise hold for this job without the tab doing anything.
    first->getEditParam()->setColorReplaceFile(L("Red"));
    tab->forceDeviceProfileChanged();
    // One entry and no more: the sub-tab hears of the new profile but is neither given a new
    // target nor asked to display.
    EXPECT_EQ(calls(), QStringList{L("profile")});
    for (const auto& j : {first, second})
        EXPECT_EQ(j->getEditParam()->getColorReplaceFile(), L("")) << j->getSubDir().toStdString();
}

TEST_F(ColorTabProtocolTest, PageListTellsTheReplacementSubTabThePage)
{
    auto* tab = makeTab<rip::ClPagesColorEditPanel>(true, nullptr, 2);
    print->setDeviceProfileName(V3);
    tab->forceSetTarget({job(L("0001"))}, print);
    calls().clear();
    // The job has a single page, yet 3 is reported: the number is expected to arrive unchanged and
    // to be kept by the tab as well.
    tab->reportSelectedPageChanged(3);
    // An empty log yields an empty string here, so a missing call fails the comparison without an
    // access outside the list.
    EXPECT_EQ(calls().value(0), L("page 3"));
    EXPECT_EQ(tab->getSelectedPage(), 3);
}

TEST_F(ColorTabProtocolTest, DischargeProfileHidesTheAdjustingSubTabsAndANormalOneBringsThemBack)
{
    printer(DISCHARGE_PRINTER, MODEL_DISCHARGE);
    rip::AbDeviceProfileControler* fabric = rip::ClProfileControlers::getInstance().getControler(DISCHARGE_PRINTER);
    ASSERT_NE(fabric, nullptr);
    auto* tab = makeTab(true, fabric);
    print->setDeviceProfileName(DISCHARGE);
    tab->forceSetTarget({job(L("0001"))}, print);
    // Here the discharge profile is already named when the first target arrives, so the check must
    // work without any profile change being reported.
    EXPECT_EQ(subTabNames(tab), QStringList{L("pl___p101")});
    print->setDeviceProfileName(COTTON);
    tab->forceDeviceProfileChanged();
    // The sub-tabs return to their old places behind pl___p101. pl___p600 is not among them,
    // although the tab was built for a replaceable model.
    EXPECT_EQ(subTabNames(tab), (QStringList{L("pl___p101"), L("pl___p100"), L("pl___r000")}));
    // The titles come back with the tabs (the replacement stand-in has no text of its own).
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(tab->getSubTabs()->tabText(i).contains(L("Undefined"))) << i;
    // The same profile once more, this time reached by a reported change, so that hiding works a
    // second time and after the tabs have been brought back.
    print->setDeviceProfileName(DISCHARGE);
    tab->forceDeviceProfileChanged();
    EXPECT_EQ(subTabNames(tab), QStringList{L("pl___p101")});
}

// The special-colour sub-tab stands after the replacement one while a special ink set is
// chosen, and last without a replacement sub-tab.
TEST_F(ColorTabProtocolTest, SpecialSubTabFollowsTheChosenInkSet)
{
    // The second turn shows that the place of the special-colour sub-tab is not a fixed index: it
    // is the fourth page with the replacement sub-tab and the third without it.
    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "with replacement" : "without replacement");
        if (!registered)
            rip::ColorClasses::unregisterReplacePanel();
        auto* tab = makeTab(true);
        print->setDeviceProfileName(V3);
        print->setPrinter(PRINTER);
        print->setSpecialColorset(0);
        // Both turns enter their job in the same layout, hence a key of its own for each.
        tab->forceSetTarget({job(registered ? L("0001") : L("0002"))}, print);
        EXPECT_FALSE(subTabNames(tab).contains(L("pl___p600")));
        // Altering the print document does not reach the tab by itself; the call after it does.
        print->setSpecialColorset(2);
        tab->forceSpecialColorsetChanged();
        // Built up in the order of the pages, because the comparison covers positions as well as
        // names.
        QStringList expected{L("pl___p101"), L("pl___p100")};
        if (registered)
            expected << L("pl___r000");
        expected << L("pl___p600");
        EXPECT_EQ(subTabNames(tab), expected);
        tab->getSubTabs()->setCurrentWidget(tab->getSpecialPanel());
        tab->forceDisp();
        // The rows follow the new set at the next display.
        EXPECT_EQ(tab->getSpecialPanel()->getEmphasisPanel()->getShownInks(), (QList<qint32>{15, 136}));
        // Only clear inks: the special-colour sub-tab ("pl___p600") hears of it before the
        // replacement one ("pl___r000") and has dropped its emphasis tab by then.
        calls().clear();
        // Set 3 keeps the special-colour sub-tab but leaves nothing to emphasise, unlike set 2
        // with its ink 15.
        print->setSpecialColorset(3);
        tab->forceSpecialColorsetChanged();
        // Without the registration there is no recorder, and the log has nothing to compare.
        if (registered) {
            // The filter keeps every entry containing the word, so both spellings would show up. A
            // single entry with the longer one proves that the sub-tab was told once, and after
            // the emphasis page had gone.
            EXPECT_EQ(calls().filter(L("special")), QStringList{L("special after p600")});
        }
        // Going back to 0 must remove the sub-tab again, even though it was made the current page
        // before.
        print->setSpecialColorset(0);
        tab->forceSpecialColorsetChanged();
        EXPECT_FALSE(subTabNames(tab).contains(L("pl___p600")));
    }
}

} // namespace
