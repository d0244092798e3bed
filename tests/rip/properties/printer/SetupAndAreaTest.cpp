#include "PrinterSettingsTestSupport.h"

#include "cmn/exception/AbnormalReturnException.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

using namespace rip;

namespace {

// The printer's settings folder of the fixture.
QString settingsDir(const testsupport::FixtureFolder& dir)
{
    return dir.filePath("install/Printer/01/Env");
}

// The expected setup defaults of every model class: key=value words, or nothing for the models
// whose setup is first written by a change.
struct SetupCase {
    const char* models;
    const char* keys;
};

const SetupCase SETUP_CASES[] = {
    {"010201", "AutoMediaWidth=false UserMediaWidth=1200 MarginRight=0.0 MarginLeft=0.0"},
    {"010301 010302", "AutoMediaWidth=true UserMediaWidth=1200 MarginRight=0.0 MarginLeft=0.0 "
                      "SpecifyHeater1=0 TempHeater1=0 SpecifyHeater2=0 TempHeater2=0"},
    {"010401", "AutoMediaWidth=true UserMediaWidth=1200 MarginRight=0.0 MarginLeft=0.0 AutoInkset=false "
               "Inktype0=5 Inktype1=5 Colorset0=2 Colorset1=2"},
    {"010501", "AutoMediaWidth=true UserMediaWidth=1200 MarginRight=0.0 MarginLeft=0.0 "
               "SpecifyHeater1=0 TempHeater1=0 SpecifyHeater2=0 TempHeater2=0 SpecifyHeater3=0 TempHeater3=0"},
    {"010502", "AutoMediaWidth=true UserMediaWidth=3250 MarginRight=0.0 MarginLeft=0.0 "
               "SpecifyHeater1=0 TempHeater1=0 SpecifyHeater2=0 TempHeater2=0 SpecifyHeater3=0 TempHeater3=0"},
    {"012201", "AutoMediaWidth=true UserMediaWidth=1200 MarginRight=0.0 MarginLeft=0.0"},
    {"013301 013302 013303", "AutoMediaWidth=true UserMediaWidth=1620 MarginRight=0.0 MarginLeft=0.0 "
                             "SpecifyHeater1=0 TempHeater1=0 SpecifyHeater2=0 TempHeater2=0 SpecifyHeater3=0 "
                             "TempHeater3=0"},
    {"020201 020301", "AutoMediaWidth=true UserMediaWidth=1600 MarginRight=0.0 MarginLeft=0.0 AutoInkset=false "
                      "Inktype0=1 Inktype1=1 Colorset0=2 Colorset1=2"},
    {"020202", "AutoMediaWidth=true UserMediaWidth=1600 MarginRight=0.0 MarginLeft=0.0 AutoInkset=false "
               "Inktype0=3 Inktype1=3 Colorset0=2 Colorset1=2"},
    {"020203", "AutoMediaWidth=true UserMediaWidth=1600 MarginRight=0.0 MarginLeft=0.0 AutoInkset=false "
               "Inktype0=10 Inktype1=10 Colorset0=2 Colorset1=2"},
    {"020501", "AutoMediaWidth=true UserMediaWidth=1600 MarginRight=0.0 MarginLeft=0.0 "
               "SpecifyHeater1=0 TempHeater1=0 SpecifyHeater2=0 TempHeater2=0 SpecifyHeater3=0 TempHeater3=0"},
    {"050101", "AutoMediaWidth=true UserMediaWidth=1100 MarginRight=0.0 MarginLeft=0.0"},
    {"050201", "AutoMediaWidth=true UserMediaWidth=1610 MarginRight=0.0 MarginLeft=0.0"},
    // with any inner code but "02"
    {"070101", "AutoMediaWidth=true UserMediaWidth=1600 MarginRight=0.0 MarginLeft=0.0 AutoInkset=false "
               "Inktype0=10 Inktype1=10 Colorset0=1 Colorset1=1"},
    {"040201 040202 040203", "SpecifyHeater2=0 TempHeater2=0"},
    {"030201 030202 030203 030204 060101 060102 060103 060104 060105 060106 060201", ""},
};

PrinterEnv printer(const QString& key, const QString& inner = "00")
{
    PrinterEnv p(key.left(4), key.mid(4, 2), inner, "Model " + key, "Inner " + inner);
    p.setPrinterName("P1");
    return p;
}

// A model controller that holds the capability sets of the models it was given.
class TestModels final : public AbModelControler {
public:
    void add(const QString& key)
    {
        i_sets.insert(key, AbPropModel::newInstance(ModelItem(key.left(4), key.mid(4, 2), "M")));
    }
    std::shared_ptr<AbPropModel> getModelProperty(const QString& code, const QString& subCode) const override
    {
        return i_sets.value(code + subCode);
    }
    using AbModelControler::getModelProperty;
    QMap<QString, std::shared_ptr<AbPropModel>> i_sets;
};

} // namespace

