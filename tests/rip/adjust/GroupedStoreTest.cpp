// The stores that file their sets by device profile, special inkset or both, and the move of
// the sets an older version kept in the store folder itself.

#include "AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/literal/LiteralText.h"
#include "rip/unit/UnitUtil.h"
#include "rip/properties/PropColorAdjustV1_2.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/PropSpecialColorAdjust.h"

#include <thread>

using namespace rip;
using adjusttest::AdjustFixture;
using adjusttest::RS_SEP;
using adjusttest::RS_V2;
using adjusttest::RS_V3;
using adjusttest::RT_V3;

namespace {

// A complete 2.00 colour set for the profile with code 1011, whose name is RS_V2. Tests place it
// in a profile's folder, or in the store folder itself as an older version did, and then make the
// controller, which lists and moves the files. Some tests need a set that differs and replace "=5"
// by another digit; a second "=5" in this text would be changed along with it.
const QByteArray V2_SET = "#Color adjust setting (~v2)\nProfileCode=1011\nProfileName=" + RS_V2.toLatin1() +
                          "\ng_TotalDensity=5\n_VERSION=2.00\n";

// Works on two stores: the colour sets of printer 1, grouped by profile, and the replacement sets
// of printer 3, grouped by profile and inkset. The path helpers take everything below the store
// folder, group folder and ending included, so a test can also put files where the store should
// not accept them.
class GroupedStoreTest : public AdjustFixture {
protected:
    // Asks anew at each call, so after disposeStores() it gives a new controller, while a pointer
    // taken earlier must not be used any more.
    ClColorAdjustControler* colour() { return ClColorAdjustControlers::getInstance().getControler(1); }
    QString colourFile(const QString& rest) const { return store("Color") + u'/' + rest; }
    QString replaceFile(const QString& rest) const { return store("Replace", adjusttest::MODEL_RT) + u'/' + rest; }
};

} // namespace

TEST_F(GroupedStoreTest, GroupsOfProfilesThatAreNotInstalledAreSkipped)
{
    ASSERT_TRUE(write(colourFile(RS_V2 + "/Bright.properties"), V2_SET));
    // A set with a backup copy alone is listed like the others, as "Lost" below.
    ASSERT_TRUE(write(colourFile(RS_V2 + "/Lost.properties.bak"), V2_SET));
    ASSERT_TRUE(write(colourFile("Gone.icc/Old.properties"), V2_SET));
    // The group folder is the profile name, an underscore and the inkset code in four digits: code
    // 3 gives "_0003".
    ASSERT_TRUE(write(replaceFile(RT_V3 + "_0003/Red.properties"), "_VERSION=2.00\n"));
    ASSERT_TRUE(write(replaceFile("Gone.icc_0003/Blue.properties"), "_VERSION=2.00\n"));
    ASSERT_TRUE(write(replaceFile("NoInkset/Green.properties"), "_VERSION=2.00\n"));

    // The files have to be there before this call, because the store lists its folder when it is
    // made.
    ClColorAdjustControler* c = colour();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getPropertyIterator(RS_V2), (QStringList{"Bright", "Lost"}));
    EXPECT_TRUE(c->getPropertyIterator("Gone.icc").isEmpty());
    EXPECT_TRUE(c->getPropertyIterator().isEmpty()) << "the store's own table is for sets of an older version";
    EXPECT_TRUE(exists(colourFile("Gone.icc/Old.properties"))) << "the files of a skipped group stay";

    ColorReplaceControler* r = ColorReplaceControlers::getInstance().getControler(3);
    ASSERT_TRUE(r);
    const SpecialInksetItem clear(3, "Clear");
    EXPECT_EQ(r->getPropertyIterator(RT_V3, &clear), QStringList{"Red"});
    EXPECT_TRUE(r->getPropertyIterator("Gone.icc", &clear).isEmpty());
    EXPECT_EQ(r->getPropertyPath(RT_V3, 3, "Red"), replaceFile(RT_V3 + "_0003/Red.properties"));

    // Once the profile is gone its group is not listed any more.
    ASSERT_TRUE(QFile::remove(i_root + "/Profile/Device/" + RT_V3));
    // The removed profile is noticed at a new listing, so the test asks for one.
    ASSERT_TRUE(r->listupProperties());
    EXPECT_TRUE(r->getPropertyIterator(RT_V3, &clear).isEmpty());
}

