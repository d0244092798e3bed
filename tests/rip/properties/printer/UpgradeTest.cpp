#include "PrinterSettingsTestSupport.h"

#include "rip/properties/ModelItem.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropPrinter.h"
#include "rip/properties/PropSvcAtServer.h"

#include "support/TestSupport.h"

#include <functional>

using namespace rip;

// The upgrade of the files that have no step of their own: a file of an older version keeps
// every stored value and gets the keys it lacks; the files the system writes are saved in the
// current version, the model files in the Env folder are only read.
class UpgradeTest : public PrinterSettingsTest {
protected:
    void TearDown() override
    {
        PropSvcAtServer::disposeInstance();
        PrinterSettingsTest::TearDown();
    }
};

TEST_F(UpgradeTest, OlderFilesKeepTheirValuesAndGainTheMissingKeys)
{
    using Make = std::function<std::shared_ptr<AbTextProperty>()>;
    struct Case {
        const char* file;          // below the installation
        const char* stored;
        const char* kept;          // key=value
        const char* filled;        // key=value
        const char* version;
        bool saved;
    };
    const std::pair<Case, Make> cases[] = {
        {{"Env/Model010201.properties", "_VERSION=2.00\nF_Tiling=false\n", "F_Tiling=false", "F_Paneling=true", "2.01",
          false},
         [] { return AbPropModel::newInstance(ModelItem("0102", "01", "M")); }},
        {{"Env/PlotterModel013302.properties", "_VERSION=1.00\nO_SpeedDefault=20\n", "O_SpeedDefault=20",
          "O_PressDefault=100", "2.00", false},
         [] { return AbPropPlotterModel::newInstance(ModelItem("0133", "02", "M")); }},
        {{"Printer/Printer_02.properties", "_VERSION=1.00\nPrinterName=Back room\n", "PrinterName=Back room",
          "PortCode=", "2.00", true},
         [] { return std::make_shared<PropPrinter>(2); }},
        {{"Env/HotFolder_04.properties", "_VERSION=1.00\nCondition=Banners\nHotDir=/srv/hot/Banners\n",
          "HotDir=/srv/hot/Banners", "PortName=QNP_MON04", "2.00", true},
         [] { return std::make_shared<PropHotFolder>(4); }},
    };
    for (const auto& [c, make] : cases) {
        SCOPED_TRACE(c.file);
        const QString path = i_dir.filePath(QStringLiteral("install/") + c.file);
        ASSERT_TRUE(testsupport::writeFile(path, c.stored));
        const std::shared_ptr<AbTextProperty> p = make();
        ASSERT_EQ(p->getPath(), path);
        const QString kept = c.kept, filled = c.filled;
        EXPECT_EQ(p->getString(kept.section(u'=', 0, 0)), kept.section(u'=', 1));
        EXPECT_EQ(p->getString(filled.section(u'=', 0, 0)), filled.section(u'=', 1));
        EXPECT_EQ(p->getString("_VERSION"), c.version);
        if (c.saved) {
            cmn::SortedProperties stored;
            stored.loadFile(path);
            EXPECT_EQ(stored, p->getProperty());
        } else {
            EXPECT_EQ(read(path), c.stored);
        }
    }

    ASSERT_TRUE(write(envFile("SvcAtServer.properties"), "_VERSION=1.00\nStartRetry=5\nIgnore=true\n"));
    AbPropService& svc = PropSvcAtServer::getInstance();
    EXPECT_EQ(svc.getInteger("StartRetry"), 5);
    EXPECT_TRUE(svc.getBoolean("Ignore"));
    EXPECT_EQ(svc.getInteger("StopRetry"), 3);
    EXPECT_EQ(svc.getInteger("WatchInterval"), 100);
    EXPECT_TRUE(read(envFile("SvcAtServer.properties")).contains("_VERSION=2.00"));
}