class SetupTest : public PrinterSettingsTest {
protected:
    QString setupFile(const QString& key) const { return settingsDir(i_dir) + "/Setup" + key + ".properties"; }
};

TEST_F(SetupTest, EveryModelGetsItsSetupDefaults)
{
    int models = 0;
    for (const SetupCase& c : SETUP_CASES) {
        for (const QString& key : QString::fromLatin1(c.models).split(u' ')) {
            SCOPED_TRACE(key.toStdString());
            ++models;
            PrinterEnv p = printer(key);
            const std::shared_ptr<AbPropPrnSetup> setup = AbPropPrnSetup::newInstance(settingsDir(i_dir), p);
            ASSERT_TRUE(setup);
            EXPECT_EQ(setup->getPath(), setupFile(key));
            EXPECT_EQ(setup->getHeader(), "Model setting(Model " + key + ")");
            EXPECT_EQ(table(*setup), expected(c.keys));
            // Written at once, unless the model sets no keys.
            const bool written = !QString::fromLatin1(c.keys).isEmpty();
            EXPECT_EQ(QFileInfo::exists(setup->getPath()), written);
            if (written) {
                cmn::SortedProperties stored;
                stored.loadFile(setup->getPath());
                EXPECT_EQ(stored, setup->getProperty());
            }
        }
    }
    EXPECT_EQ(models, 32);
    EXPECT_TRUE(read(setupFile("010201")).startsWith("#Model setting(Model 010201)\n"));
}

TEST_F(SetupTest, InnerModelCode02TakesColourSet2)
{
    struct Case { const char* inner; qint32 colorset; };
    for (const Case& c : {Case{"02", 2}, Case{"00", 1}, Case{"01", 1}, Case{"", 1}}) {
        QDir(settingsDir(i_dir)).removeRecursively();
        PrinterEnv p = printer("070101", c.inner);
        const std::shared_ptr<AbPropPrnSetup> setup = AbPropPrnSetup::newInstance(settingsDir(i_dir), p);
        EXPECT_EQ(setup->getColorset(0), c.colorset) << c.inner;
        EXPECT_EQ(setup->getColorset(1), c.colorset) << c.inner;
        EXPECT_EQ(setup->getInktype(0), 10);
    }
}

TEST_F(SetupTest, SetterWritesOnlyOnAChange)
{
    PrinterEnv p = printer("010401");
    const std::shared_ptr<AbPropPrnSetup> setup = AbPropPrnSetup::newInstance(settingsDir(i_dir), p);
    ASSERT_EQ(setup->getInktype(0), 5);
    ASSERT_TRUE(QFile::remove(setup->getPath()));
    setup->setInktype(0, 5);
    EXPECT_FALSE(QFileInfo::exists(setup->getPath()));
    setup->setInktype(0, 6);
    ASSERT_TRUE(QFileInfo::exists(setup->getPath()));
    EXPECT_TRUE(read(setup->getPath()).contains("\nInktype0=6\n"));
    setup->setHeaterTemp(2, 45);
    setup->setHeaterSpecify(2, 1);
    setup->setColorset(1, 3);
    const std::shared_ptr<AbPropPrnSetup> again = AbPropPrnSetup::newInstance(settingsDir(i_dir), p);
    EXPECT_EQ(again->getHeaterTemp(2), 45);
    EXPECT_EQ(again->getHeaterSpecify(2), 1);
    EXPECT_EQ(again->getColorset(1), 3);
}