TEST_F(GroupedStoreTest, SetsAreMadeFoundAndRemovedInTheirGroup)
{
    ClColorAdjustControler* c = colour();
    ASSERT_TRUE(c);
    const std::shared_ptr<DeviceProfile> v2 = colourProfile(1011);
    ASSERT_TRUE(v2);
    // Looking a set up gives null and does not make the group; newProperty() below makes it.
    EXPECT_FALSE(c->getProperty(v2, "Bright")) << "no group of the profile yet";

    const std::shared_ptr<AbPropCurve> made = c->newProperty("Bright", v2);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->isComplete());
    EXPECT_EQ(made->getPath(), colourFile(RS_V2 + "/Bright.properties"));
    EXPECT_EQ(made->getDir(), colourFile(RS_V2));
    ASSERT_TRUE(made->saveProperty());
    // The name is found whatever its case, and the answer is the object already in memory, not a
    // second one.
    EXPECT_EQ(c->getProperty(v2, "bright"), made);
    EXPECT_TRUE(c->isExistProperty(RS_V2, "Bright"));
    EXPECT_EQ(c->getPropertyPath(RS_V2, "Bright"), made->getPath());
    // Made but not saved: "Dark" has no file of its own, yet removing it below still succeeds.
    c->newProperty("Dark", v2);

    // A name with a path in it is refused, both here and for a new set; "../Bright" would lead out
    // of the group's folder into the store folder.
    EXPECT_FALSE(c->getProperty(v2, "../Bright"));
    EXPECT_FALSE(c->newProperty("a/b", v2));

    // Forgetting by name reaches every group; the next request loads the file.
    c->disposeProperty("Bright");
    const std::shared_ptr<AbPropCurve> loaded = c->getProperty(v2, "Bright");
    ASSERT_TRUE(loaded);
    // The test still holds the first object, so its address cannot be used again and different
    // pointers do mean a second load. Only the contents are equal.
    EXPECT_NE(loaded, made);
    EXPECT_TRUE(loaded->isComplete());
    EXPECT_TRUE(loaded->equals(made.get()));

    // Removing the last set of a group takes the group and its folder away.
    EXPECT_TRUE(c->removeProperty(RS_V2, "Dark"));
    EXPECT_TRUE(c->removeProperty(RS_V2, "Bright"));
    EXPECT_FALSE(exists(colourFile(RS_V2 + "/Bright.properties")));
    // The backup must go as well: a copy left behind would bring the set back at the next listing,
    // as "Lost" shows in the first test.
    EXPECT_FALSE(exists(colourFile(RS_V2 + "/Bright.properties.bak")));
    EXPECT_TRUE(c->getPropertyIterator(RS_V2).isEmpty());
    EXPECT_FALSE(c->getProperty(v2, "Bright"));
    EXPECT_FALSE(exists(colourFile(RS_V2)));
}

TEST_F(GroupedStoreTest, SetsOfAllGroupsCountTogether)
{
    for (int i = 0; i < 150; ++i) {
        ASSERT_TRUE(write(colourFile(RS_V2 + QStringLiteral("/A%1.properties").arg(i)), V2_SET));
        // These files name the other profile in their text. They still belong to the group of the
        // folder they lie in.
        ASSERT_TRUE(write(colourFile(RS_V3 + QStringLiteral("/B%1.properties").arg(i)), V2_SET));
    }
    ClColorAdjustControler* c = colour();
    ASSERT_TRUE(c);
    // 150 sets in each of two groups make 300, which is too many; with 299 there is room again.
    // Neither group reaches that number alone, so the count must run over all groups.
    EXPECT_FALSE(c->checkPropertyCount());
    EXPECT_TRUE(c->removeProperty(RS_V3, "B0"));
    EXPECT_TRUE(c->checkPropertyCount());
}

