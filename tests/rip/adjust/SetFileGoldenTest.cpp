// The set files the RIP engine reads, byte for byte against the files in golden/: new colour
// sets of both device-profile generations with the database's default curves, a separation set,
// a special-colour set, a replacement set with entries of every table, and the two upgrades of
// older replacement files.
//
// A deliberate change of a format is taken over by running the test once with
// TOVRA_WRITE_GOLDEN=1, which writes the files it made into golden/, and reviewing the diff.

#include "AdjustFixture.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/db/InkItem.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/PropSpecialColorAdjust.h"

using namespace rip;
using adjusttest::AdjustFixture;

namespace {

class SetFileGoldenTest : public AdjustFixture {
protected:
    static QString golden(const QString& name)
    {
        return testsupport::sourceDir() + QStringLiteral("/tests/rip/adjust/golden/") + name;
    }

    // The file is the golden one (or becomes it).
    static void expectGolden(const QString& path, const QString& name)
    {
        const QByteArray made = read(path);
        ASSERT_FALSE(made.isEmpty()) << path.toStdString();
        if (qEnvironmentVariableIsSet("TOVRA_WRITE_GOLDEN")) {
            ASSERT_TRUE(write(golden(name), made));
        }
        EXPECT_EQ(QString::fromLatin1(made), QString::fromLatin1(read(golden(name)))) << name.toStdString();
    }

    static std::shared_ptr<SpecialInksetItem> inkset(qint32 code, const QList<qint32>& inks)
    {
        SpecialInksetItem::Inks items;
        for (qint32 ink : inks)
            items << std::make_shared<cmn::NameItem>(ink, QStringLiteral("Ink %1").arg(ink));
        return std::make_shared<SpecialInksetItem>(code, QStringLiteral("Set %1").arg(code), items);
    }
};

} // namespace

TEST_F(SetFileGoldenTest, NewColourSetsOfBothProfileGenerations)
{
    ClColorAdjustControler* c = ClColorAdjustControlers::getInstance().getControler(1);
    ASSERT_TRUE(c);
    struct Case {
        qint32 profile;
        const char* golden;
    };
    for (const Case& k : {Case{1011, "ColorAdjustV2.properties"}, Case{1012, "ColorAdjustV3.properties"}}) {
        SCOPED_TRACE(k.golden);
        const std::shared_ptr<AbPropCurve> set = c->newProperty("Golden", colourProfile(k.profile));
        ASSERT_TRUE(set);
        ASSERT_TRUE(set->saveProperty());
        expectGolden(set->getPath(), k.golden);
        EXPECT_EQ(read(set->getPath() + ".bak"), read(set->getPath()));
    }
}

TEST_F(SetFileGoldenTest, NewSeparationSet)
{
    SpColorAdjustControler* c = SpColorAdjustControlers::getInstance().getControler(1);
    ASSERT_TRUE(c);
    const std::shared_ptr<AbPropCurve> set = c->newProperty("Golden", separationProfile(5011));
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->saveProperty());
    EXPECT_EQ(set->getPath(), store("Separation") + u'/' + adjusttest::RS_SEP + "/Golden.properties");
    expectGolden(set->getPath(), "SeparationAdjust.properties");
}

TEST_F(SetFileGoldenTest, NewSpecialColourSet)
{
    SpecialColorAdjustControler* c = SpecialColorAdjustControlers::getInstance().getControler(3);
    ASSERT_TRUE(c);
    const auto clear = inkset(4, {136, 137});
    const std::shared_ptr<PropSpecialColorAdjust> set = c->newProperty(clear.get(), "Golden");
    ASSERT_TRUE(set->saveProperty());
    expectGolden(set->getPath(), "SpecialColorAdjust.properties");
}

TEST_F(SetFileGoldenTest, ReplacementSetWithEveryTable)
{
    // Two replaceable inks: cyan and magenta (light cyan is not one), no special ink.
    auto profile = std::make_shared<DeviceProfile>(*colourProfile(1082, 3));
    profile->setProfileInks({std::make_shared<InkItem>(1, "Cyan", 0), std::make_shared<InkItem>(5, "Light Cyan", 1),
                             std::make_shared<InkItem>(2, "Magenta", 0)});
    ColorReplaceControler* c = ColorReplaceControlers::getInstance().getControler(3);
    ASSERT_TRUE(c);
    const auto clear = inkset(4, {136, 137});
    const std::shared_ptr<PropColorReplace> set = c->newProperty("Golden", profile, clear.get());
    ASSERT_EQ(set->getString("MultiColorInk"), "1,2");

    EXPECT_TRUE(set->setColorNameToInk("Red", {10, 20}, std::nullopt));
    EXPECT_TRUE(set->setColorNameToInk("Blue", {5, 6}, 2.5));
    // Single precision for Lab, double precision for differences, each in its shortest text.
    EXPECT_TRUE(set->setColorNameToLab("Third", {1.0f / 3.0f, 0.1f, -12.5f}));
    EXPECT_TRUE(set->setColorNameToInk("Third", {1, 2}, 1.0 / 3.0));
    EXPECT_TRUE(set->setColorNameToInk("Tiny", {0, 0}, 1.0E-4));
    // Values with K of 128 and more come first.
    EXPECT_TRUE(set->setColorValueToInk(BmfUtil::packKcmy(10, 1, 2, 3), {7, 8}, std::nullopt));
    EXPECT_TRUE(set->setColorValueToInk(BmfUtil::packKcmy(200, 0, 0, 0), {9, 9}, 0.5));
    EXPECT_TRUE(set->setColorValueToLab(BmfUtil::packKcmy(0, 255, 0, 0), {50.0f, 10.0f, -20.0f}));
    EXPECT_TRUE(set->setGradationNameToInk("Red", {1, 2, 3, 4}));
    EXPECT_TRUE(set->setGradationValueToInk(BmfUtil::packKcmy(255, 255, 255, 255), {0, 255, 255, 0}));
    set->setMonoColorDst(QList<qint32>{1, 2});
    ASSERT_TRUE(set->saveProperty());
    EXPECT_EQ(set->getPath(), store("Replace", adjusttest::MODEL_RT) + u'/' + adjusttest::RT_V3 + "_0004/Golden.properties");
    expectGolden(set->getPath(), "ColorReplace.properties");
}

TEST_F(SetFileGoldenTest, UpgradesOfOlderReplacementFiles)
{
    ColorReplaceControler* c = ColorReplaceControlers::getInstance().getControler(3);
    ASSERT_TRUE(c);
    const auto clear = inkset(4, {136, 137});
    // 1.01: the colour-value ink rows become gradations with zero lower amounts; 1.03: ink rows
    // get their second ";".
    for (const char* version : {"1_01", "1_03"}) {
        SCOPED_TRACE(version);
        const QString name = QStringLiteral("Upgrade_%1").arg(QString::fromLatin1(version));
        const QString path = c->getPropertyPath(adjusttest::RT_V3, clear.get(), name);
        ASSERT_TRUE(write(path, read(golden(name + ".in.properties"))));
        ASSERT_TRUE(c->listupProperties());
        const std::shared_ptr<PropColorReplace> set = c->getProperty(adjusttest::RT_V3, clear.get(), name);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->getString("_VERSION"), "2.00");
        expectGolden(path, name + ".out.properties");
    }
}
