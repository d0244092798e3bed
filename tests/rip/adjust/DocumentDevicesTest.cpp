// The stores' answer to what the documents ask of a printer's devices: the profile controllers of
// the class factory and the device-adjustment store of the printer's model, as a print document
// reaches them.

#include "rip/adjust/AdjustStoreScope.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/LiteralText.h"
#include "rip/adjust/DocumentDevices.h"
#include "rip/properties/XmlDeviceRecords.h"
#include "rip/properties/XmlDevices.h"
#include "rip/properties/print/PrintTestSupport.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using printtest::PRINTER;
using printtest::GLOSSY;

// A controller with nothing of its own, so the base class gives the answers from whatever the
// fixture puts in. One instance is filled with a profile and the other left empty, which shows
// which of the two a request was sent to. The tests then ask through rip::IfXmlDevices, for
// profiles by code, name or method and for device-adjustment sets by printer, and compare the
// answers with this setup and the files on disk.
class TestProfiles final : public rip::AbDeviceProfileControler {};

// Printer 1 of model 010201 with a device-adjustment store under a test folder, a colour
// controller that knows one profile (its file in the profile folder) and a separation controller
// that knows none.
class DocumentDevicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        // The tests ask through rip::IfXmlDevices::get() and do not name DocumentDevices
        // themselves, so this has to run before them.
        rip::DocumentDevices::install();
        const auto glossy = printtest::makeProfile(GLOSSY, QStringLiteral("Glossy"), 1200);
        // The profile has one calibration, code 5. The table of cases asks for 5 and for 6 to get
        // one hit and one miss.
        glossy->setCalibrations({rip::CalibrationItem(5, 0, QDateTime(), QString())});
        colorProfiles.setDeviceProfiles({{GLOSSY, glossy}});
        colorProfiles.setProfileFolder(i_dir.path());
        // The file carries the profile's name without an ending. Three letters are enough as
        // content for the profile to count as installed.
        ASSERT_TRUE(testsupport::writeFile(i_dir.filePath(QStringLiteral("Glossy")), "icc"));
        // The four sources are the colour controller, the separation controller, the test for a
        // code and the test for an installed name. A code counts as known when it gives a name
        // that is not empty. The first two ignore the printer number and capture this fixture, so
        // they must be withdrawn before it ends.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &colorProfiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &separationProfiles; },
            [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return !c->getProfileName(code).isEmpty(); },
            [](rip::AbDeviceProfileControler* c, const QString& name) { return c->isProfileInstalled(name); });
        i_stores = std::make_unique<adjusttest::AdjustStoreScope>(i_dir.path());
        // The printer is added to the scope's own list, so the scope must exist first. The model
        // number given here is also the folder name that deviceSet() uses.
        i_stores->printers().addPrinter(PRINTER, QStringLiteral("010201"));
    }

    void TearDown() override
    {
        i_stores.reset();
        // The installed functions point into this fixture. Empty ones replace them, or a later
        // call would reach members that no longer exist.
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
    }

    // Takes the name with its ending, so that a test can also place a ".bak" copy.
    QString deviceSet(const QString& name) const { return i_dir.filePath(QStringLiteral("Adjust/Device/010201/") + name); }

    // Declared first and so destroyed last: the folder outlives the controllers and stores that
    // use it.
    QTemporaryDir i_dir;
    TestProfiles colorProfiles;
    TestProfiles separationProfiles;
    std::unique_ptr<adjusttest::AdjustStoreScope> i_stores;
};

} // namespace

