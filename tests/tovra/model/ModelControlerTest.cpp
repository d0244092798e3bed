// The workstation's model controller in a temporary installation: the model table of the
// profile database, the listing of the printer folder, registering, removing, the name and
// port checks.

#include "tovra/InstallationFixture.h"

#include "cmn/lang/STRING.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "tovra/TovraClasses.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortUsb2.h"

#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "tovra/ZvkTovra.h"

#include <QFileInfo>
#include <QImage>

using rip::OutPortLiteral;
using tovratest::L;

namespace {

// Runs the model controller against a temporary installation and compares its answers with what
// lies on disk. Tests that start with printers write their files first and only then call
// models(), whose controller lists them; later steps go through that controller. Results are read
// back in two ways: from the controller's getters, and from the files themselves through a fresh
// PropPrinter or a path check, so memory and disk are both covered. Tests that change the database
// or the target list under an existing controller drop the singletons and call models() again.
class ModelControlerTest : public tovratest::InstallationTest {
protected:
    // Joins code and sub code into the six-character key that writePrinterFile also takes, so
    // "0102" and "01" give "010201". The order of the list is kept, which makes comparisons of the
    // results sensitive to order.
    QStringList keysOf(const QList<rip::ModelItem>& items)
    {
        QStringList keys;
        for (const rip::ModelItem& item : items)
            keys << item.getCode() + item.getSubCode();
        return keys;
    }
    bool exists(const QString& path) const { return QFileInfo::exists(path); }
};

} // namespace

