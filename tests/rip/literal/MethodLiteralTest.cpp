#include "LiteralBundleFixture.h"

#include "rip/literal/MethodLiteral.h"

#include <limits>

using rip::MethodLiteral;

namespace {

class MethodLiteralTest : public LiteralBundleFixture {};

struct MethodCase {
    qint32 method;
    const char* desc;        // null: none
    const char* profileDesc; // null: none
    const char* nameKey;     // null: none
    bool editable;
    bool separation;
};

const MethodCase METHOD_CASES[] = {
    {0, "Cl", "Cl", "c206", true, false},
    {1, "Ap", "Sp", "c207", true, true},
    {2, "Rp", "Sp", "c208", true, true},
    {3, "Vx", nullptr, "c414", false, false},
    {-1, nullptr, nullptr, nullptr, false, false},
    {4, nullptr, nullptr, nullptr, false, false},
    {std::numeric_limits<qint32>::min(), nullptr, nullptr, nullptr, false, false},
    {std::numeric_limits<qint32>::max(), nullptr, nullptr, nullptr, false, false},
};

} // namespace

TEST_F(MethodLiteralTest, AnswersEveryIndexAndNoneOutsideTheMethods)
{
    writeBundle({"c206", "c207", "c208", "c414"});
    for (const MethodCase& c : METHOD_CASES) {
        SCOPED_TRACE(c.method);
        const QString desc = MethodLiteral::getMethodDesc(c.method);
        const QString profileDesc = MethodLiteral::getDeviceProfileDesc(c.method);
        const QString name = MethodLiteral::getMethodName(c.method);
        if (c.desc == nullptr)
            EXPECT_TRUE(desc.isNull());
        else
            EXPECT_EQ(desc, QLatin1String(c.desc));
        if (c.profileDesc == nullptr)
            EXPECT_TRUE(profileDesc.isNull());
        else
            EXPECT_EQ(profileDesc, QLatin1String(c.profileDesc));
        if (c.nameKey == nullptr)
            EXPECT_TRUE(name.isNull());
        else
            EXPECT_EQ(name, lit(c.nameKey));
        EXPECT_EQ(MethodLiteral::isEditable(c.method), c.editable);
        EXPECT_EQ(MethodLiteral::isSeparation(c.method), c.separation);
    }
}

TEST_F(MethodLiteralTest, IndexOfADescriptionIsTheExactInverse)
{
    for (qint32 method = MethodLiteral::IDX_COLOR; method <= MethodLiteral::IDX_VXL; ++method)
        EXPECT_EQ(MethodLiteral::getMethodIndex(MethodLiteral::getMethodDesc(method)), method);

    const struct {
        QString desc;
        qint32 index;
    } cases[] = {
        {QStringLiteral("Cl"), 0},   {QStringLiteral("Ap"), 1},  {QStringLiteral("Rp"), 2},
        {QStringLiteral("Vx"), 3},   {QStringLiteral("cl"), -1}, {QStringLiteral("CL"), -1},
        {QStringLiteral("Sp"), -1},  {QStringLiteral("Cl "), -1}, {QStringLiteral("Clr"), -1},
        {QStringLiteral(""), -1},    {QString(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc.toStdString());
        EXPECT_EQ(MethodLiteral::getMethodIndex(c.desc), c.index);
    }
}

TEST_F(MethodLiteralTest, PrefixesComposeTheFamilyClassNames)
{
    // Class families are named by method prefix; device profiles of both separations share one.
    EXPECT_EQ(MethodLiteral::getMethodDesc(MethodLiteral::IDX_APP_SEP) + QStringLiteral("DirControler"),
              QStringLiteral("ApDirControler"));
    EXPECT_EQ(MethodLiteral::getDeviceProfileDesc(MethodLiteral::IDX_RIP_SEP) + QStringLiteral("PropPrint"),
              QLatin1String(MethodLiteral::DESC_SEP) + QStringLiteral("PropPrint"));
    EXPECT_EQ(MethodLiteral::getDeviceProfileDesc(MethodLiteral::IDX_APP_SEP),
              MethodLiteral::getDeviceProfileDesc(MethodLiteral::IDX_RIP_SEP));
}

TEST_F(MethodLiteralTest, MethodNameWithoutBundleIsTheUndefinedText)
{
    EXPECT_EQ(MethodLiteral::getMethodName(MethodLiteral::IDX_VXL), undefined("c414"));
}
