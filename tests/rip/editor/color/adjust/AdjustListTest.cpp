/*
 * Exercises the list of stored colour adjustment sets through its widgets: choosing a set by the
 * job's name, adding, overwriting, removing and updating. A test usually stores sets for a
 * profile, points the panel at a job with target(), and then clicks or edits the held set. Results
 * are checked in three places that must agree: the selected object, the name in the job and the
 * file in the store. An edit stays in the held object until add or update writes it, and a change
 * of profile or a dispose drops it.
 */
#include "AdjustPanelFixture.h"

#include "rip/editor/color/adjust/MultiLimitCurvePanel.h"
#include "rip/editor/color/adjust/AbColorCurvePanel.h"
#include "rip/properties/PropColorAdjustV3.h"
#include "support/TestSupport.h"

#include <QFile>

using namespace adjustpanel;

namespace {

class AdjustListTest : public AdjustPanelFixture {
protected:
    QString setPath(const QString& profile, const QString& name) const
    {
        return store->getPropertyPath(profile, name);
    }
    // Messages in the order they were shown; the tests look at the last one.
    QStringList advice() const { return shown(); }
};

TEST_F(AdjustListTest, JobSetNameSelectsIgnoringCaseOrFallsBackToNoSet)
{
    stored(V3, QStringLiteral("Banner"));
    struct Case {
        QString profile;
        QString jobName;
        QString selected;
        QString jobNameAfter;
    };
    // A match also corrects the spelling in the job: "bANNER" selects the set and becomes
    // "Banner". An unknown or empty name, or a profile that is not installed, selects "Standard",
    // which stands for no set, and leaves the job's name empty.
    const Case cases[] = {
        {V3, QStringLiteral("bANNER"), QStringLiteral("Banner"), QStringLiteral("Banner")},
        {V3, QStringLiteral("Unknown"), QStringLiteral("Standard"), QStringLiteral("")},
        {V3, QStringLiteral(""), QStringLiteral("Standard"), QStringLiteral("")},
        {QStringLiteral("NotInstalled.icc"), QStringLiteral("Banner"), QStringLiteral("Standard"), QStringLiteral("")},
    };
    // The cases run on the same panel without a reset, so the second one also proves that the set
    // selected by the first is let go.
    for (const Case& c : cases) {
        target(c.profile, c.jobName);
        EXPECT_EQ(selectedName(), c.selected) << c.jobName.toStdString();
        EXPECT_EQ(edit->getColorAdjustFile(), c.jobNameAfter) << c.jobName.toStdString();
        // QString compares a null string equal to an empty one, so the comparison above would
        // accept either. This line requires the name to be empty but not null.
        EXPECT_FALSE(edit->getColorAdjustFile().isNull());
        EXPECT_EQ(list()->getSelected() != nullptr, c.selected == u"Banner");
        const bool installed = c.profile == V3;
        // Without an installed profile there is nothing to store a set for, so add and the list
        // are disabled. Remove depends on the held set alone.
        EXPECT_EQ(listButton(rip::AbColorAdjustListPanel::BTN_ADD)->isEnabled(), installed);
        EXPECT_EQ(in(list(), rip::AbColorAdjustListPanel::LST_ADJ)->isEnabled(), installed);
        EXPECT_EQ(listButton(rip::AbColorAdjustListPanel::BTN_DEL)->isEnabled(), list()->getSelected() != nullptr);
    }
}

TEST_F(AdjustListTest, AddRefusesBadAndReservedNamesBeforeLookingForFiles)
{
    target(V3);
    struct Case {
        QString name;
        QString advice;
    };
    // "sTANDARD" shows that the reserved name is refused whatever its case.
    const Case cases[] = {
        {QStringLiteral("sTANDARD"), msg("EJ0_PRP003_CANT_USE")},
        {QStringLiteral(""), msg("EJ0_PRP000_NO_NAME")},
    };
    for (const Case& c : cases) {
        i_presenter->clear();
        typeName(c.name);
        click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
        ASSERT_FALSE(advice().isEmpty()) << c.name.toStdString();
        EXPECT_EQ(advice().last(), c.advice);
        // No overwrite question means that the name was refused before an existing file was
        // considered.
        EXPECT_TRUE(i_presenter->questions().isEmpty());
    }
    // A name with a separator never reaches the store's file look-up (which would restore a
    // backup at the path made from it).
    const QString outside = i_root + QStringLiteral("/x.properties");
    // The planted backup is the detector: if the typed name led the store to this path, the file
    // without ".bak" would appear there.
    write(outside + QStringLiteral(".bak"), "ProfileName=" + V3.toLatin1() + "\n");
    typeName(QStringLiteral("../../../../x"));
    click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
    EXPECT_FALSE(exists(outside));
    EXPECT_EQ(list()->getSelected(), nullptr);
}

TEST_F(AdjustListTest, FullStoreGivesTheAdvice)
{
    for (int i = 0; i < 300; ++i)
        write(store->getPropertyPath(V3, QStringLiteral("S%1").arg(i)), "x=1\n");
    // The files were written behind the store's back, so it has to list them again before it can
    // count them. With 300 sets present, one more is refused.
    store->listupProperties();
    target(V3);
    typeName(QStringLiteral("More"));
    click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
    ASSERT_FALSE(advice().isEmpty());
    EXPECT_EQ(advice().last(), msg("AJ0_PRP005_MAX_OVER"));
}

TEST_F(AdjustListTest, AddCopiesTheValuesShownAndSelectsTheNewSet)
{
    stored(V3, QStringLiteral("Banner"));
    target(V3, QStringLiteral("Banner"));
    auto banner = std::dynamic_pointer_cast<rip::AbPropColorAdjust>(list()->getSelected());
    ASSERT_TRUE(banner);
    // Changed in memory only and never saved to Banner. Finding 25 in the new file proves that add
    // copies the held values and not those of Banner's file.
    banner->setImgContrast(25);
    typeName(QStringLiteral("Copy"));
    click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
    EXPECT_EQ(selectedName(), QStringLiteral("Copy"));
    EXPECT_EQ(edit->getColorAdjustFile(), QStringLiteral("Copy"));
    EXPECT_EQ(table(setPath(V3, QStringLiteral("Copy"))).value(QStringLiteral("r_Contrast")), QStringLiteral("25"));
    EXPECT_TRUE(group()->getTarget());
}

TEST_F(AdjustListTest, OverwriteAskedThenReplacesAndSelects)
{
    stored(V3, QStringLiteral("Banner"));
    stored(V3, QStringLiteral("Other"));
    target(V3, QStringLiteral("Other"));
    std::dynamic_pointer_cast<rip::AbPropColorAdjust>(list()->getSelected())->setImgContrast(-20);
    const QByteArray before = read(setPath(V3, QStringLiteral("Banner")));
    // Lower case on purpose: the name has to be recognised as the existing "Banner", and the
    // question names the stored spelling.
    typeName(QStringLiteral("banner"));
    // Answer 1 declines and leaves the file and the selection alone; answer 0 further down
    // accepts. The typed name stays in the field, so the second click repeats the same request.
    i_presenter->addAnswers({1});
    click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(asked().first(), rip::MsgIssue::concat(msg("IJ1_FLE004_EXIST", QStringLiteral("Banner")), msg("CJ0_FLE005_OVERWRITE")));
    EXPECT_EQ(read(setPath(V3, QStringLiteral("Banner"))), before);
    EXPECT_EQ(selectedName(), QStringLiteral("Other"));
    i_presenter->addAnswers({0});
    click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
    // The overwritten file gets the values of the held set "Other", here its unsaved contrast of
    // -20. It keeps the spelling "Banner", which then goes into the job too.
    EXPECT_EQ(table(setPath(V3, QStringLiteral("Banner"))).value(QStringLiteral("r_Contrast")), QStringLiteral("-20"));
    EXPECT_FALSE(exists(setPath(V3, QStringLiteral("banner"))));
    EXPECT_EQ(selectedName(), QStringLiteral("Banner"));
    EXPECT_EQ(edit->getColorAdjustFile(), QStringLiteral("Banner"));
}

TEST_F(AdjustListTest, RemoveLeavesNoSetAndDisablesUpdate)
{
    stored(V3, QStringLiteral("Banner"));
    target(V3, QStringLiteral("Banner"));
    auto* update = in<QPushButton>(group(), rip::AbColorAdjustGroup::BTN_UPDT);
    EXPECT_TRUE(update->isEnabled());
    click(listButton(rip::AbColorAdjustListPanel::BTN_DEL));
    // Removing happens at once, without asking, unlike overwriting.
    EXPECT_TRUE(i_presenter->questions().isEmpty());
    EXPECT_EQ(selectedName(), QStringLiteral("Standard"));
    EXPECT_EQ(edit->getColorAdjustFile(), QStringLiteral(""));
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(listButton(rip::AbColorAdjustListPanel::BTN_DEL)->isEnabled());
    EXPECT_FALSE(exists(setPath(V3, QStringLiteral("Banner"))));
}

TEST_F(AdjustListTest, EditsSurviveAReDisplayAndAreDroppedWithoutUpdate)
{
    stored(V3, QStringLiteral("Banner"));
    const QByteArray file = read(setPath(V3, QStringLiteral("Banner")));
    target(V3, QStringLiteral("Banner"));
    auto set = std::dynamic_pointer_cast<rip::AbPropColorAdjust>(list()->getSelected());
    set->setIllContrast(30);
    // Leaving the tab and coming back, or another job naming the same set.
    target(V3, QStringLiteral("BANNER"));
    // The same object, not an equal copy: a name that differs only in case must not reload the
    // set, or the 30 would be lost.
    EXPECT_EQ(list()->getSelected(), set);
    EXPECT_EQ(std::dynamic_pointer_cast<rip::AbPropColorAdjust>(list()->getSelected())->getIllContrast(), 30);
    // Disposing neither saves nor keeps the edit. The file has the same bytes, and the set fetched
    // again from the store reads 0.
    sub->forcePropertyDispose();
    EXPECT_EQ(read(setPath(V3, QStringLiteral("Banner"))), file);
    auto again = store->getProperty(profiles->getProfileInfo(V3), QStringLiteral("Banner"));
    EXPECT_EQ(std::dynamic_pointer_cast<rip::AbPropColorAdjust>(again)->getIllContrast(), 0);
}

TEST_F(AdjustListTest, UpdateSavesTheHeldSet)
{
    stored(V3, QStringLiteral("Banner"));
    target(V3, QStringLiteral("Banner"));
    std::dynamic_pointer_cast<rip::AbPropColorAdjust>(list()->getSelected())->setIllContrast(15);
    click(in<QPushButton>(group(), rip::AbColorAdjustGroup::BTN_UPDT));
    EXPECT_EQ(table(setPath(V3, QStringLiteral("Banner"))).value(QStringLiteral("v_Contrast")), QStringLiteral("15"));
}

TEST_F(AdjustListTest, ProfileChangeForgetsTheSetAndClearsTheJobsName)
{
    stored(V3, QStringLiteral("Banner"));
    target(V3, QStringLiteral("Banner"));
    std::dynamic_pointer_cast<rip::AbPropColorAdjust>(list()->getSelected())->setIllContrast(40);
    // The new profile is on the print document before the panel is notified, as the panel takes
    // the profile from there.
    print->setDeviceProfileName(V2);
    sub->forceDeviceProfileChanged();
    EXPECT_EQ(edit->getColorAdjustFile(), QStringLiteral(""));
    EXPECT_EQ(list()->getSelected(), nullptr);
    // The dropped edit must not linger in the store either: Banner fetched again has contrast 0
    // and not 40.
    auto again = store->getProperty(profiles->getProfileInfo(V3), QStringLiteral("Banner"));
    EXPECT_EQ(std::dynamic_pointer_cast<rip::AbPropColorAdjust>(again)->getIllContrast(), 0);
}

TEST_F(AdjustListTest, CurveTabFollowsTheProfilesSupport)
{
    const auto curveTabs = [this] {
        QStringList names;
        auto* inner = in<QTabWidget>(group(), "tp______c");
        for (int i = 0; i < inner->count(); ++i)
            names << inner->widget(i)->objectName();
        return names;
    };
    target(V2);
    // Both the tabs and their order follow the profile. The second half of the test swaps them by
    // the change notification alone, without targeting the job again.
    EXPECT_EQ(curveTabs(), (QStringList{QStringLiteral("pl___p113s"), QStringLiteral("pl___p112")}));
    print->setDeviceProfileName(V3);
    sub->forceDeviceProfileChanged();
    EXPECT_EQ(curveTabs(), (QStringList{QStringLiteral("pl___p113m"), QStringLiteral("pl___p117")}));
}

} // namespace

namespace {

TEST_F(AdjustListTest, TheSameNameOnAnotherProfileIsAnotherSet)
{
    stored(V2, QStringLiteral("Demo"));
    stored(V3, QStringLiteral("Demo"));
    target(V3, QStringLiteral("Demo"));
    // Holding the shared pointer keeps the first set alive, so the second one cannot get the same
    // address and the comparison below means something.
    const auto v3 = list()->getSelected();
    target(V2, QStringLiteral("Demo"));
    ASSERT_TRUE(list()->getSelected());
    EXPECT_NE(list()->getSelected(), v3);
    EXPECT_EQ(list()->getSelected()->getOutputMax(), 255);
}

} // namespace
