/*
 * Checks how ClassUtil composes class names from a printer's keys, a method and a media kind, and
 * how it builds the class registered under a name. The fixture supplies the keys of two printers;
 * source and registrations are process-wide, so TearDown removes them after each test. Further
 * tests cover the choice between two device profile controllers and the editor title, which uses
 * the same printer keys.
 */
#include "rip/instance/ClassUtil.h"
#include "rip/instance/TitleUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/stat/AppStat.h"

#include <gtest/gtest.h>

using rip::ClassUtil;

namespace {

// The family that test classes are registered under and asked for; callers only see this base.
struct Shape
{
    virtual ~Shape() = default;
    virtual int sides() const = 0;
};

struct Square : Shape
{
    explicit Square(qint32 n) : i_n(n) {}
    int sides() const override { return i_n; }
    qint32 i_n;
};

// Shares no base with Shape, so asking for a Square as a Colour has to end in a cast error.
struct Colour
{
    virtual ~Colour() = default;
};

// Its constructor throws, which shows what happens to an error raised while the object is being
// built.
struct Failing : Shape
{
    explicit Failing(qint32) { throw std::runtime_error("constructor failed"); }
    int sides() const override { return 0; }
};

class ClassUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The keys show up in the names below: the flag chooses between Vr (true) and Fl (false),
        // and the two codes are joined at the end of the editor name. Printers other than 1 and 2
        // have no keys.
        ClassUtil::setPrinterKeySource([](qint32 printerNo) -> std::optional<ClassUtil::PrinterKeys> {
            if (printerNo == 1)
                return ClassUtil::PrinterKeys{true, QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("P1")};
            if (printerNo == 2)
                return ClassUtil::PrinterKeys{false, QStringLiteral("0302"), QStringLiteral("04"), QStringLiteral("Flat")};
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        ClassUtil::setPrinterKeySource({});
        // Runs after every test, including those that registered neither name.
        ClassUtil::unregisterClass(QStringLiteral("test.Square"));
        ClassUtil::unregisterClass(QStringLiteral("test.Failing"));
    }
};

} // namespace

TEST_F(ClassUtilTest, ComposedNamesFollowMethodMediaAndModel)
{
    EXPECT_EQ(ClassUtil::getArrangementCheckName(1, 0), QStringLiteral("zorvik.rip.editor.VrClArrangementCheck"));
    EXPECT_EQ(ClassUtil::getArrangementCheckName(2, 2), QStringLiteral("zorvik.rip.editor.FlRpArrangementCheck"));
    // Method 0 gives Cl, followed by the codes 0102 and 01 of printer 1. In the same way method 1
    // and printer 2 give Ap, 0302 and 04.
    EXPECT_EQ(ClassUtil::getEditorName(1, 0), QStringLiteral("zorvik.rip.editor.ClEditor010201"));
    EXPECT_EQ(ClassUtil::getEditorName(2, 1), QStringLiteral("zorvik.rip.editor.ApEditor030204"));
    EXPECT_EQ(ClassUtil::getConditionWindowName(3), QStringLiteral("zorvik.rip.condition.VxConditionWindow"));
    // An index outside the methods names no class.
    EXPECT_EQ(ClassUtil::getConditionWindowName(9), QStringLiteral("zorvik.rip.condition.nullConditionWindow"));
    EXPECT_EQ(ClassUtil::getXmlName(QStringLiteral("XmlEdit")), QStringLiteral("zorvik.rip.properties.XmlEdit"));
}

TEST_F(ClassUtilTest, KnownNameBuildsTheRegisteredClass)
{
    // The template arguments are the family, the class and the constructor's parameter types.
    // newInstance has to name the same family and the same parameter types.
    ClassUtil::registerClass<Shape, Square, qint32>(QStringLiteral("test.Square"));
    std::shared_ptr<Shape> s = ClassUtil::newInstance<Shape, qint32>(QStringLiteral("test.Square"), 4);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sides(), 4);
}

