// Colour-replacement sets: their inks, the six tables entry by entry, mono-colour routing and
// the rows that cannot be read.

#include "AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/db/InkItem.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/PropColorReplace.h"

#include <stdexcept>

using namespace rip;
using adjusttest::AdjustFixture;
using adjusttest::RT_V3;

namespace {

class ColorReplaceTest : public AdjustFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the registry and the profile below depend on the
        // environment it prepares.
        AdjustFixture::SetUp();
        i_store = ColorReplaceControlers::getInstance().getControler(3);
        ASSERT_TRUE(i_store);
        // Works on a copy, so that changing the inks below does not alter the profile object that
        // the fixture returned.
        i_profile = std::make_shared<DeviceProfile>(*colourProfile(1082, 3));
        // Two inks make m = 2, the length that all the tests below count on: two amounts for a
        // colour and twice two for a gradation.
        i_profile->setProfileInks({ink(1, 0), ink(2, 0)});
    }

    static std::shared_ptr<InkItem> ink(qint32 code, qint32 attr)
    {
        return std::make_shared<InkItem>(code, QStringLiteral("Ink %1").arg(code), attr);
    }
    static std::shared_ptr<SpecialInksetItem> inkset(qint32 code, const QList<qint32>& inks)
    {
        SpecialInksetItem::Inks items;
        for (qint32 i : inks)
            items << std::make_shared<cmn::NameItem>(i, QStringLiteral("Ink %1").arg(i));
        return std::make_shared<SpecialInksetItem>(code, QStringLiteral("Set %1").arg(code), items);
    }
    // Makes a set without a special ink set. The inks are taken from i_profile, so a test that
    // wants others must change the profile before calling this.
    std::shared_ptr<PropColorReplace> newSet(const QString& name = QStringLiteral("Set"))
    {
        return i_store->newProperty(name, i_profile, nullptr);
    }

    // Owned by the registry; the fixture just borrows it.
    ColorReplaceControler* i_store = nullptr;
    std::shared_ptr<DeviceProfile> i_profile;
};

} // namespace

TEST_F(ColorReplaceTest, ReplaceableInksOfANewSet)
{
    // Inks 5 and 6 are the ones with an attribute other than 0. They stand between the plain inks,
    // so leaving them out also shows that the others keep their order.
    i_profile->setProfileInks({ink(1, 0), ink(5, 1), ink(2, 0), ink(3, 0), ink(6, 3), ink(4, 0)});
    const auto special = inkset(12, {136, 137, 140});
    const std::shared_ptr<PropColorReplace> set = i_store->newProperty("Inks", i_profile, special.get());
    // The four inks with attribute 0, then 140 from the special ink set. Its inks 136 and 137
    // cannot be replaced and appear under SpecialInk alone.
    EXPECT_EQ(set->getString("MultiColorInk"), "1,2,3,4,140");
    EXPECT_EQ(set->getString("MultiColorInkCount"), "5");
    EXPECT_EQ(set->getString("SpecialInk"), "136,137,140");
    EXPECT_EQ(set->getString("SpecialInkCount"), "3");
    EXPECT_EQ(set->getString("SpecialInkset"), "12");
    // The folder joins the profile's name and the ink set's code in four digits, 12 giving _0012,
    // so sets for different ink sets are kept apart.
    EXPECT_EQ(set->getPath(), store("Replace", adjusttest::MODEL_RT) + u'/' + RT_V3 + "_0012/Inks.properties");
    EXPECT_EQ(set->getDir(), store("Replace", adjusttest::MODEL_RT) + u'/' + RT_V3 + "_0012");
    EXPECT_EQ(i_store->getPropertyIterator(RT_V3, special.get()), QStringList{"Inks"});

    const std::shared_ptr<PropColorReplace> plain = newSet("Plain");
    EXPECT_EQ(plain->getString("SpecialInkset"), "0");
    EXPECT_EQ(plain->getString("SpecialInk"), "");
    // A new set routes the mono colour from ink 4 to ink 4, which changes nothing.
    EXPECT_EQ(plain->getMonoColorSrc(), 4);
    EXPECT_EQ(plain->getMonoColorDst(), QList<qint32>{4});
    EXPECT_EQ(plain->getEntryCount(), 0);
}

