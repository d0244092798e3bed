// Edit and print documents made, asked, saved and loaded with nothing of the stores set up: a
// document reaches the stores and their file operations only through the interfaces the
// documents declare.

#include "EditTestSupport.h"

#include "rip/properties/XmlDevices.h"
#include "rip/properties/XmlFiles.h"
#include "rip/properties/XmlPrint.h"

// The documents' own file operations too: each once, no question.
class DocumentsAloneTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        i_files = rip::IfXmlFiles::install(nullptr);
    }
    void TearDown() override
    {
        rip::IfXmlFiles::install(i_files);
        EditTest::TearDown();
    }

    std::shared_ptr<const rip::IfXmlFiles> i_files;
};

TEST_F(DocumentsAloneTest, EditAndPrintDocumentsWithoutStoresAnswerFromWhatTheyHold)
{
    // Nothing installed: no profile and no set is known.
    rip::IfXmlStores::install(nullptr);
    auto print = std::make_shared<rip::XmlPrint>();
    print->setDeviceProfileName(QStringLiteral("Glossy"));
    auto edit = newEdit();
    edit->setRgbProfile(3, QStringLiteral("sRGB Work"));
    edit->setColorAdjustFile(QStringLiteral("Bright"));
    edit->setCutFile(QStringLiteral("Plot"));

    EXPECT_FALSE(edit->convertProfileCode());
    EXPECT_EQ(edit->getRgbProfileCode(), 3);
    EXPECT_FALSE(edit->isInstalledRgbProfile());
    EXPECT_FALSE(edit->isExistColorAdjustFile(*print));
    EXPECT_FALSE(edit->isExistCutFile());
    EXPECT_TRUE(edit->queryColorAdjustFilePath(QStringLiteral("Glossy")).isEmpty());
    EXPECT_TRUE(edit->queryCutFilePath().isEmpty());

    auto editBack = roundTrip(*edit, "edit.xml");
    ASSERT_TRUE(editBack);
    EXPECT_TRUE(editBack->equals(edit.get()));
    EXPECT_EQ(editBack->getColorAdjustFile(), QStringLiteral("Bright"));
    // Saved again over the file and its backup.
    edit->setCutFile(QStringLiteral("Plot 2"));
    editBack = roundTrip(*edit, "edit.xml");
    ASSERT_TRUE(editBack);
    EXPECT_EQ(editBack->getCutFile(), QStringLiteral("Plot 2"));
    auto printBack = roundTrip(*print, "print.xml");
    ASSERT_TRUE(printBack);
    EXPECT_TRUE(printBack->equals(print.get()));
    EXPECT_EQ(printBack->getDeviceProfileName(), QStringLiteral("Glossy"));

    // The stand-in knows the profile: the same document now finds it and its code.
    rip::IfXmlStores::install(i_profiles);
    edit->setRgbProfile(1, QStringLiteral("SRGB WORK"));
    EXPECT_TRUE(edit->isInstalledRgbProfile());
    EXPECT_TRUE(edit->convertProfileCode());
    EXPECT_EQ(edit->getRgbProfileCode(), 3);
}

TEST_F(DocumentsAloneTest, PrintDocumentWithoutDevicesKnowsNoProfileOrSet)
{
    struct Restore {
        std::shared_ptr<const rip::IfXmlDevices> devices = rip::IfXmlDevices::install(nullptr);
        ~Restore() { rip::IfXmlDevices::install(devices); }
    } restore;
    rip::XmlPrint print;
    print.setDeviceProfile(12, QStringLiteral("Glossy"));
    print.setDefaults();
    EXPECT_TRUE(print.getDeviceAdjustSet().isNull()) << "no store names a default set";

    print.setDeviceAdjustSet(QStringLiteral("Fine"));
    EXPECT_EQ(print.queryDeviceAdjustFile(), QStringLiteral("Fine.properties"));
    EXPECT_FALSE(print.isExistDeviceAdjustFile());
    EXPECT_FALSE(print.isExistProfile(0));
    EXPECT_FALSE(print.isInstalledProfile(0));
    EXPECT_FALSE(print.convertProfileCode());
    EXPECT_EQ(print.getDeviceProfileCode(), 12);
    EXPECT_FALSE(print.getSpecialInksetItem());
    EXPECT_TRUE(print.getSpecialInksetColorCodes().isEmpty());
}