TEST_F(SetupTest, SetupWithoutDefaultsIsWrittenByTheFirstChange)
{
    PrinterEnv p = printer("030201");
    const std::shared_ptr<AbPropPrnSetup> setup = AbPropPrnSetup::newInstance(settingsDir(i_dir), p);
    EXPECT_FALSE(QFileInfo::exists(setup->getPath()));
    EXPECT_EQ(setup->getColorset(0), 0);   // absent
    setup->set(QString(AbPropPrnSetup::USER_MEDIA_WIDTH), qint32(1800));
    EXPECT_EQ(read(setup->getPath()), "#Model setting(Model 030201)\nUserMediaWidth=1800\n_VERSION=2.00\n");
}

TEST_F(SetupTest, UpgradeKeepsTheOperatorsChoicesAndAddsMissingKeys)
{
    // An older setup with the operator's ink set, media width and heater presets.
    ASSERT_TRUE(QDir().mkpath(settingsDir(i_dir)));
    ASSERT_TRUE(write(setupFile("010401"),
                      "_VERSION=1.00\nAutoInkset=true\nInktype0=7\nColorset1=4\nAutoMediaWidth=false\nUserMediaWidth=1370\n"));
    ASSERT_TRUE(write(setupFile("010501"), "_VERSION=1.00\nSpecifyHeater1=2\nTempHeater1=40\nMarginLeft=5.5\n"));

    PrinterEnv p = printer("010401");
    const std::shared_ptr<AbPropPrnSetup> ink = AbPropPrnSetup::newInstance(settingsDir(i_dir), p);
    EXPECT_EQ(table(*ink), (QMap<QString, QString>{{"_VERSION", "2.00"},
                                                   {"AutoInkset", "true"},
                                                   {"Inktype0", "7"},
                                                   {"Inktype1", "5"},
                                                   {"Colorset0", "2"},
                                                   {"Colorset1", "4"},
                                                   {"AutoMediaWidth", "false"},
                                                   {"UserMediaWidth", "1370"},
                                                   {"MarginRight", "0.0"},
                                                   {"MarginLeft", "0.0"}}));
    cmn::SortedProperties stored;
    stored.loadFile(setupFile("010401"));
    EXPECT_EQ(stored, ink->getProperty());

    PrinterEnv q = printer("010501");
    const std::shared_ptr<AbPropPrnSetup> heat = AbPropPrnSetup::newInstance(settingsDir(i_dir), q);
    EXPECT_EQ(heat->getHeaterSpecify(1), 2);
    EXPECT_EQ(heat->getHeaterTemp(1), 40);
    EXPECT_EQ(heat->getString("MarginLeft"), "5.5");
    EXPECT_EQ(heat->getHeaterTemp(3), 0);
    EXPECT_TRUE(heat->containsKey("TempHeater3"));
    EXPECT_EQ(heat->getString("_VERSION"), "2.00");
}

TEST_F(SetupTest, ModelWithoutSetupClass)
{
    PrinterEnv p = printer("010503");
    EXPECT_THROW(AbPropPrnSetup::newInstance(settingsDir(i_dir), p), ClassNotFoundException);
}

class AreaTest : public PrinterSettingsTest {
protected:
    void SetUp() override
    {
        PrinterSettingsTest::SetUp();
        i_models = std::make_unique<TestModels>();
        for (const char* key : {"030201", "040201", "040202", "040203", "060105"})
            i_models->add(key);
        Controlers::setModelControler(i_models.get());
        i_sStore = i_dir.filePath("install/Adjust/Area/040201");
        i_store = rip::PrintAreaControler::newInstance(ModelItem("0402", "01", "M"));
        ASSERT_EQ(i_store->getPropertyDir(), i_sStore);
    }
    void TearDown() override
    {
        Controlers::setModelControler(nullptr);
        PrinterSettingsTest::TearDown();
    }
    std::shared_ptr<AbPropArea> area(const QString& key, const QString& name, bool removable = true)
    {
        return AbPropArea::newInstance(*i_store, name, removable, ModelItem(key.left(4), key.mid(4, 2), "M"));
    }

    std::unique_ptr<TestModels> i_models;
    std::shared_ptr<rip::PrintAreaControler> i_store;
    QString i_sStore;
};