TEST_F(GroupedStoreTest, SpecialColourSetsLieInTheirInksetsFolder)
{
    SpecialColorAdjustControler* s = SpecialColorAdjustControlers::getInstance().getControler(3);
    ASSERT_TRUE(s);
    const QList<std::shared_ptr<cmn::NameItem>> inks{std::make_shared<cmn::NameItem>(136, "Clear"),
                                                      std::make_shared<cmn::NameItem>(137, "Clear 2")};
    const SpecialInksetItem inkset(12, "Twelve", inks);
    const std::shared_ptr<PropSpecialColorAdjust> set = s->newProperty(&inkset, "Gloss");
    const QString folder = store("SpecialColor", adjusttest::MODEL_RT);
    EXPECT_EQ(set->getPath(), folder + "/0012/Gloss.properties");
    EXPECT_EQ(set->getDir(), folder + "/0012");
    EXPECT_EQ(s->getPropertyPath(12, "Gloss"), set->getPath());
    // No inkset stands for code 0, so its sets belong in the folder "0000".
    EXPECT_EQ(s->getPropertyPath(nullptr, "Gloss"), folder + "/0000/Gloss.properties");
    // A new set is listed before it is saved.
    EXPECT_EQ(s->getPropertyIterator(&inkset), QStringList{"Gloss"});
    EXPECT_TRUE(s->getPropertyIterator(nullptr).isEmpty());
    ASSERT_TRUE(set->saveProperty());
    // Written behind the back of the running store, which has to be made again to list it.
    ASSERT_TRUE(write(folder + "/0003/Other.properties", "_VERSION=2.00\n"));

    adjusttest::disposeStores();
    // The old pointer went with the stores and is fetched again. The set itself is held by the
    // test and can still be compared below.
    s = SpecialColorAdjustControlers::getInstance().getControler(3);
    EXPECT_EQ(s->getPropertyIterator(&inkset), QStringList{"Gloss"});
    const SpecialInksetItem three(3, "Three");
    EXPECT_EQ(s->getPropertyIterator(&three), QStringList{"Other"}) << "every sub-folder is a group";
    const std::shared_ptr<PropSpecialColorAdjust> loaded = s->getProperty(&inkset, "Gloss");
    ASSERT_TRUE(loaded);
    // Compares the whole tables of keys, so each value has to survive saving and loading.
    EXPECT_EQ(loaded->getProperty(), set->getProperty());
    EXPECT_EQ(s->getProperty(&inkset, "gloss"), loaded);
    // Without an inkset the search stays in group 0 and does not go through the others.
    EXPECT_FALSE(s->getProperty(nullptr, "Gloss"));
    EXPECT_TRUE(s->removeProperty(&inkset, "Gloss"));
    EXPECT_FALSE(exists(folder + "/0012"));
}

TEST_F(GroupedStoreTest, CallsByNameAloneAreBugs)
{
    ClColorAdjustControler* c = colour();
    ASSERT_TRUE(c);
    // The controller's own methods of these names also take a group and hide the inherited ones;
    // the base reference reaches the forms that take a name alone.
    AbAdjustControler& base = *c;
    EXPECT_TRUE(base.getPropertyPath("Bright").isNull());
    EXPECT_FALSE(base.isExistProperty("Bright"));
    EXPECT_FALSE(base.removeProperty("Bright"));
    // Each of the three calls reports one abnormal end and gives a null path or false. They do not
    // search the groups for the name.
    EXPECT_EQ(i_nAbnormalEnds, 3);
    base.disposeProperty("Bright");   // valid: forgets the name in every group
    EXPECT_EQ(i_nAbnormalEnds, 3);
}

// ------------------------------------------------------------------ sets of an older version

