/*
 * Checks the numbers that ImageEditJobMapper gives to selected jobs: they count from 1, and 0
 * means not selected. Each test drives setSelected on a fresh mapper and reads back the numbers of
 * several keys, so a wrong number on a job that was not touched shows up too.
 */
#include "rip/editor/image/ImageEditJobMapper.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using rip::ImageEditJobMapper;

QString K(const char* s)
{
    return QString::fromLatin1(s);
}

// Selection numbers of the keys, in the order given.
QList<int> numbers(const ImageEditJobMapper& m, const QStringList& keys)
{
    QList<int> n;
    for (const QString& k : keys)
        n.append(m.getSelNo(k));
    return n;
}

TEST(ImageEditJobMapperTest, SelectingNumbersInOrderAndDeselectingClosesTheGap)
{
    ImageEditJobMapper m;
    const QStringList keys{K("A"), K("B"), K("C"), K("D")};
    m.setSelected(K("A"), true);
    m.setSelected(K("B"), true);
    m.setSelected(K("C"), true);
    EXPECT_EQ(numbers(m, keys), (QList<int>{1, 2, 3, 0}));
    m.setSelected(K("B"), false);
    EXPECT_EQ(numbers(m, keys), (QList<int>{1, 0, 2, 0}));
    // Without a flag the call toggles: here it turns D on, and further down it turns A off.
    m.setSelected(K("D"));
    EXPECT_EQ(numbers(m, keys), (QList<int>{1, 0, 2, 3}));
    EXPECT_EQ(m.getSelectedCount(), 3);
    EXPECT_EQ(m.getSelectedKeyIterator(), (QStringList{K("A"), K("C"), K("D")}));
    // Deselecting the first renumbers only those selected after it.
    m.setSelected(K("A"));
    EXPECT_EQ(numbers(m, keys), (QList<int>{0, 0, 1, 2}));
    m.clearSelected();
    EXPECT_EQ(numbers(m, keys), (QList<int>{0, 0, 0, 0}));
    EXPECT_FALSE(m.getSelected(K("C")));
    // States stay after clearing.
    EXPECT_EQ(m.getSize(), 4);
}

TEST(ImageEditJobMapperTest, SelectingASelectedJobAgainTakesTheCurrentCount)
{
    ImageEditJobMapper m;
    m.setSelected(K("A"), true);
    m.setSelected(K("B"), true);
    // A is already counted, so the count stays 2 and A takes that 2. It then ties with B, and no
    // job holds 1.
    m.setSelected(K("A"), true);
    EXPECT_EQ(m.getSelNo(K("A")), 2);
    EXPECT_EQ(m.getSelNo(K("B")), 2);
    // Deselecting an unknown job changes nothing and adds no state.
    m.setSelected(K("Z"), false);
    EXPECT_EQ(m.getSize(), 2);
    EXPECT_EQ(m.getSelNo(K("Z")), 0);
}

} // namespace
