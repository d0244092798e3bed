#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/BYTE.h"
#include "cmn/lang/CHARACTER.h"
#include "cmn/lang/DOUBLE.h"
#include "cmn/lang/FLOAT.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/lang/LONG.h"
#include "cmn/lang/SHORT.h"
#include "cmn/lang/STRING.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace cmn;

TEST(HolderTest, EmptyHoldersReadAsNeutralValues)
{
    EXPECT_FALSE(BOOLEAN().booleanValue());
    EXPECT_EQ(BYTE().byteValue(), 0);
    EXPECT_EQ(CHARACTER().charValue(), QChar(0));
    EXPECT_EQ(SHORT().shortValue(), 0);
    EXPECT_EQ(INTEGER().intValue(), 0);
    EXPECT_EQ(LONG().longValue(), 0);
    EXPECT_EQ(FLOAT().floatValue(), 0.0f);
    EXPECT_EQ(DOUBLE().doubleValue(), 0.0);
    EXPECT_TRUE(STRING().getString().isNull());
    EXPECT_EQ(INTEGER().getInteger(), nullptr);
}

TEST(HolderTest, PlainSettersStoreValuesAndNullBoxEmpties)
{
    INTEGER i;
    i.setint(3);
    EXPECT_EQ(i.intValue(), 3);
    i.setInteger(nullptr);
    EXPECT_EQ(i.intValue(), 0);
    EXPECT_EQ(i.getInteger(), nullptr);

    LONG l(std::make_shared<const qint64>(1LL << 40));
    EXPECT_EQ(l.longValue(), 1LL << 40);
    BOOLEAN b(true);
    EXPECT_TRUE(b.booleanValue());
    b.setboolean(false);
    EXPECT_FALSE(b.booleanValue());
    ASSERT_NE(b.getBoolean(), nullptr);

    STRING s(QStringLiteral("job_0001"));
    EXPECT_EQ(s.getString(), QStringLiteral("job_0001"));
    s.setString(QString(""));
    EXPECT_FALSE(s.getString().isNull());
    EXPECT_TRUE(s.getString().isEmpty());
    s.setString(QString());
    EXPECT_TRUE(s.getString().isNull());
}

TEST(HolderTest, BoxConstructorKeepsTheVeryBox)
{
    auto box = std::make_shared<const double>(2.5);
    DOUBLE d(box);
    EXPECT_EQ(d.getDouble(), box);
    EXPECT_EQ(d.doubleValue(), 2.5);
    DOUBLE empty(DOUBLE::Box{});
    EXPECT_EQ(empty.doubleValue(), 0.0);
}

TEST(HolderTest, EqualityIsBoxIdentity)
{
    INTEGER a;
    INTEGER b;
    EXPECT_TRUE(a == b) << "two empty holders of one class are equal";

    a.setint(7);
    b.setint(7);
    EXPECT_FALSE(a == b) << "each setint makes its own box";
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(a == a.clone());
    EXPECT_TRUE(a.equals(&a));
    EXPECT_FALSE(a.equals(nullptr));

    INTEGER c = a.clone();
    c.setint(7);
    EXPECT_FALSE(a == c) << "setting the same value again makes a new box";

    auto box = std::make_shared<const qint32>(9);
    EXPECT_TRUE(INTEGER(box) == INTEGER(box));
}

TEST(HolderTest, HoldersOfDifferentClassesNeverEqual)
{
    EXPECT_FALSE(INTEGER() == LONG());
    EXPECT_FALSE(LONG() == INTEGER());
    EXPECT_FALSE(FLOAT(1.0f) == DOUBLE(1.0));
    EXPECT_FALSE(SHORT() == BYTE());
}