TEST_F(ColorReplaceTest, APutOfTheWrongNumberOfValuesIsRefused)
{
    const std::shared_ptr<PropColorReplace> set = newSet();
    ASSERT_TRUE(set->setColorNameToInk("Red", {10, 20}, 1.5));
    ASSERT_TRUE(set->setColorValueToLab(7, {1.0f, 2.0f, 3.0f}));
    ASSERT_TRUE(set->setGradationNameToInk("Red", {1, 2, 3, 4}));
    // Taken after the three good puts. The refused ones must leave the whole table equal to it,
    // counts and row texts included.
    const cmn::SortedProperties before = set->getProperty();

    EXPECT_FALSE(set->setColorNameToInk("Red", {10, 20, 30}, std::nullopt));
    EXPECT_FALSE(set->setColorValueToInk(7, {1}, std::nullopt));
    EXPECT_FALSE(set->setColorValueToLab(7, {1.0f, 2.0f}));
    EXPECT_FALSE(set->setColorNameToLab("Red", {}));
    // A gradation takes 2 * m = 4 amounts, so the two that are right for a colour are refused
    // here.
    EXPECT_FALSE(set->setGradationNameToInk("Red", {1, 2}));
    EXPECT_FALSE(set->setGradationValueToInk(7, {1, 2, 3}));
    EXPECT_EQ(set->getProperty(), before) << "the old entries stay";

    // The merge of an import takes the entries that fit.
    EXPECT_FALSE(set->setColorNameToInk({{"Blue", {5, 6}}, {"Red", {1}}, {"Teal", {7, 8}}}, {{"Blue", 0.5}, {"Nope", 2.0}}));
    // Blue and Teal have two amounts and go in. Red has one, so it keeps 10,20, and the call
    // returns false although the others were stored.
    EXPECT_EQ(set->getColorNameToInks(), (QMap<QString, QList<qint32>>{{"Blue", {5, 6}}, {"Red", {10, 20}}, {"Teal", {7, 8}}}));
    // Nope has no amounts to belong to, so its difference is dropped. Red was refused and keeps
    // the 1.5 it had.
    EXPECT_EQ(set->getColorNameToInkDiffs(), (QMap<QString, double>{{"Blue", 0.5}, {"Red", 1.5}}));
}

TEST_F(ColorReplaceTest, EntriesAreReadAndWrittenInSourceOrder)
{
    const std::shared_ptr<PropColorReplace> set = newSet();
    const qint32 k200 = BmfUtil::packKcmy(200, 0, 0, 0);
    const qint32 k10 = BmfUtil::packKcmy(10, 0, 0, 0);
    set->setColorValueToInk(k10, {1, 1}, std::nullopt);
    set->setColorValueToInk(k200, {2, 2}, 0.25);
    // Source values are ordered as signed 32-bit numbers: 200 in the top byte makes k200 negative,
    // so it comes before k10.
    EXPECT_EQ(set->getColorValueToInks().keys(), (QList<qint32>{k200, k10}));
    // A row holds source, amounts and difference, split by semicolons. k200 was put second but is
    // row 0, because rows are numbered in source order at each put.
    EXPECT_EQ(set->getString("ColorValueToInk_0000"), "200,0,0,0;2,2;0.25");
    EXPECT_EQ(set->getColorValueToInkDiff(k200), 0.25);
    // No difference is told apart from a difference of 0: the result is an empty optional.
    EXPECT_FALSE(set->getColorValueToInkDiff(k10));
    EXPECT_EQ(set->getColorValueToInk(k10), (QList<qint32>{1, 1}));
    EXPECT_FALSE(set->getColorValueToInk(5));

    // A put without a difference drops the old one; a delete removes both.
    set->setColorValueToInk(k200, {3, 3}, std::nullopt);
    // The closing semicolon stays when there is no difference, so the row keeps its three fields.
    EXPECT_EQ(set->getString("ColorValueToInk_0000"), "200,0,0,0;3,3;");
    set->deleteColorValueToInk(k200);
    set->deleteColorValueToInk(k10);
    EXPECT_EQ(set->getString("ColorValueToInkCount"), "0");
    // Deleting takes the row's key away as well as lowering the count; no stale row is left beyond
    // the count.
    EXPECT_FALSE(set->containsKey("ColorValueToInk_0000"));

    set->setColorNameToLab("b", {1.0f, 2.0f, 3.0f});
    set->setColorNameToLab("B", {4.0f, 5.0f, 6.0f});
    set->setColorNameToLab("a", {7.0f, 8.0f, 9.0f});
    // "B" is 66, "a" 97 and "b" 98, so capitals come first, and names that differ in case are
    // separate entries.
    EXPECT_EQ(set->getColorNameToLabs().keys(), (QStringList{"B", "a", "b"})) << "names by character code";
    set->deleteColorNameToLab("B");
    // With "B" gone the remaining rows move up, so "a" is now row 0.
    EXPECT_EQ(set->getString("ColorNameToLab_0000"), "a;7.0,8.0,9.0");
    EXPECT_EQ(set->getColorNameToLab("b"), (QList<float>{1.0f, 2.0f, 3.0f}));

    set->setGradationValueToInk(k10, {1, 2, 3, 4});
    // The four amounts are split in the middle into two lists of m, and reading joins them again.
    EXPECT_EQ(set->getString("GradationValueToInk_0000"), "10,0,0,0;1,2;3,4");
    EXPECT_EQ(set->getGradationValueToInk(k10), (QList<qint32>{1, 2, 3, 4}));
    // The count runs over all the tables: the two names with Lab values that are left and one
    // gradation.
    EXPECT_EQ(set->getEntryCount(), 3);
}