TEST_F(DocumentDevicesTest, ProfilesComeFromTheControllerTheirCodeNameOrMethodPicks)
{
    const auto devices = rip::IfXmlDevices::get();
    // The optional picks the overload that takes a code; a QString picks the one that takes a
    // name.
    const auto byCode = devices->getProfileInfo(PRINTER, std::optional<qint32>(GLOSSY));
    ASSERT_TRUE(byCode);
    EXPECT_EQ(byCode->getInteger(QStringLiteral("FeedResolution")), 1200);
    EXPECT_EQ(devices->getProfileInfo(PRINTER, QStringLiteral("GLOSSY")), byCode) << "a name ignores case";
    EXPECT_FALSE(devices->getProfileInfo(PRINTER, std::optional<qint32>(13)));
    EXPECT_FALSE(devices->getProfileInfo(PRINTER, QStringLiteral("Matte")));
    EXPECT_EQ(devices->getProfileCode(PRINTER, QStringLiteral("glossy")), GLOSSY);
    // An unknown name gives no code at all rather than a number such as 0, while an unknown code
    // gives an empty name.
    EXPECT_EQ(devices->getProfileCode(PRINTER, QStringLiteral("Matte")), std::nullopt);
    EXPECT_EQ(devices->getProfileName(PRINTER, GLOSSY), QStringLiteral("Glossy"));
    EXPECT_TRUE(devices->getProfileName(PRINTER, 13).isEmpty());

    // One row asks for a profile by method and name. "exists" is the expected answer for both the
    // existence and the installation check, as the one known profile also has its file.
    struct Case { qint32 method; const char* name; std::optional<qint32> calibration; bool exists; bool calibrated; };
    // Method 0 asks the colour controller. The second row shows that a calibration the profile
    // lacks does not make the profile itself unknown, and the last that method 2 does not fall
    // back to the colour controller.
    const Case cases[] = {
        {0, "Glossy", 5, true, true},
        {0, "Glossy", 6, true, false},
        {0, "Matte", 5, false, false},
        {1, "Glossy", 5, false, false},   // the separation controller knows no profile
        {2, "Glossy", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.name);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(devices->isProfileExist(PRINTER, c.method, name), c.exists);
        EXPECT_EQ(devices->isProfileInstalled(PRINTER, c.method, name), c.exists);
        EXPECT_EQ(devices->isCalibrationExist(PRINTER, c.method, name, c.calibration), c.calibrated);
    }
}

TEST_F(DocumentDevicesTest, DeviceAdjustmentSetsOfThePrintersStore)
{
    ASSERT_TRUE(testsupport::writeFile(deviceSet(QStringLiteral("Fine.properties")),
                                       "FeedAdjust[WhichUse]=2\nFeedAdjust[Value]=7\n"));
    // This set exists as a backup copy alone, without its properties file.
    ASSERT_TRUE(testsupport::writeFile(deviceSet(QStringLiteral("Lost.properties.bak")), "a=1\n"));
    const auto devices = rip::IfXmlDevices::get();

    EXPECT_TRUE(devices->isExistDeviceAdjust(PRINTER, QStringLiteral("Fine")));
    EXPECT_FALSE(devices->isExistDeviceAdjust(PRINTER, QStringLiteral("Missing")));
    // The question changes the disk: the copy is put back as the properties file, which the next
    // check finds. Swapping the two checks would break the test.
    EXPECT_TRUE(devices->isExistDeviceAdjust(PRINTER, QStringLiteral("Lost"))) << "put back from its copy";
    EXPECT_TRUE(QFile::exists(deviceSet(QStringLiteral("Lost.properties"))));

    const auto fine = devices->getDeviceAdjust(PRINTER, QStringLiteral("Fine"));
    ASSERT_TRUE(fine);
    // The 2 in the file is TYPE_USER. The key constants are Latin-1 text and have to be converted
    // before the lookup.
    EXPECT_EQ(fine->getInteger(QString::fromLatin1(rip::IfXmlDeviceAdjust::FEED_ADJUST_WHICH_USE)),
              rip::IfXmlDeviceAdjust::TYPE_USER);
    EXPECT_EQ(fine->getInteger(QString::fromLatin1(rip::IfXmlDeviceAdjust::FEED_ADJUST_VALUE)), 7);
    // A set without its file is not made up.
    EXPECT_FALSE(devices->getDeviceAdjust(PRINTER, QStringLiteral("Missing")));
    // Asking for the set must not leave a file behind either, or the next existence check would
    // find one.
    EXPECT_FALSE(QFile::exists(deviceSet(QStringLiteral("Missing.properties"))));

    // The default name is taken from the table of literals, so the test compares with the same
    // entry instead of a fixed word.
    EXPECT_EQ(devices->getDefaultDeviceAdjustName(PRINTER), rip::LiteralText::get("v016"));

    // A printer the model controller does not know has no store.
    EXPECT_FALSE(devices->isExistDeviceAdjust(2, QStringLiteral("Fine")));
    EXPECT_FALSE(devices->getDeviceAdjust(2, QStringLiteral("Fine")));
    // The string has to be null, which is stricter than empty, so a caller can tell "no store"
    // from a name without characters.
    EXPECT_TRUE(devices->getDefaultDeviceAdjustName(2).isNull());
}