TEST_F(GroupedStoreTest, OldSetsMoveIntoTheirProfilesFolder)
{
    ASSERT_TRUE(write(colourFile("Bright.properties"), V2_SET));
    ASSERT_TRUE(write(colourFile("Bright.properties.bak"), V2_SET));
    ASSERT_TRUE(write(colourFile("Same.properties"), V2_SET));
    // The same bytes lie in both places, so this set can be settled without asking the operator.
    ASSERT_TRUE(write(colourFile(RS_V2 + "/Same.properties"), V2_SET));
    // Before 1.02 a set carried a copy of its profile's attributes and no "ProfileName": it is
    // found by its code and gets its name from the upgrade.
    ASSERT_TRUE(write(colourFile("Old.properties"), "ProfileCode=1011\nDeviceProfileName=" + RS_V2.toLatin1() +
                                                        "\nColorsetCode=1\nMediaName=Glossy\nUserComment=x\n_VERSION=1.01\n"));

    // Making the controller does the move and the upgrade; what follows looks at the result.
    ClColorAdjustControler* c = colour();
    ASSERT_TRUE(c);
    EXPECT_TRUE(asked().isEmpty()) << "nothing differs";
    EXPECT_EQ(c->getPropertyIterator(RS_V2), (QStringList{"Bright", "Old", "Same"}));
    for (const char* name : {"Bright", "Old", "Same"}) {
        EXPECT_FALSE(exists(colourFile(QString::fromLatin1(name) + ".properties"))) << name;
        // The old copy has to go too, or it would put the set back into the store folder.
        EXPECT_FALSE(exists(colourFile(QString::fromLatin1(name) + ".properties.bak"))) << name;
    }
    // A copied set gets its backup in the new place.
    for (const char* name : {"Bright", "Old"}) {
        const QString moved = colourFile(RS_V2 + u'/' + QString::fromLatin1(name) + ".properties");
        EXPECT_EQ(read(moved + ".bak"), read(moved)) << name;
    }
    const QMap<QString, QString> old = table(colourFile(RS_V2 + "/Old.properties"));
    // The old file had no such key; the name was found through ProfileCode=1011.
    EXPECT_EQ(old.value("ProfileName"), RS_V2);
    EXPECT_EQ(old.value("_VERSION"), "2.00");
    for (const char* gone : PropColorAdjustV1_2::OLD_PROFILE_KEYS)
        EXPECT_FALSE(old.contains(QString::fromLatin1(gone))) << gone;
    EXPECT_TRUE(old.contains("LimitCurve_0004")) << "the upgrade filled the defaults";
}

TEST_F(GroupedStoreTest, MovingOverADifferentSetAsksTheOperator)
{
    const QString target = colourFile(RS_V2 + "/Bright.properties");
    // replace() changes the array it is called on, so it works on a copy. The result is as long as
    // the original, which is why the question shows one size for both files.
    const QByteArray kept = QByteArray(V2_SET).replace("=5", "=9");
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer == 0 ? "yes: the old set replaces the one in the folder" : "no: the one in the folder stays");
        // Each round needs a store that has not listed yet, so the one of the round before goes
        // before the folder is cleared and filled again.
        adjusttest::disposeStores();
        QDir(store("Color")).removeRecursively();
        ASSERT_TRUE(write(colourFile("Bright.properties"), V2_SET));
        ASSERT_TRUE(write(target, kept));
        i_presenter->clear();
        // The answer has to be waiting before the store is made, because the question comes while
        // it is being made.
        i_presenter->addAnswers({answer});

        ASSERT_TRUE(colour());
        ASSERT_EQ(asked().size(), 1);
        EXPECT_EQ(i_presenter->questions().first().kind, MsgKind::Info);
        // The two files by path, date and size, the one in the folder first.
        const QString date = LiteralText::get("c829") + " : ";
        // Both files have this size, so the same text ends the first part of the question and the
        // second.
        const QString size = " , " + LiteralText::get("c831") + " : " + UnitUtil::getFileSizeString(double(V2_SET.size()));
        EXPECT_TRUE(asked().first().startsWith(msg("CJ0_FLE005_OVERWRITE") + "\n\n    " + LiteralText::get("c855") + " : " +
                                               target + "\n        " + date))
            << asked().first().toStdString();
        EXPECT_TRUE(asked().first().contains(size + "\n\n    " + LiteralText::get("c856") + " : " +
                                             colourFile("Bright.properties") + "\n        " + date));
        EXPECT_TRUE(asked().first().endsWith(size));
        EXPECT_FALSE(exists(colourFile("Bright.properties")));
        // Yes gives the density 5 of the old set, no leaves the 9 of the set in the folder. The
        // old file has left its place in both cases.
        EXPECT_EQ(table(target).value("g_TotalDensity"), answer == 0 ? "5" : "9");
        EXPECT_EQ(exists(colourFile("Bright.properties.legacy")), answer == 1) << "a set the operator keeps is not lost";
        if (answer == 1) {
            EXPECT_EQ(read(colourFile("Bright.properties.legacy")), V2_SET);
        }

        // Not asked again at the next listing.
        ASSERT_TRUE(colour()->listupProperties());
        // Still the one question from the start: with the old file gone from its place, the new
        // listing finds nothing left to settle.
        EXPECT_EQ(asked().size(), 1);
    }
}