TEST_F(ClassUtilTest, UnknownNameWrongFamilyOrSignatureFail)
{
    ClassUtil::registerClass<Shape, Square, qint32>(QStringLiteral("test.Square"));
    ClassUtil::registerClass<Shape, Failing, qint32>(QStringLiteral("test.Failing"));
    EXPECT_THROW(ClassUtil::newInstance<Shape>(QStringLiteral("test.Circle")), rip::ClassNotFoundException);
    EXPECT_THROW(ClassUtil::newInstance<Colour>(QStringLiteral("test.Square")), rip::ClassCastException);
    // The name and the family fit, but no constructor taking a QString was registered. The extra
    // parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_THROW((ClassUtil::newInstance<Shape, QString>(QStringLiteral("test.Square"), QString())),
                 rip::NoSuchConstructorException);
    // The error thrown inside the constructor reaches the caller as a std::runtime_error, not as
    // one of the look-up errors.
    EXPECT_THROW((ClassUtil::newInstance<Shape, qint32>(QStringLiteral("test.Failing"), 1)), std::runtime_error);
}

TEST_F(ClassUtilTest, MissingFamilyMembersGiveNullAfterReporting)
{
    // Nothing is registered for these names: the handler is told and the result is null.
    EXPECT_EQ(ClassUtil::createEditorInstance(1, 3, QStringLiteral("key")), nullptr);
    EXPECT_EQ(ClassUtil::createArrangementCheckInstance(1, 3), nullptr);
    EXPECT_EQ(ClassUtil::createConditionWindowInstance(1, 3), nullptr);
    EXPECT_EQ(ClassUtil::createArrangementCheckInstance(99, 0), nullptr); // unknown printer
    EXPECT_EQ(ClassUtil::createXmlInstance(QStringLiteral("NoSuchDocument")), nullptr);
    // Selectors outside their table answer null without a report.
    EXPECT_EQ(ClassUtil::getColorAdjustControlerInstance(1, 3), nullptr);
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, 3), nullptr);
    EXPECT_EQ(ClassUtil::getDirControlerInstance(7), nullptr);
}

TEST_F(ClassUtilTest, ProfileCodeChoosesTheControlerThatHasItInstalled)
{
    // The two integers only lend their addresses as distinct identities. The pointers are compared
    // and must never be followed, since no controller lives there.
    static int colorObj = 0, sepObj = 0;
    auto* color = reinterpret_cast<rip::AbDeviceProfileControler*>(&colorObj);
    auto* sep = reinterpret_cast<rip::AbDeviceProfileControler*>(&sepObj);
    // The first two functions supply the controllers of a printer; the other two tell whether a
    // controller has a given code or name installed. Here only color has any: code 12 and the name
    // Glossy.
    ClassUtil::setDeviceProfileControlerSources(
        [color](qint32) { return color; }, [sep](qint32) { return sep; },
        [color](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return c == color && code == 12; },
        [color](rip::AbDeviceProfileControler* c, const QString& name) { return c == color && name == QStringLiteral("Glossy"); });
    // A plain int picks the overload that takes a selector; the code has to be wrapped in an
    // optional to reach the other one. Selector 0 gives color and 2 gives sep.
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, 0), color);
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, 2), sep);
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, std::optional<qint32>(12)), color);
    // color does not have 13, so the choice falls to sep; the unknown name Matte below goes the
    // same way.
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, std::optional<qint32>(13)), sep);
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, QStringLiteral("Glossy")), color);
    EXPECT_EQ(ClassUtil::getDeviceProfileControlerInstance(1, QStringLiteral("Matte")), sep);
    // The fixture does not reset these sources, so the test has to do it itself.
    ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
}

// In package 1 the title starts with the printer's name from the key source, P1; under the other
// description the same call leaves that part out. The remaining texts are read from the localizer,
// so the test does not depend on their wording.
TEST_F(ClassUtilTest, EditorTitleNamesThePrinterInTheWorkstationPackage)
{
    rip::AppStat::getInstance().setPackageDesc(QStringLiteral("tovra"));
    ASSERT_EQ(rip::AppStat::getInstance().getPackage(), 1);
    const QString w200 = rip::LiteralLocalizer::getInstance().getString(QStringLiteral("w200"));
    const QString method = rip::MethodLiteral::getMethodName(0);
    EXPECT_EQ(rip::TitleUtil::getEditorWindowTitle(1, 0),
              QStringLiteral("P1 : ") + w200 + QStringLiteral(" ( ") + method + QStringLiteral(" )"));
    rip::AppStat::getInstance().setPackageDesc(QStringLiteral("qnp2"));
    EXPECT_EQ(rip::TitleUtil::getEditorWindowTitle(1, 0), w200 + QStringLiteral(" ( ") + method + QStringLiteral(" )"));
    // AppStat is a singleton, so the description set here is what later tests in the process start
    // from.
    rip::AppStat::getInstance().setPackageDesc(QStringLiteral("tovra"));
}