// A target can be a bare model code or a full key. "0103" lets through both 010301 and 010302,
// while "060105" lets through that one variant; with no target nothing is hidden.
TEST_F(ModelControlerTest, ModelTableHoldsEveryModelWithItsSetsAndTheTargetListOnlyHides)
{
    struct Case {
        QStringList targets;
        QStringList supported; // empty: all
    };
    const Case cases[] = {
        {{}, {}},
        {{"0102"}, {"010201"}},
        {{"0103", "060105"}, {"010301", "010302", "060105"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets.join(",").toStdString());
        // Each case needs a controller built under its own targets. AppStat is dropped too,
        // because addTargetCode adds to what is there: "0102" from the second case would otherwise
        // still let 010201 through in the third.
        disposeSingletons();
        rip::AppStat::disposeInstance();
        // Has to be set again, since the instance that held it has just been disposed.
        rip::AppStat::getInstance().setPackageDesc(QStringLiteral("tovra"));
        for (const QString& t : c.targets)
            rip::AppStat::getInstance().addTargetCode(t);
        tovra::ModelControler& m = models();
        const QStringList all = keysOf(m.getAllModels());
        // The full table has the same size in every case; a target list shortens only
        // getSupportedModels().
        EXPECT_EQ(all.size(), 32);
        EXPECT_EQ(keysOf(m.getSupportedModels()), c.supported.isEmpty() ? all : c.supported);
        for (const QString& key : all) {
            // Splits the key again, "010201" into "0102" and "01". Hidden models must still have
            // their properties.
            ASSERT_TRUE(m.getModelProperty(key.left(4), key.mid(4))) << key.toStdString();
            // Checks both directions at once: 013302 must have plotter properties and every other
            // model must have none.
            EXPECT_EQ(m.getPlotterModelProperty(key.left(4), key.mid(4)) != nullptr, key == "013302");
        }
    }
}

TEST_F(ModelControlerTest, ModelNameTakesTheInnerNameOfTheVariantOrOfTheFirstVariant)
{
    // Blanks the inner name of one model before the controller is built, for the case below where
    // the name has no second part.
    execSql("UPDATE InnerPrinter SET ModelInnerName = '' WHERE ModelCode = '0102'");
    tovra::ModelControler& m = models();
    EXPECT_EQ(m.getModelName("0701", "01", "02"), "SB-1600 SB-1600 6C");
    // Variant 99 is not in the table, so the name falls back to the first variant's 4C, where the
    // existing variant 02 gives 6C.
    EXPECT_EQ(m.getModelName("0701", "01", "99"), "SB-1600 SB-1600 4C");
    // With an empty inner name the model name stands alone, with no trailing space.
    EXPECT_EQ(m.getModelName("0102", "01", "00"), "RS-1300");
    // An unknown model gives a null string, which is stricter than an empty one.
    EXPECT_TRUE(m.getModelName("9999", "01", "00").isNull());
}

TEST_F(ModelControlerTest, ListingReadsEveryPrinterWithItsSettingsAndRestoresAFileFromItsBackup)
{
    writePrinterFile(1, "Left", "010201", OutPortLiteral::PORT_1284);
    writePrinterFile(3, "Cutter", "013302", OutPortLiteral::PORT_USB2);
    // Printer 3 is left only as its backup copy.
    ASSERT_TRUE(QFile::remove(printerFile(3)));
    // Precondition: writing the printer left a backup beside the main file. Without it the restore
    // below would have nothing to work from.
    ASSERT_TRUE(exists(printerFile(3) + ".bak"));

    tovra::ModelControler& m = models();
    // The gap at 2 is kept: numbers come from the files and are not closed up.
    EXPECT_EQ(m.getPrinterNoIterator(), (QList<int>{1, 3}));
    EXPECT_TRUE(exists(printerFile(3)));
    const auto cutter = m.getPrinter(3);
    ASSERT_TRUE(cutter);
    EXPECT_EQ(cutter->getPrinterName(), "Cutter");
    EXPECT_EQ(cutter->getPortCode(), OutPortLiteral::PORT_USB2);
    // The printer refers to the model table's own property object rather than to an equal one.
    EXPECT_EQ(cutter->getPropModel(), m.getModelProperty("0133", "02"));
    ASSERT_TRUE(cutter->getPropPlotterModel());
    ASSERT_TRUE(cutter->getPropPlotter());
    EXPECT_TRUE(exists(i_env->queryPrinterEnvDir_(3) + "Plotter.properties"));
    ASSERT_TRUE(cutter->getPropSetup());
    // Only the kinds the model allows (013302: USB 2.0 and file).
    EXPECT_TRUE(cutter->getPropUsb2());
    EXPECT_TRUE(cutter->getPropFile());
    EXPECT_FALSE(cutter->getProp1394());
    EXPECT_FALSE(cutter->getProp1284());
    // The current port is found through the stored port code, here PORT_USB2, which selects the
    // matching set.
    EXPECT_EQ(m.getCurrentPortProperty(3), cutter->getPropUsb2());
    // 010201 has no plotter properties in the model table, so its printer gets no plotter settings
    // either.
    EXPECT_FALSE(m.getPrinter(1)->getPropPlotter());
}

TEST_F(ModelControlerTest, ListingLeavesOutAnUnreadablePrinterReportsItAndKeepsItsNumber)
{
    // Model 999901 is not in the model table, which is what makes this file unreadable as a
    // printer.
    writePrinterFile(1, "Gone", "999901", OutPortLiteral::PORT_FILE);
    writePrinterFile(2, "Kept", "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    // The printer after it is listed all the same.
    EXPECT_EQ(m.getPrinterNoIterator(), (QList<int>{2}));
    EXPECT_TRUE(shown(tovra::ModelControler::MSG_NOT_LISTED));
    // The file is reported by its bare name, without the folder.
    EXPECT_EQ(m.getUnlistedPrinterFiles(), (QStringList{"Printer_01.properties"}));
    // A new printer does not take over the file of the one left out.
    EXPECT_EQ(m.addPrinter(newPrinter("New", "010201", OutPortLiteral::PORT_FILE)), 3);
    // Reads the file directly, past the controller, to show that neither the listing nor the
    // registration changed it.
    EXPECT_EQ(rip::PropPrinter(1).getPrinterName(), "Gone");
}

TEST_F(ModelControlerTest, RegisteringTakesTheLowestFreeNumberAndRemovingFreesIt)
{
    writePrinterFile(1, "One", "010201", OutPortLiteral::PORT_FILE);
    writePrinterFile(2, "Two", "010201", OutPortLiteral::PORT_FILE);
    writePrinterFile(4, "Four", "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    // The numbers below rest on this limit: with 1, 2 and 4 taken out of four, 3 is the only one
    // free.
    ASSERT_EQ(m.getMaxPrinter(), 4);

    EXPECT_EQ(m.addPrinter(newPrinter("Three", "010201", OutPortLiteral::PORT_FILE)), 3);
    // The printer file, the settings and the default conditions with their hot folders.
    rip::PropPrinter file(3);
    EXPECT_EQ(file.getPrinterName(), "Three");
    EXPECT_EQ(file.getModelCode(), "0102");
    EXPECT_EQ(file.getOutputPort(), OutPortLiteral::PORT_FILE);
    EXPECT_TRUE(exists(i_env->queryPrinterEnvDir_(3) + "OutPortFile.properties"));
    // Settings are written for the parallel port as well, although the printer was registered on
    // the file port.
    EXPECT_TRUE(exists(i_env->queryPrinterEnvDir_(3) + "OutPort1284.properties"));
    for (const char* condition : {"Three", "Three$A", "Three$R", "Three$m"})
        EXPECT_TRUE(exists(i_env->queryHotRootDir_() + condition)) << condition;
    // The condition is also known to the controller of printer 3 for method 2, not just present as
    // a folder.
    EXPECT_TRUE(rip::ClassUtil::getConditionControlerInstance(3, 2)->isExistCondition("Three$R"));
    // Every number taken: none left.
    EXPECT_EQ(m.addPrinter(newPrinter("Five", "010201", OutPortLiteral::PORT_FILE)), -1);

    // Removal must take the backup along with the main file, because a listing restores a printer
    // from a backup left alone. The freed number is given out again by the same controller,
    // without a new listing.
    ASSERT_TRUE(m.removePrinter(1));
    EXPECT_FALSE(m.getPrinter(1));
    EXPECT_FALSE(exists(printerFile(1)));
    EXPECT_FALSE(exists(printerFile(1) + ".bak"));
    EXPECT_FALSE(exists(printerDir(1)));
    EXPECT_EQ(m.addPrinter(newPrinter("Again", "010201", OutPortLiteral::PORT_FILE)), 1);
}

// The highest number is given out like any other once every number below it is taken.
TEST_F(ModelControlerTest, RegisteringGivesTheLastNumberWhenOnlyItIsFree)
{
    // Fills every number below the limit, so a search that stopped one short of getMaxPrinter()
    // would return -1 instead of 4.
    for (int n = 1; n <= 3; ++n)
        writePrinterFile(n, QStringLiteral("P%1").arg(n), "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    ASSERT_EQ(m.getMaxPrinter(), 4);
    EXPECT_EQ(m.addPrinter(newPrinter("Four", "010201", OutPortLiteral::PORT_FILE)), 4);
}

TEST_F(ModelControlerTest, RemovingEmptiesAndRemovesTheHotFoldersOfEveryCondition)
{
    tovra::ModelControler& m = models();
    ASSERT_EQ(m.addPrinter(newPrinter("Sep", "010201", OutPortLiteral::PORT_FILE)), 1);
    // One hot folder for each of the four default conditions, recorded by the fixture's hot-folder
    // controller.
    ASSERT_EQ(hot.dirs.size(), 4);
    ASSERT_TRUE(m.removePrinter(1));
    // Each hot folder emptied before its condition goes, and then removed.
    EXPECT_GE(hot.emptied, 4);
    EXPECT_TRUE(hot.dirs.isEmpty());
    // A method passes if it has no condition controller any more or if its controller lists
    // nothing. The null test comes first so that the second call is never made on a null pointer.
    for (int method = 0; method < 4; ++method)
        EXPECT_TRUE(rip::ClassUtil::getConditionControlerInstance(1, method) == nullptr ||
                    rip::ClassUtil::getConditionControlerInstance(1, method)->enumAllCondition().isEmpty());
    EXPECT_FALSE(exists(printerDir(1)));
}

// Registration fails late, after work has begun, so everything already made for the printer has to
// be undone.
TEST_F(ModelControlerTest, FailedRegistrationRemovesWhatItMade)
{
    // The default colour condition cannot be added: its folder name is taken by a file.
    tovra::ModelControler& m = models();
    // Uses printer 1 because no printer is registered, which makes 1 the number addPrinter will
    // try.
    ASSERT_TRUE(QDir().mkpath(i_env->queryConditionDir(1, 0)));
    ASSERT_TRUE(testsupport::writeFile(i_env->queryConditionDir_(1, 0) + "Blocked", "not a folder"));

    EXPECT_EQ(m.addPrinter(newPrinter("Blocked", "010201", OutPortLiteral::PORT_FILE)), -1);
    EXPECT_TRUE(shown(tovra::ModelControler::MSG_ADD_DFLT_CND));
    // The undo covers memory and disk. A backup left behind would bring the half-made printer back
    // at the next listing.
    EXPECT_FALSE(m.getPrinter(1));
    EXPECT_FALSE(m.getPrinterProperty(1));
    EXPECT_FALSE(exists(printerFile(1)));
    EXPECT_FALSE(exists(printerFile(1) + ".bak"));
    EXPECT_FALSE(exists(printerDir(1)));
}

TEST_F(ModelControlerTest, SavingWritesTheEditedDescriptionIntoThePrinterFile)
{
    writePrinterFile(1, "Old", "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    // The edit is made on a clone, and the registered printer changes only when the clone is
    // copied into it.
    const auto edited = m.getPrinter(1)->clone();
    edited->setPrinterName("New");
    edited->setPortCode(OutPortLiteral::PORT_1284);
    // Copies from edited into the argument. This must come before saving, since
    // savePrinterProperty takes only a number and writes the description the controller holds.
    edited->copy(m.getPrinter(1).get());
    ASSERT_TRUE(m.savePrinterProperty(1));
    rip::PropPrinter file(1);
    EXPECT_EQ(file.getPrinterName(), "New");
    EXPECT_EQ(file.getOutputPort(), OutPortLiteral::PORT_1284);
    EXPECT_EQ(m.getCurrentPortCode(1), OutPortLiteral::PORT_1284);
    // The lookup by name follows the rename at once and ignores case.
    EXPECT_EQ(m.getPrinterNo("NEW"), 1);
}

TEST_F(ModelControlerTest, PrinterNamesThatCannotBeRegistered)
{
    writePrinterFile(1, "ABC", "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    // One name with the message key its refusal must give.
    struct Case {
        QString name;
        const char* key; // null: accepted
    };
    const Case cases[] = {
        {"", rip::AbModelControler::MSG_NO_NAME},
        {"Abc", rip::AbModelControler::MSG_EXIST},   // ignoring case, the edited printer included
        {QString(250, QLatin1Char('x')), rip::AbModelControler::MSG_TOO_LONG},
        {"a/b", rip::AbModelControler::MSG_INVALID_CHAR},
        {"a,b", rip::AbModelControler::MSG_INVALID_CHAR},
        {"a!b", rip::AbModelControler::MSG_INVALID_CHAR},
        {".", rip::AbModelControler::MSG_INVALID_CHAR},
        {"..", rip::AbModelControler::MSG_INVALID_CHAR},
        {"...", rip::AbModelControler::MSG_INVALID_CHAR},
        {"  ", rip::AbModelControler::MSG_INVALID_CHAR},
        {"a\tb", rip::AbModelControler::MSG_INVALID_CHAR},
        {"Line 2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        cmn::STRING text;
        EXPECT_EQ(m.checkPrinterName(c.name, text), c.key == nullptr);
        if (c.key == nullptr)
            continue;
        // The returned text has its placeholders filled in, so only the part before the first
        // brace is compared. For a message without one, indexOf gives -1 and left(-1) returns the
        // whole string.
        const QString expected = rip::MsgLocalizer::getInstance().getString(L(c.key));
        EXPECT_TRUE(text.getString().startsWith(expected.left(expected.indexOf('{')))) << text.getString().toStdString();
    }
}

TEST_F(ModelControlerTest, PortSharingIsRefusedOnlyForTheSameParallelPortOrDevice)
{
    enablePorts();
    writePrinterFile(1, "Par", "010201", OutPortLiteral::PORT_1284);
    writePrinterFile(2, "Fw", "010301", OutPortLiteral::PORT_1394);
    writePrinterFile(3, "Usb", "010501", OutPortLiteral::PORT_USB2);
    tovra::ModelControler& m = models();
    // Gives printers 2 and 3 a device to clash with. The values are set in the controller's own
    // objects and need no saving, because the checks read them there.
    m.getPrinter(2)->getProp1394()->set(L(rip::PropPort1394::DEVICE_PORT_NO), qint32(7));
    m.getPrinter(3)->getPropUsb2()->set(L(rip::AbPropOutPort::PRINTER_NAME), QStringLiteral("VZ1"));

    // A description that is not registered, so it cannot be mistaken for the holder of any port.
    const auto other = newPrinter("Other", "010201", OutPortLiteral::PORT_NULL);
    // FireWire and USB 2.0 pass here even though printers 2 and 3 use them: the kind alone does
    // not clash, only the same device does, and that has checks of its own below.
    for (qint32 code : {OutPortLiteral::PORT_NULL, OutPortLiteral::PORT_1394, OutPortLiteral::PORT_FILE,
                        OutPortLiteral::PORT_USB2, OutPortLiteral::PORT_PSVR}) {
        cmn::STRING text;
        EXPECT_TRUE(m.checkPortRedundance(*other, code, text)) << code;
    }
    cmn::STRING text;
    // The parallel port clashes by its kind alone; the refusal names the printer that holds it.
    EXPECT_FALSE(m.checkPortRedundance(*other, OutPortLiteral::PORT_1284, text));
    EXPECT_TRUE(text.getString().contains("Par"));
    // The printer that uses the port itself may keep it.
    EXPECT_TRUE(m.checkPortRedundance(*m.getPrinter(1), OutPortLiteral::PORT_1284, text));

    // Device 7 belongs to printer 2 and is refused, while 8 is free.
    EXPECT_FALSE(m.check1394PortRedundance(*other, 7, text));
    EXPECT_TRUE(text.getString().contains("Fw"));
    EXPECT_TRUE(m.check1394PortRedundance(*other, 8, text));
    // The same rule for USB 2.0, with the device told apart by its printer name instead of a
    // number.
    EXPECT_FALSE(m.checkUsb2PortRedundance(*other, "VZ1", text));
    EXPECT_TRUE(text.getString().contains("Usb"));
    EXPECT_TRUE(m.checkUsb2PortRedundance(*other, "VZ2", text));
}

TEST_F(ModelControlerTest, LookupsByNameModelAndPort)
{
    writePrinterFile(1, "A", "010201", OutPortLiteral::PORT_FILE);
    writePrinterFile(2, "B", "010201", OutPortLiteral::PORT_FILE);
    writePrinterFile(3, "C", "010301", OutPortLiteral::PORT_USB2);
    tovra::ModelControler& m = models();
    EXPECT_EQ(m.getPrinterNo("b"), 2);
    EXPECT_EQ(m.getPrinterNo("D"), -1);
    // Printers 1 and 2 share this model, and the lower number is returned.
    EXPECT_EQ(m.getFirstPrinterNo("0102", "01", "00"), 1);
    // The third part counts as well: no printer is registered with "01" there, so the search finds
    // none.
    EXPECT_EQ(m.getFirstPrinterNo("0102", "01", "01"), -1);
    // True when another registered printer has the same model: A shares 010201 with B, while C is
    // alone with 010301.
    EXPECT_TRUE(m.isOneOfModel("A"));
    EXPECT_FALSE(m.isOneOfModel("C"));
    // Counts distinct models, not printers: three printers, two models.
    EXPECT_EQ(m.getRegisterModelProperties().size(), 2);
    // 010301 has no USB 2.0 port: the stored kind finds no set.
    EXPECT_FALSE(m.getCurrentPortProperty(3));
    // An unregistered number gives 0 here, unlike the lookups of printer numbers, which give -1.
    EXPECT_EQ(m.getCurrentPortCode(9), 0);
    m.setCurrentPrinter(3);
    EXPECT_EQ(m.getCurrentPrinterNo(), 3);
    EXPECT_EQ(m.getCurrentModelProperty(), m.getModelProperty("0103", "01"));
    EXPECT_EQ(m.getModelItem(3)->getModel(), "RS-1600H");
}

TEST_F(ModelControlerTest, ProfileCheckNamesTheFirstMissingGroup)
{
    writePrinterFile(1, "Sep", "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    EXPECT_TRUE(m.checkAllModelProfileInstration(nullptr));

    // Drops the controller before the row changes, so the next models() call builds one that sees
    // it. From here on m refers to the old controller and must not be used.
    disposeSingletons();
    // Marks only the separation profiles of this printer's model as not installed, so the message
    // must be the one for that group.
    execSql("UPDATE DeviceProfile SET Installed = 0 WHERE ProfileKind = 'Separation' AND ModelCode = '0102'");
    EXPECT_FALSE(models().checkAllModelProfileInstration(nullptr));
    EXPECT_TRUE(shown(tovra::ModelControler::MSG_NO_PROF_SEPA));
}

// Window classes are composed from a printer's media family and model code, which the program's
// bindings take from the registered printers.
TEST_F(ModelControlerTest, ThePrinterKeysOfComposedClassNamesComeFromTheRegisteredPrinters)
{
    writePrinterFile(1, "Roll", "010201", OutPortLiteral::PORT_FILE);
    tovra::ModelControler& m = models();
    tovra::TovraClasses::installBindings();
    // The keys have to be fetched while the bindings are in place. They are returned by value, so
    // they can still be checked after the reset below.
    const std::optional<rip::ClassUtil::PrinterKeys> keys = rip::ClassUtil::getPrinterKeys(1);
    // No printer 7 is registered, which must give an empty result rather than keys with blank
    // fields.
    const std::optional<rip::ClassUtil::PrinterKeys> none = rip::ClassUtil::getPrinterKeys(7);
    // The bindings are static and would outlive this test, so they are cleared here. This comes
    // before the first ASSERT, because a failed ASSERT returns from the test and would skip the
    // clearing.
    rip::ClassUtil::setPrinterKeySource({});
    rip::AbPrnDependXmlProperty::setPrinterBinder({});
    rip::AbEditableConditionControler::setConditionWindowFactory({});
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->code, "0102");
    EXPECT_EQ(keys->subCode, "01");
    EXPECT_EQ(keys->printerName, "Roll");
    EXPECT_EQ(keys->vertical, m.getModelProperty(1)->isVertical());
    EXPECT_FALSE(none);
}

// Every picture the program asks for is in the installation: each fixed name of the resource
// table, the vendor's logo and icon, the product's icon, the edition's start-up and version
// pictures, and a picture and an icon of every model of the model table.
TEST_F(ModelControlerTest, EveryPictureTheProgramAsksForIsInstalled)
{
    rip::ResourceLoader& loader = rip::ResourceLoader::getInstance();
    QStringList missing;
    // Collects names instead of failing at the first one, so a single run reports every missing
    // picture. An image under 8 pixels on either side counts as missing too.
    const auto expect = [&missing](const QString& what, const QImage& image) {
        if (image.isNull() || image.width() < 8 || image.height() < 8)
            missing << what;
    };
    for (const char* name : rip::ResourceLiteral::FIXED_PICTURES)
        expect(QString::fromLatin1(name), loader.getImage(QString::fromLatin1(name)));
    const QString vendor = QString::fromLatin1(tovra::ZvkTovra::DEFAULT_VENDOR);
    expect("logo", loader.getLogoImage(vendor));
    expect("vendor icon", loader.getVendorIconImage(vendor));
    expect("product icon", loader.getProductIconImage());
    // The start-up and version pictures are looked up by the product joined with the first edition
    // subtitle.
    const QString edition = rip::PropVersion::getInstance().getProduct() + tovra::ZvkTovra::getEditionSubTitles().constFirst();
    expect("start-up picture", loader.getStartupImage(edition));
    expect("version picture", loader.getVersionImage(edition));
    const QList<rip::ModelItem> supported = models().getSupportedModels();
    // Keeps the loop from passing on an empty or badly shortened model list, where no picture
    // would be checked.
    ASSERT_GE(supported.size(), 30);
    for (const rip::ModelItem& item : supported) {
        expect("model " + item.getCode() + item.getSubCode(), loader.getModelImage(item.getCode(), item.getSubCode()));
        expect("model icon " + item.getCode() + item.getSubCode(), loader.getModelIconImage(item.getCode(), item.getSubCode()));
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}
