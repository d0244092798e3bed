// Cut sets, the cut-object list and device adjustment sets.

#include "AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropCutObject.h"
#include "rip/properties/PropDeviceAdjust.h"

#include <stdexcept>

using namespace rip;
using adjusttest::AdjustFixture;

namespace {

// Drives the cut, cut-object and device-adjustment stores through real files. A test writes a
// properties file, asks a store for the set, and compares the typed getters with the raw key text.
// Cut sets and device sets come from the controllers of printer 1, while the cut-object list is a
// singleton of its own. Sets are kept in memory once loaded, so a test that rewrites a file has to
// drop the loaded object before it asks again.
class CutAndDeviceTest : public AdjustFixture {
protected:
    CutControler* cuts() { return CutControlers::getInstance().getControler(1); }
    DeviceAdjustControler* devices() { return DeviceAdjustControlers::getInstance().getControler(1); }
    // The name goes in unchanged, so an empty name gives a file called ".properties"; the test of
    // sets without a file relies on that.
    QString cutFile(const QString& name) const { return store("Cut") + u'/' + name + ".properties"; }
    QString deviceFile(const QString& name) const { return store("Device") + u'/' + name + ".properties"; }
};

// Builds the text of a cut set file. The count is the number of strings handed in, whether or not
// they can be read as entries, which lets a test state more rows than the set will accept.
QByteArray cutSet(const QStringList& entries)
{
    QByteArray text = "ColorNameCutCount=" + QByteArray::number(entries.size()) + "\nCutMode=1\n_VERSION=2.00\n";
    // The row number is padded to four digits, so row 3 becomes ColorNameCut_0003. The entry is
    // filled in by the last arg(), so a percent sign inside it would not be taken for a place
    // marker.
    for (int i = 0; i < entries.size(); ++i)
        text += QStringLiteral("ColorNameCut_%1=%2\n").arg(i, 4, 10, QChar(u'0')).arg(entries[i]).toLatin1();
    return text;
}

} // namespace

TEST_F(CutAndDeviceTest, CutEntries)
{
    // A readable entry has six fields: the name, the cut choice, a text, two whole numbers and a
    // decimal. "Blue" has five and "Odd;Name" makes seven, so three of the five rows can be read.
    ASSERT_TRUE(write(cutFile("Vinyl"), cutSet({"Red;1;CT1;-1;-1;-1.0", "Green;0;PEN;10;20;0.5", "Blue;2;CT2;5;6",
                                                "Odd;Name;1;CT1;-1;-1;-1.0", "Cyan;3;HLF;1;2;1.25"})));
    const std::shared_ptr<PropCut> set = cuts()->getProperty("Vinyl");
    ASSERT_TRUE(set);
    // This is the stated count, unreadable rows included: 5 here, against the three names
    // getColorNameCuts() gives below.
    EXPECT_EQ(set->getEntryCount(), 5);
    EXPECT_EQ(set->getCutMode(), 1);
    const std::optional<PropCut::Entry> red = set->getColorNameCut("Red");
    ASSERT_TRUE(red);
    // The two "-1" fields of the text read back as NOT_SET.
    EXPECT_EQ(*red, (PropCut::Entry{1, "CT1", PropCut::NOT_SET, PropCut::NOT_SET, -1.0}));
    EXPECT_TRUE(set->isCutName("Red"));
    EXPECT_FALSE(set->isCutName("Green")) << "listed, but its cut choice is 0";
    EXPECT_FALSE(set->getColorNameCut("Blue")) << "five fields";
    EXPECT_FALSE(set->getColorNameCut("Odd")) << "a name with ';' does not read back";
    // The names come sorted, not in the order of the file, where Red stands first and Cyan last.
    EXPECT_EQ(set->getColorNameCuts().keys(), (QStringList{"Cyan", "Green", "Red"}));

    // Every change rewrites all entries in order of name, from 0 without gaps.
    set->deleteColorNameCut("Green");
    // The rewrite starts from the readable entries, so the rows of Blue and Odd go as well: Cyan
    // and Red are left after the deletion, and Black makes three.
    set->setColorNameCut("Black", PropCut::Entry{1, "PIN", 3, 4, 0.25});
    EXPECT_EQ(set->getEntryCount(), 3);
    EXPECT_EQ(set->getString("ColorNameCut_0000"), "Black;1;PIN;3;4;0.25");
    EXPECT_EQ(set->getString("ColorNameCut_0001"), "Cyan;3;HLF;1;2;1.25");
    EXPECT_EQ(set->getString("ColorNameCut_0002"), "Red;1;CT1;-1;-1;-1.0");
    // The file had rows 0000 to 0004. Rows beyond the new count must be taken out, or Odd and Cyan
    // would still stand there under their old numbers.
    EXPECT_FALSE(set->containsKey("ColorNameCut_0003"));
    EXPECT_FALSE(set->containsKey("ColorNameCut_0004"));
    set->deleteColorNameCut("Black");
    set->deleteColorNameCut("Cyan");
    set->deleteColorNameCut("Red");
    EXPECT_EQ(set->getEntryCount(), 0);
    EXPECT_FALSE(set->containsKey("ColorNameCut_0000"));

    // A count far above its rows: the rows there are read, and a change writes them anew.
    set->set("ColorNameCutCount", qint32(2147483647));
    set->set("ColorNameCut_0000", QStringLiteral("Red;1;CT1;-1;-1;-1.0"));
    set->set("ColorNameCut_0001", QStringLiteral("Cyan;3;HLF;1;2;1.25"));
    // The stated count is the largest qint32, yet two rows exist. Reading has to go by the rows
    // that are there, not run up to the count.
    EXPECT_EQ(set->getColorNameCuts().keys(), (QStringList{"Cyan", "Red"}));
    set->deleteColorNameCut("Red");
    // The rewrite also corrects the count, from 2147483647 to the one entry left.
    EXPECT_EQ(set->getEntryCount(), 1);
    EXPECT_EQ(set->getString("ColorNameCut_0000"), "Cyan;3;HLF;1;2;1.25");
    EXPECT_FALSE(set->containsKey("ColorNameCut_0001"));

    set->set("ColorNameCutCount", qint32(1));
    set->set("ColorNameCut_0000", QStringLiteral("Red;x;CT1;-1;-1;-1.0"));
    // A cut choice that is no number is an error, unlike a wrong number of fields, which just
    // leaves the entry out. It shows when the entry is read, not when the text is set.
    EXPECT_THROW(set->isCutName("Red"), std::invalid_argument);
}

