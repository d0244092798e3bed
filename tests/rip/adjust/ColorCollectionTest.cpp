// Colour collection files and the controllers that find them.

#include "AdjustFixture.h"

#include "rip/collection/ProfileColorCollectionControler.h"
#include "rip/collection/SharedColorCollectionControler.h"
#include "rip/properties/PropColorCollection.h"

#include <stdexcept>

using namespace rip;
using adjusttest::AdjustFixture;

namespace {

class ColorCollectionTest : public AdjustFixture {
protected:
    QString collection(const QString& name) const { return i_root + "/Collection/" + name + ".properties"; }
};

// Colors is a list of pairs of name and value, not a map, so the names come out in the order of
// the entries and a wrong order shows up in the comparison.
template <class C>
QStringList namesOf(const PropColorCollection::Colors<C>& colors)
{
    QStringList names;
    for (const auto& entry : colors)
        names << entry.first;
    return names;
}

} // namespace

TEST_F(ColorCollectionTest, ColoursInPercentOrLevels)
{
    // Shared by both files, which differ in the unit line alone. Entry 2 has three values in place
    // of four, entry 3 repeats the name Red, and the Lab entry 1 has one value too many.
    const QByteArray entries = "CmykColorCount=5\nCmykColor_0000=Red;0;100;100;0\nCmykColor_0001=Half;50;0;1;0\n"
                               "CmykColor_0002=Short;1;2;3\nCmykColor_0003=Red;10;0;0;0\nCmykColor_0004=Over;150;0;0;-5\n"
                               "LabColorCount=3\nLabColor_0000=Sky;70.5;-10.0;-30.0\nLabColor_0001=Long;1;2;3;4\n"
                               "LabColor_0002=Sea;50;0;0\nCollectionName=Basic\n_VERSION=2.00\n";
    ASSERT_TRUE(write(collection("ColorCollection_Basic"), "CmykUnitPercent=true\n" + entries));
    ASSERT_TRUE(write(collection("Levels"), "CmykUnitPercent=false\n" + entries));
    auto shared = SharedColorCollectionControler::newInstance();
    const std::shared_ptr<PropColorCollection> percent = shared->getProperty("ColorCollection_Basic");
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->getCollectionName(), "Basic");
    EXPECT_TRUE(percent->getCollectionSubName().isNull());

    // Entry order; a later entry of a name keeps the first place; wrong field counts skipped.
    const PropColorCollection::Colors<cmn::Cmyk> cmyk = percent->getCmykColors();
    EXPECT_EQ(namesOf(cmyk), (QStringList{"Red", "Half", "Over"}));
    // Red keeps the first place but takes the later value: 10 percent of 255 is 25.5, rounded to
    // 26.
    EXPECT_EQ(cmyk[0].second, cmn::Cmyk(26, 0, 0, 0));
    // 50 percent gives 127.5 and so 128; 1 percent gives 2.55 and so 3.
    EXPECT_EQ(cmyk[1].second, cmn::Cmyk(128, 0, 3, 0));
    // 150 is cut to 100 percent, which is 255, and -5 is raised to 0.
    EXPECT_EQ(cmyk[2].second, cmn::Cmyk(255, 0, 0, 0)) << "percentages are taken as 0 to 100";
    const PropColorCollection::Colors<cmn::Lab> lab = percent->getLabColors();
    EXPECT_EQ(namesOf(lab), (QStringList{"Sky", "Sea"}));
    EXPECT_EQ(lab[0].second, cmn::Lab(70.5, -10.0, -30.0));

    const std::shared_ptr<PropColorCollection> levels = shared->getProperty("Levels");
    // The same entry without the percent unit: the 10 is a level already and is not scaled.
    EXPECT_EQ(levels->getCmykColors()[0].second, cmn::Cmyk(10, 0, 0, 0));
    EXPECT_EQ(levels->getCmykColors()[1].second, cmn::Cmyk(50, 0, 1, 0));
    levels->set("CmykColor_0000", QStringLiteral("Red;0;100;100;0"));
    // Renaming the second Red ends the duplicate, so the value just set in entry 0 is no longer
    // replaced by a later one.
    levels->set("CmykColor_0003", QStringLiteral("Blue;1;1;1;1"));
    EXPECT_EQ(levels->getCmykColors()[0].second, cmn::Cmyk(0, 100, 100, 0)) << "levels are taken as they are";
    levels->set("CmykColor_0001", QStringLiteral("Bad;x;0;0;0"));
    // A field that is no number fails the whole read, whereas an entry with the wrong count of
    // fields is passed over.
    EXPECT_THROW(levels->getCmykColors(), std::invalid_argument);

    ASSERT_TRUE(write(collection("Empty"), ""));
    // An empty file still gives a usable set: no colours, and a null name as opposed to an empty
    // one.
    const std::shared_ptr<PropColorCollection> empty = shared->getProperty("Empty");
    EXPECT_TRUE(empty->getCmykColors().isEmpty());
    EXPECT_TRUE(empty->getLabColors().isEmpty());
    EXPECT_TRUE(empty->getCollectionName().isNull());
    EXPECT_EQ(read(collection("Empty")), "") << "collections are only read";
}

TEST_F(ColorCollectionTest, ControllersListTheirCollections)
{
    EXPECT_FALSE(exists(i_root + "/Collection"));
    EXPECT_TRUE(SharedColorCollectionControler::newInstance()->getPropertyIterator().isEmpty());
    EXPECT_TRUE(QFileInfo(i_root + "/Collection").isDir()) << "made when missing";

    // Two names carry the prefix exactly, one has it in lower case and two lack it, so the listing
    // shows how strictly the prefix is matched.
    for (const char* name : {"ColorCollection_Basic", "colorcollection_x", "Other", "ColorCollection_A.B", "Glossy"})
        ASSERT_TRUE(write(collection(QString::fromLatin1(name)), "_VERSION=2.00\n"));
    auto shared = SharedColorCollectionControler::newInstance();
    EXPECT_EQ(shared->getPropertyIterator(), (QStringList{"ColorCollection_A.B", "ColorCollection_Basic"}));
    const std::shared_ptr<PropColorCollection> basic = shared->getProperty("ColorCollection_Basic");
    // The listing minds the case of the prefix, but the lookup of a name does not and returns the
    // same object.
    EXPECT_EQ(shared->getProperty("colorcollection_basic"), basic);
    EXPECT_TRUE(shared->getProperty("Other")) << "an unlisted name is accepted";
    // The two listed names and "Other", which joined the list when it was asked for.
    EXPECT_EQ(shared->getPropertyIterator().size(), 3);
    EXPECT_FALSE(shared->getProperty("../Env/AppEnv")) << "never a file outside the folder";
    shared->disposeAll();
    EXPECT_TRUE(shared->getPropertyIterator().isEmpty());

    // The controller for a profile lists the one collection that has the profile's name, without
    // needing the prefix, and nothing when there is no such file.
    EXPECT_EQ(ProfileColorCollectionControler::newInstance("Glossy")->getPropertyIterator(), QStringList{"Glossy"});
    EXPECT_TRUE(ProfileColorCollectionControler::newInstance("Matte")->getPropertyIterator().isEmpty());
    // As a path this would reach the Glossy file that exists, so the empty list shows that the
    // name is not followed as a path.
    EXPECT_TRUE(ProfileColorCollectionControler::newInstance("../Collection/Glossy")->getPropertyIterator().isEmpty());
}