TEST_F(AreaTest, NewPresetsTakeTheModelsArea)
{
    struct Case {
        const char* model;
        const char* keys;
    };
    const Case cases[] = {
        {"040201", "AreaX=0.0 AreaY=0.0 AreaScan=610.0 AreaFeed=420.0 OrgX=305.0 OrgY=210.0 PlcyScan=1 PlcyFeed=1 "
                   "FixOrgScan=2 FixOrgFeed=0 Removable=false"},
        {"040203", "AreaX=0.0 AreaY=0.0 AreaScan=610.0 AreaFeed=420.0 OrgX=305.0 OrgY=210.0 PlcyScan=1 PlcyFeed=1 "
                   "FixOrgScan=2 FixOrgFeed=0 Removable=false"},
        {"040202", "AreaX=0.0 AreaY=0.0 AreaScan=610.0 AreaFeed=420.0 OrgX=0.0 OrgY=0.0 PlcyScan=0 PlcyFeed=0 "
                   "Removable=false"},
        {"030201", "AreaX=0.0 AreaY=0.0 AreaScan=1860.0 AreaFeed=1010.0 OrgX=0.0 OrgY=0.0 PlcyScan=0 PlcyFeed=0 "
                   "Removable=false"},
        {"060105", "AreaX=0.0 AreaY=0.0 AreaScan=1605.0 AreaFeed=3110.0 OrgX=0.0 OrgY=0.0 PlcyScan=0 PlcyFeed=0 "
                   "Removable=false"},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<AbPropArea> a = area(c.model, "Full", false);
        EXPECT_EQ(table(*a), expected(c.keys)) << c.model;
        EXPECT_EQ(a->getHeader(), "Print area setting");
        EXPECT_EQ(a->getPath(), i_sStore + "/Full.properties");
        EXPECT_FALSE(QFileInfo::exists(a->getPath())) << "the store saves new presets";
    }
    EXPECT_TRUE(area("040201", "Mine", true)->getBoolean("Removable"));
}

TEST_F(AreaTest, StoredPresetIsLoadedAsItIs)
{
    ASSERT_TRUE(write(i_sStore + "/Mine.properties", "_VERSION=2.00\nAreaScan=300.0\nRemovable=true\n"));
    const std::shared_ptr<AbPropArea> a = area("040201", "Mine", false);
    EXPECT_EQ(table(*a), (QMap<QString, QString>{{"_VERSION", "2.00"}, {"AreaScan", "300.0"}, {"Removable", "true"}}));
}

TEST_F(AreaTest, OldCentredPresetsAreReset)
{
    const char* stored = "_VERSION={0}\nAreaScan=300.0\nOrgX=10.0\nPlcyScan=2\nRemovable=true\n";
    const auto file = [&](const char* version) { return QString::fromLatin1(stored).replace("{0}", version).toLatin1(); };

    ASSERT_TRUE(write(i_sStore + "/Old.properties", file("1.00")));
    EXPECT_EQ(table(*area("040201", "Old")),
              expected("AreaX=0.0 AreaY=0.0 AreaScan=610.0 AreaFeed=420.0 OrgX=305.0 OrgY=210.0 PlcyScan=1 "
                       "PlcyFeed=1 FixOrgScan=2 FixOrgFeed=0 Removable=true"));

    // From 1.01 on, and on every other model, the upgrade only adds what is missing.
    for (const auto& [model, version] : {std::pair{"040201", "1.01"}, std::pair{"040203", "1.00"}}) {
        ASSERT_TRUE(write(i_sStore + "/Kept.properties", file(version)));
        EXPECT_EQ(table(*area(model, "Kept")),
                  expected("AreaX=0.0 AreaY=0.0 AreaScan=300.0 AreaFeed=420.0 OrgX=10.0 OrgY=210.0 PlcyScan=2 "
                           "PlcyFeed=1 FixOrgScan=2 FixOrgFeed=0 Removable=true"))
            << model << " " << version;
    }
}

TEST_F(AreaTest, PresetNeedsAFlatbedModelAndItsSet)
{
    EXPECT_THROW(area("010201", "X"), ClassNotFoundException);
    EXPECT_THROW(area("060101", "X"), cmn::AbnormalReturnException);   // no capability set
    Controlers::setModelControler(nullptr);
    EXPECT_THROW(area("040201", "X"), cmn::AbnormalReturnException);
}
