/*
 * Exercises the small value helpers of cmn: null-aware equality, case-blind ordering, typed sorted
 * containers, name items, indexed texts and kana composition. Each test builds its own objects;
 * what they share is the process-wide default QLocale, which two of them replace and then put
 * back. The case-blind comparator is tested alone and also passed to the sorted map and set as
 * their ordering, so a change in it shows up in several tests. Null and empty strings are told
 * apart in many of the expectations.
 */
#include "cmn/util/ArrayUtil.h"
#include "cmn/util/IgnoreCaseComparator.h"
#include "cmn/util/IndexedTextItems.h"
#include "cmn/util/NameItem.h"
#include "cmn/util/NormalizeUtil.h"
#include "cmn/util/ObjectUtil.h"
#include "cmn/util/TypecastTreeMap.h"
#include "cmn/util/TypecastTreeSet.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>
#include <map>

using namespace cmn;

namespace {

// Builds a string from UTF-16 code units, so a base letter and its combining mark stay two visible
// numbers in the source and no editor can merge them.
QString chars(std::initializer_list<char16_t> cs)
{
    QString s;
    for (char16_t c : cs)
        s += QChar(c);
    return s;
}

TEST(ObjectUtilTest, NullSafeEquality)
{
    EXPECT_TRUE(ObjectUtil::equals(QString(), QString()));
    // QString's own == takes null and empty as equal, so this pair shows that equals also looks at
    // nullness.
    EXPECT_FALSE(ObjectUtil::equals(QString(), QString("")));
    EXPECT_FALSE(ObjectUtil::equals(QString(""), QString()));
    EXPECT_TRUE(ObjectUtil::equals(QString("a"), QString("a")));
    EXPECT_TRUE(ObjectUtil::equals(std::optional<int>(), std::optional<int>()));
    EXPECT_FALSE(ObjectUtil::equals(std::optional<int>(0), std::optional<int>()));
    EXPECT_TRUE(ObjectUtil::equals(QVariant(), QVariant()));
    // Both variants are valid and hold strings; the null and empty difference must survive the
    // wrapping.
    EXPECT_FALSE(ObjectUtil::equals(QVariant(QString()), QVariant(QString(""))));
    EXPECT_TRUE(ObjectUtil::equalsIgnoreCase("Abc", "aBC"));
    EXPECT_FALSE(ObjectUtil::equalsIgnoreCase(QString(), ""));
    EXPECT_TRUE(ObjectUtil::equalsIgnoreCase(QString(), QString()));
}

TEST(ObjectUtilTest, IsNullAndIsZero)
{
    // Unlike equals, isNull puts empty and null strings together. A single blank already counts as
    // content.
    EXPECT_TRUE(ObjectUtil::isNull(QString("")));
    EXPECT_TRUE(ObjectUtil::isNull(QString()));
    EXPECT_FALSE(ObjectUtil::isNull(QString(" ")));
    EXPECT_FALSE(ObjectUtil::isNull(QVariant(0)));
    EXPECT_TRUE(ObjectUtil::isNull(QVariant()));

    // An absent value counts as zero, here and for the empty optional below.
    EXPECT_TRUE(ObjectUtil::isZero(QVariant()));
    EXPECT_TRUE(ObjectUtil::isZero(QVariant::fromValue(qint64(0))));
    // Negative zero compares equal to zero, while NaN equals nothing and so is not zero.
    EXPECT_TRUE(ObjectUtil::isZero(QVariant(-0.0)));
    EXPECT_FALSE(ObjectUtil::isZero(QVariant(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(ObjectUtil::isZero(QVariant::fromValue(qint16(3))));
    EXPECT_TRUE(ObjectUtil::isZero(QVariant(QString("7")))); // not a number kind
    EXPECT_TRUE(ObjectUtil::isZero(std::optional<qint64>()));
    EXPECT_FALSE(ObjectUtil::isZero(std::optional<qint64>(1700000000000)));
}

TEST(ArrayUtilTest, Clone2dCopiesRows)
{
    QList<QStringList> source = {{"a", "b"}, {"c"}};
    QList<QStringList> copy = ArrayUtil::clone2d(source);
    // Writing through the copy must leave the source row at "a", although Qt lists share their
    // data until one of them is written.
    copy[0][0] = "changed";
    EXPECT_EQ(source[0][0], "a");
    EXPECT_EQ(copy[1], source[1]);
}

TEST(ArrayUtilTest, Equals2dAndIndexOf)
{
    using Row = std::optional<QList<QString>>;
    using Table = std::optional<QList<Row>>;
    EXPECT_TRUE(ArrayUtil::equals2d<QString>(Table(), Table()));
    EXPECT_FALSE(ArrayUtil::equals2d<QString>(Table(QList<Row>{}), Table()));
    // An absent row and a row without cells are different, even though neither holds a cell.
    const QList<Row> withAbsent = {Row(), Row(QList<QString>{"x"})};
    const QList<Row> withEmpty = {Row(QList<QString>{}), Row(QList<QString>{"x"})};
    EXPECT_FALSE(ArrayUtil::equals2d(withAbsent, withEmpty));
    EXPECT_TRUE(ArrayUtil::equals2d(withAbsent, QList<Row>(withAbsent)));
    // The same rule holds down to the single cell: null is not "".
    EXPECT_FALSE(ArrayUtil::equals2d(QList<QList<QString>>{{QString()}}, QList<QList<QString>>{{""}}));

    // The null entry at index 1 is stepped over without matching or ending the search, so "B" is
    // found at 2.
    EXPECT_EQ(ArrayUtil::indexOfIgnoreCase(QStringList({"a", QString(), "B"}), "b"), 2);
    EXPECT_EQ(ArrayUtil::indexOfIgnoreCase(QStringList(), "b"), -1);
    EXPECT_EQ(ArrayUtil::indexOfIgnoreCase(std::optional<QStringList>(), "b"), -1);
}

TEST(IgnoreCaseComparatorTest, OrdersIgnoringCaseAndKeysMaps)
{
    EXPECT_EQ(IgnoreCaseComparator::compare("abc", "ABC"), 0);
    EXPECT_LT(IgnoreCaseComparator::compare("ab", "ABC"), 0);
    EXPECT_GT(IgnoreCaseComparator::compare("b", "A"), 0);
    // Both spellings compare as 0 and thus form one key: the second assignment overwrites the 1
    // with 2, and the lookup by a third spelling finds that entry instead of adding one.
    std::map<QString, int, IgnoreCaseComparator> names;
    names["Glossy"] = 1;
    names["GLOSSY"] = 2;
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(names["glossy"], 2);

    // The Turkish locale does not change how I and i compare.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(IgnoreCaseComparator::compare("FILE", "file"), 0);
    EXPECT_TRUE(ObjectUtil::equalsIgnoreCase("INI", "ini"));
    // Later tests in the process read the same default. The checks above are EXPECT, not ASSERT,
    // so a failure still gets here.
    QLocale::setDefault(saved);
}

// Adds no state to its base, so an inequality with a NameItem of the same code and name can come
// from the class alone.
class DerivedItem : public NameItem {
public:
    using NameItem::NameItem;
    // Copies as DerivedItem: a clone of the base class would not equal its source.
    std::unique_ptr<NameItem> clone() const override { return std::unique_ptr<NameItem>(new DerivedItem(*this)); }
};

TEST(NameItemTest, EqualityCloneAndExactClass)
{
    const NameItem a(5, "Cyan");
    const NameItem b(5, "Cyan");
    EXPECT_TRUE(a.equals(&b));
    EXPECT_FALSE(a.equals(nullptr));
    // The temporary owner lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    EXPECT_FALSE(a.equals(std::make_unique<NameItem>(6, "Cyan").get()));
    const DerivedItem d(5, "Cyan");
    // Asked in both directions, because equality has to be symmetric between base and derived
    // class.
    EXPECT_FALSE(a.equals(&d));
    EXPECT_FALSE(d.equals(&a));
    const std::unique_ptr<NameItem> c = d.clone();
    EXPECT_TRUE(d.equals(c.get()));
    EXPECT_FALSE(NameItem().getCode().has_value());
    EXPECT_TRUE(NameItem().getName().isNull());
}

TEST(IndexedTextItemsTest, StoresUnderDecimalIndex)
{
    IndexedTextItems items;
    items.setText(3, "three");
    items.setText(12, "twelve");
    EXPECT_EQ(items.getProperty("3"), "three");
    EXPECT_EQ(items.getText(12), "twelve");
    EXPECT_TRUE(items.getText(4).isNull());
    // Keys are sorted as text, not as numbers: '1' comes before '3', so "12" precedes "3".
    EXPECT_EQ(items.keys(), QStringList({"12", "3"}));
}

TEST(NormalizeUtilTest, ComposesKanaOnlyInJapan)
{
    const auto& table = NormalizeUtil::kanaReplaceTable();
    // ASSERT ends the test on a wrong size, before the entries are read by position.
    ASSERT_EQ(table.size(), 60);
    EXPECT_EQ(table.at(0).second, QString(QChar(0x3032)));
    EXPECT_EQ(table.at(1).second, QString(QChar(0x3034)));

    // Kana followed by a combining voiced or semi-voiced mark, which Unicode can also write as one
    // character. The letter a with such a mark has no composed form.
    const QString ka = chars({0x304B, 0x3099});
    const QString ha = chars({0x306F, 0x309A});
    const QString vu = chars({0x30A6, 0x3099});
    const QString lone = chars({u'a', 0x3099});
    const QString rep = chars({0x30FD, 0x3099});
    const QString text = ka + ha + vu + lone + rep;

    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Ten code units become six: four pairs shrink to one character each, and the a keeps its
    // separate mark.
    EXPECT_EQ(NormalizeUtil::getNormalizedString(text),
              chars({0x304C, 0x3071, 0x30F4, u'a', 0x3099, 0x30FE}));
    QLocale::setDefault(QLocale(QLocale::Japanese));
    // With the saved default back, the text must pass through unchanged, which holds as long as
    // that default is not Japan.
    QLocale::setDefault(saved);
    EXPECT_EQ(NormalizeUtil::getNormalizedString(text), text);
}

TEST(TypecastTreeMapTest, TypedGettersRequireTheirKind)
{
    TypecastTreeMap map;
    map.putInteger("i", 5);
    map.putLong("l", 7);
    map.putDouble("d", 1.5);
    map.putFloat("f", 2.5f);
    map.putBoolean("b", true);
    map.putString("s", "text");
    map.putDate("t", QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    EXPECT_EQ(map.getInteger("i"), 5);
    EXPECT_EQ(map.getLong("l"), 7);
    EXPECT_EQ(map.getDouble("d"), 1.5);
    EXPECT_EQ(map.getFloat("f"), 2.5f);
    EXPECT_TRUE(map.getBoolean("b"));
    EXPECT_EQ(map.getString("s"), "text");
    EXPECT_EQ(map.getDate("t").date(), QDate(2026, 1, 2));
    // There is no widening: an int stored under "i" cannot be read as a long.
    EXPECT_THROW(map.getLong("i"), TypecastException);
    // A missing number throws, as a plain number has no null to return; a missing string or date
    // comes back null.
    EXPECT_THROW(map.getInteger("missing"), TypecastException);
    EXPECT_THROW(map.getString("i"), TypecastException);
    EXPECT_TRUE(map.getString("missing").isNull());
    EXPECT_TRUE(map.getDate("missing").isNull());
    EXPECT_EQ(map.keys(), QStringList({"b", "d", "f", "i", "l", "s", "t"}));
}

TEST(TypecastTreeMapTest, ComparatorOrderIsKeptByCopies)
{
    TypecastTreeMap map(&IgnoreCaseComparator::compare);
    map.putString("b", "1");
    map.putString("A", "2");
    map.putString("B", "3"); // same key as "b"
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.getString("b"), "3");
    // The copy must take the comparator along. Only then does "a" hit the existing "A", replacing
    // its value but keeping the stored spelling.
    TypecastTreeMap copy(map);
    copy.putString("a", "4");
    EXPECT_EQ(copy.keys(), QStringList({"A", "b"}));
    EXPECT_EQ(copy.getString("A"), "4");

    // Without a comparator the order is by character code, capitals first, and "A" and "a" are
    // separate keys.
    const TypecastTreeMap natural(QMap<QString, QVariant>{{"b", 1}, {"A", 2}, {"a", 3}});
    EXPECT_EQ(natural.keys(), QStringList({"A", "a", "b"}));
}

TEST(TypecastTreeSetTest, AddsInOrder)
{
    TypecastTreeSet set;
    set.addInteger(3);
    set.addInteger(1);
    set.addInteger(3);
    // The qint64 2 has to land between the ints 1 and 3, so numbers of different kinds are ordered
    // by value. The second 3 is dropped as a duplicate.
    set.addLong(2);
    EXPECT_EQ(set.size(), 3);
    EXPECT_EQ(set.values(), QVariantList({1, qint64(2), 3}));

    // The set hands its comparator variants, so they are turned into text before comparing.
    TypecastTreeSet names([](const QVariant& a, const QVariant& b) {
        return IgnoreCaseComparator::compare(a.toString(), b.toString());
    });
    names.addString("b");
    names.addString("A");
    // Equal to "b" for this comparator; the element added first stays.
    names.addString("B");
    EXPECT_EQ(names.values(), QVariantList({"A", "b"}));
    TypecastTreeSet copy(names);
    copy.addString("a");
    EXPECT_EQ(copy.size(), 2);
}

} // namespace