TEST_F(GroupedStoreTest, ASetOfAnUnknownProfileStaysWhereItIs)
{
    const QByteArray foreign = "#Color adjust setting (~v2)\nProfileName=Gone.icc\n_VERSION=2.00\n";
    ASSERT_TRUE(write(colourFile("Foreign.properties"), foreign));
    // This set has no profile name, so its code is tried, and 9999 belongs to no profile.
    ASSERT_TRUE(write(colourFile("Nameless.properties"), "_VERSION=2.00\nProfileCode=9999\n"));
    ASSERT_TRUE(colour());
    // The text is compared byte for byte: a set that cannot be filed is not rewritten either.
    EXPECT_EQ(read(colourFile("Foreign.properties")), foreign);
    EXPECT_TRUE(exists(colourFile("Nameless.properties")));
    const QStringList warnings = shown();
    // The warning names the file first and then the profile that was looked for: its name if the
    // set has one, otherwise its code, as for "Nameless".
    EXPECT_TRUE(warnings.contains(msg("EJ1_FLE000_READ", colourFile("Foreign.properties")) + "\n" +
                                  msg("EJ1_PRP002_NO_PROFILE", "Gone.icc")));
    EXPECT_TRUE(warnings.contains(msg("EJ1_FLE000_READ", colourFile("Nameless.properties")) + "\n" +
                                  msg("EJ1_PRP002_NO_PROFILE", "9999")));
}

TEST_F(GroupedStoreTest, OldReplacementSetsFindTheirInksetInTheirOwnProfile)
{
    // No profile controller has been made yet: the store's own printer answers the profile.
    ASSERT_TRUE(ClProfileControlers::getInstance().getControlers().isEmpty());
    // The set lists its inks, 136 and 137, but no inkset code. The inkset has to be found among
    // those of the profile, and the one with these inks has code 4.
    ASSERT_TRUE(write(replaceFile("Red.properties"), "ProfileName=" + RT_V3.toLatin1() +
                                                         "\nSpecialInk=136,137\nSpecialInkCount=2\nMultiColorInkCount=0\n"
                                                         "MultiColorInk=\n_VERSION=1.03\n"));
    // Without special inks no inkset is looked for, and the set goes to the group with code 0.
    ASSERT_TRUE(write(replaceFile("Plain.properties"), "ProfileName=" + RT_V3.toLatin1() +
                                                           "\nSpecialInk=\nSpecialInkCount=0\n_VERSION=2.00\n"));
    ColorReplaceControler* r = ColorReplaceControlers::getInstance().getControler(3);
    ASSERT_TRUE(r);
    const QString moved = replaceFile(RT_V3 + "_0004/Red.properties");
    ASSERT_TRUE(exists(moved));
    // The code found is also written into the set, so that its text agrees with the folder
    // "_0004".
    EXPECT_EQ(table(moved).value("SpecialInkset"), "4");
    EXPECT_TRUE(exists(replaceFile(RT_V3 + "_0000/Plain.properties")));
    const SpecialInksetItem clearDouble(4, "Clear Double");
    EXPECT_EQ(r->getPropertyIterator(RT_V3, &clearDouble), QStringList{"Red"});
}

TEST_F(GroupedStoreTest, TheMoveAsksOnTheThreadThatMakesTheStore)
{
    ASSERT_TRUE(write(colourFile("Bright.properties"), V2_SET));
    // The density differs, 6 against 5, so the move cannot go through without a question.
    ASSERT_TRUE(write(colourFile(RS_V2 + "/Bright.properties"), QByteArray(V2_SET).replace("=5", "=6")));
    std::thread::id job;
    std::thread worker([&] {
        job = std::this_thread::get_id();
        ClColorAdjustControlers::getInstance().getControler(1);
    });
    // After the join the worker's id can be read here without a lock, and the question has been
    // recorded.
    worker.join();
    ASSERT_EQ(i_presenter->questions().size(), 1);
    // The question must come from the worker that made the store, not be passed on to the test's
    // own thread.
    EXPECT_EQ(i_presenter->questions().first().thread, job);
}