TEST_F(ColorReplaceTest, RowsThatCannotBeRead)
{
    const std::shared_ptr<PropColorReplace> set = newSet();
    struct Case {
        const char* what;
        const char* table;
        QStringList rows;
        // Set apart from the rows, so that a case can claim more or fewer rows than it has.
        int count;    // of the count key
        bool fails;   // else: the entries read
        int entries;
    };
    // Two outcomes are told apart. A row that reads well but has the wrong number of values is
    // skipped; a missing row or field, text that is no number, or an impossible count fails the
    // whole read.
    const Case cases[] = {
        {"amounts of another length are skipped", "ColorNameToInk", {"Red;1,2,3;", "Blue;1,2;"}, 2, false, 1},
        {"a value that is not four numbers is skipped", "ColorValueToLab", {"1,2,3;1,2,3", "1,2,3,4;1,2,3"}, 2, false, 1},
        {"a gradation needs both lists of m amounts", "GradationNameToInk", {"Red;1,2;3", "Blue;1,2;3,4"}, 2, false, 1},
        {"a row the count covers but that is missing", "ColorNameToLab", {"Red;1,2,3"}, 2, true, 0},
        {"a row without destination", "ColorNameToInk", {"Red"}, 1, true, 0},
        {"a gradation without its lower amounts", "GradationValueToInk", {"1,2,3,4;1,2"}, 1, true, 0},
        {"a number that does not parse", "ColorNameToInk", {"Red;1,x;"}, 1, true, 0},
        {"a difference that does not parse", "ColorNameToInk", {"Red;1,2;much"}, 1, true, 0},
        // A count is held against the file before a row is looked for.
        {"a count far above the rows of the file", "ColorNameToInk", {"Red;1,2;", "Blue;1,2;"}, 2147483647, true, 0},
        {"a gradation count far above the rows", "GradationValueToInk", {"1,2,3,4;1,2;3,4", "5,6,7,8;1,2;3,4"},
         2147483647, true, 0},
        {"a count below zero", "ColorNameToInk", {"Red;1,2;", "Blue;1,2;"}, -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString table = QString::fromLatin1(c.table);
        set->set(table + "Count", qint32(c.count));
        // Clears four rows, more than any case writes, so a row of the case before cannot stand in
        // for one that is meant to be missing.
        for (int i = 0; i < 4; ++i)
            set->remove(QStringLiteral("%1_%2").arg(table).arg(i, 4, 10, QChar(u'0')));
        for (int i = 0; i < c.rows.size(); ++i)
            set->set(QStringLiteral("%1_%2").arg(table).arg(i, 4, 10, QChar(u'0')), c.rows[i]);
        // Picks the getter by the table's name. A table not named in the first four tests is read
        // as GradationValueToInk, so a new table in the cases needs its own line here.
        const auto read = [&]() -> int {
            if (table == "ColorNameToInk") return int(set->getColorNameToInks().size());
            if (table == "ColorNameToLab") return int(set->getColorNameToLabs().size());
            if (table == "ColorValueToLab") return int(set->getColorValueToLabs().size());
            if (table == "GradationNameToInk") return int(set->getGradationNameToInks().size());
            return int(set->getGradationValueToInks().size());
        };
        if (c.fails) {
            EXPECT_THROW(read(), std::invalid_argument);
        } else {
            EXPECT_EQ(read(), c.entries);
        }
        set->set(table + "Count", qint32(0));
    }
    // Such counts never add up to room for one more entry.
    set->set("ColorNameToInkCount", qint32(2147483647));
    set->set("ColorValueToLabCount", qint32(2147483647));
    // Two counts of 2147483647 added in 32 bits would wrap to -2 and look like an almost empty
    // set; the sum has to stay at 5000 or above.
    EXPECT_GE(set->getEntryCount(), 5000);
}

TEST_F(ColorReplaceTest, MonoColourRouting)
{
    const std::shared_ptr<PropColorReplace> set = newSet();
    set->setMonoColorSrc(2);
    set->setMonoColorDst(QList<qint32>{1, 3, 4});
    EXPECT_EQ(set->getString("MonoColorDst"), "1,3,4");
    EXPECT_EQ(set->getString("MonoColorDstCount"), "3");
    EXPECT_EQ(set->getMonoColorDst(), (QList<qint32>{1, 3, 4}));
    // No destination is stored as an empty text with count 0; the key itself remains.
    set->setMonoColorDst(std::nullopt);
    EXPECT_EQ(set->getString("MonoColorDst"), "");
    EXPECT_EQ(set->getString("MonoColorDstCount"), "0");
    // One bad item empties the whole list, so "3,x" does not give 3. Unlike the tables above, this
    // read does not throw.
    for (const char* bad : {"", "3,x", "1,,2"}) {
        set->set("MonoColorDst", QString::fromLatin1(bad));
        EXPECT_TRUE(set->getMonoColorDst().isEmpty()) << bad;
    }
    // A missing key reads the same as an empty text.
    set->remove("MonoColorDst");
    EXPECT_TRUE(set->getMonoColorDst().isEmpty());
}

TEST_F(ColorReplaceTest, ASetOfAProfileThatIsNotInstalledDoesNotLoad)
{
    const auto clear = inkset(3, {136});
    const std::shared_ptr<PropColorReplace> made = i_store->newProperty("Kept", i_profile, clear.get());
    made->setColorNameToInk("Red", {1, 2}, std::nullopt);
    // The file has to be on disk before the profile goes, since it is what the later load reads.
    ASSERT_TRUE(made->saveProperty());
    const QByteArray file = read(made->getPath());

    // Deletes the installed profile, so the set now names a profile that can no longer be found.
    ASSERT_TRUE(QFile::remove(i_root + "/Profile/Device/" + RT_V3));
    i_presenter->clear();
    // Forgets the object in memory; otherwise the request would return it without reading the
    // file.
    i_store->disposeProperty("Kept");
    // The group is known from before the profile went away.
    const std::shared_ptr<PropColorReplace> set = i_store->getProperty(RT_V3, clear.get(), "Kept");
    // The failure is told by a message and not by a null result: the caller still gets a set
    // object.
    ASSERT_TRUE(set);
    EXPECT_TRUE(shown().contains(msg("EJ1_FLE000_READ", made->getPath()) + "\n" + msg("EJ1_PRP002_NO_PROFILE", RT_V3)));
    // The set may become usable again once the profile is back, so the failed load must not write
    // over its file.
    EXPECT_EQ(read(made->getPath()), file);
}