TEST_F(CutAndDeviceTest, ACutSetWithoutFileIsEmptyUntilSaved)
{
    // Asking for a set that has no file gives an empty one and writes nothing, also for the empty
    // name.
    for (const QString& name : {QStringLiteral("Never"), QStringLiteral("")}) {
        const std::shared_ptr<PropCut> set = cuts()->getProperty(name);
        EXPECT_EQ(set->getEntryCount(), 0);
        EXPECT_FALSE(set->isCutName("Red"));
        EXPECT_FALSE(exists(cutFile(name)));
    }
    const std::shared_ptr<PropCut> set = cuts()->newProperty("Never");
    // The fields left out take their defaults, which are written as -1;-1;-1.0 in the file below.
    set->setColorNameCut("Red", PropCut::Entry{1, "CT1"});
    ASSERT_TRUE(set->saveProperty());
    // The keys stand in character order: 'C' comes before '_', so ColorNameCutCount precedes
    // ColorNameCut_0000. CutMode was not set and is written as 0.
    EXPECT_EQ(read(cutFile("Never")), "#Cut setting\nColorNameCutCount=1\nColorNameCut_0000=Red;1;CT1;-1;-1;-1.0\n"
                                      "CutMode=0\n_VERSION=2.00\n");
}

TEST_F(CutAndDeviceTest, CutObjectList)
{
    const QString path = i_env->queryEnvDir_() + "CutObject.properties";
    // "Thru" is listed twice, so the four rows give three names.
    ASSERT_TRUE(write(path, "#Cut object setting\nCutColorNameCount=4\nCutColorName_0000=Thru\nCutColorName_0001=Cut\n"
                            "CutColorName_0002=Thru\nCutColorName_0003=Kiss\n_VERSION=2.00\n"));
    PropCutObject& list = PropCutObject::getInstance();
    EXPECT_EQ(list.getCutColorName(), (PropCutObject::Names{"Cut", "Kiss", "Thru"}));
    list.setCutColorName({"Zeta", "Alpha"});
    ASSERT_TRUE(list.saveProperty());
    // Saving sorts the names and drops the rows 0002 and 0003 of the longer list.
    EXPECT_EQ(read(path), "#Cut object setting\nCutColorNameCount=2\nCutColorName_0000=Alpha\nCutColorName_0001=Zeta\n"
                          "_VERSION=2.00\n");
    // The instance holds the list in memory; without this the next getInstance() would not look at
    // the disk again.
    PropCutObject::disposeInstance();

    // A missing list is written at once.
    ASSERT_TRUE(QFile::remove(path));
    // The save above left this copy of the earlier file. It goes too, so that nothing is left from
    // which the list could be restored.
    ASSERT_TRUE(QFile::remove(path + ".bak"));
    EXPECT_TRUE(PropCutObject::getInstance().getCutColorName().empty());
    EXPECT_EQ(read(path), "#Cut object setting\nCutColorNameCount=0\n_VERSION=2.00\n");
    // The singleton outlives the test, so it is dropped here rather than left holding this test's
    // list.
    PropCutObject::disposeInstance();
}

TEST_F(CutAndDeviceTest, DeviceSetsAndTheirUpgrade)
{
    DeviceAdjustControler* c = devices();
    ASSERT_TRUE(c);
    const std::shared_ptr<PropDeviceAdjust> fresh = c->newProperty("Fresh");
    fresh->setHeaterValue(2, 45);
    fresh->setHeaterMethod(2, PropDeviceAdjust::TYPE_USER);
    // The heater number is part of the key, and the value is kept as text.
    EXPECT_EQ(fresh->getString("Heater2[Value]"), "45");
    EXPECT_EQ(fresh->getHeaterValue(2), 45);
    EXPECT_EQ(fresh->getHeaterMethod(2), PropDeviceAdjust::TYPE_USER);
    EXPECT_EQ(fresh->getHeaterValue(1), 0);

    // 1.01 knew no after-heater and no media feed speed: a profile-based default set takes
    // them from the profile, every other set from the panel. From 1.02 on nothing is added.
    struct Case {
        const char* what;
        const char* version;
        // "false" marks a default set, "true" one of the operator's.
        const char* removable;
        // Source of the feed adjustment: 1 is the profile, 0 the panel. The upgrade of a default
        // set copies this choice to the new keys.
        const char* feed;
        const char* heater3;   // null: the key stays missing
        // Expected MediaFeedSpeed[WhichUse]; null has the same meaning as for heater3.
        const char* speed;
    };
    // The third row has the feed choice of the first but is removable, so it gets 0 instead of 1:
    // the kind of set is decided before the feed choice counts.
    const Case cases[] = {
        {"profile-based default set", "1.01", "false", "1", "1", "1"},
        {"panel-based default set", "1.01", "false", "0", "0", "0"},
        {"the operator's set", "1.01", "true", "1", "0", "0"},
        {"already upgraded", "1.02", "false", "1", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(write(deviceFile("Old"), QStringLiteral("#Device adjust setting\nRemovable=%1\nFeedAdjust[WhichUse]=%2\n"
                                                           "FeedAdjust[Value]=3\nHeater1[WhichUse]=1\nHeater1[Value]=0\n"
                                                           "_VERSION=%3\n")
                                                 .arg(k.removable, k.feed, k.version)
                                                 .toLatin1()));
        // A copy left by the round before must not mix with the new file. The result is not
        // checked, as the first round may have no copy to remove.
        QFile::remove(deviceFile("Old") + ".bak");
        // All rounds use the name "Old"; without forgetting it, getProperty() would return the set
        // loaded in the round before.
        c->disposeProperty("Old");
        const std::shared_ptr<PropDeviceAdjust> set = c->getProperty("Old");
        EXPECT_EQ(set->getString("Heater3[WhichUse]"), k.heater3 ? QString::fromLatin1(k.heater3) : QString());
        // The value added is 0 whichever source was chosen; a key that is absent reads as an empty
        // string.
        EXPECT_EQ(set->getString("Heater3[Value]"), k.heater3 ? QStringLiteral("0") : QString());
        EXPECT_EQ(set->getString("MediaFeedSpeed[WhichUse]"), k.speed ? QString::fromLatin1(k.speed) : QString());
        EXPECT_EQ(set->getString("MediaFeedSpeed[Value]"), k.speed ? QStringLiteral("0") : QString());
        EXPECT_FALSE(set->containsKey("Heater2[WhichUse]")) << "other missing keys stay missing";
        // The version is raised even for the 1.02 set, to which no key was added.
        EXPECT_EQ(set->getString("_VERSION"), "2.00");
    }
}
