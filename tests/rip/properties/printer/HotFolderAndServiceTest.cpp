/*
 * Checks the settings of hot folders and of the Windows services the program controls, as they are
 * created, loaded, copied and used. The hot-folder tests compare the whole key table derived from
 * a folder number with the one read from a stored file. The service tests put a JSON service table
 * on disk, let a ServiceAdapter start or stop a service according to its settings object, and read
 * the table back to see what was called. The settings objects are single instances and the
 * host-name source is static, so the fixtures reset them around the tests.
 */
#include "PrinterSettingsTestSupport.h"

#include "rip/dll/ScmAccess.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropSvcAtServer.h"
#include "rip/properties/PropSvcAtSpool.h"
#include "rip/properties/PropSvcICS.h"
#include "rip/properties/PropSvcPrintSpooler.h"
#include "rip/properties/PropSvcVorelaRip.h"
#include "rip/service/ServiceAdapter.h"
#include "rip/stat/SysStat.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

using namespace rip;

class HotFolderTest : public PrinterSettingsTest {
protected:
    void TearDown() override
    {
        // The host-name source is static and outlives the test; an empty one takes out the
        // function that the spooler-name test installed.
        SysStat::setHostNameSource({});
        PrinterSettingsTest::TearDown();
    }
};

// The number is padded to two digits and used in the file name, the header and the names. Negative
// numbers are a kind of their own: the file name has no underscore, Method is 3 instead of 0, and
// there are no port, printer or share names.
TEST_F(HotFolderTest, NewFoldersGetTheirNamesFromTheNumber)
{
    const QString hot = i_env->queryHotRootDir_();
    struct Case {
        qint32 no;
        const char* file;
        const char* header;
        QMap<QString, QString> keys;
    };
    const Case cases[] = {
        {1, "HotFolder_01.properties", "HotFolder(01) setting",
         {{"_VERSION", "2.00"}, {"PortName", "QNP_MON01"}, {"PrinterName", "ZVK_01"}, {"SharedPrinter", "ZVK_SHARE_01"},
          {"HotShare", "HOT_01"}, {"Comment", "01"}, {"Condition", ""}, {"Method", "0"}, {"PrinterNo", "1"},
          {"HotDir", hot + "01"}}},
        {12, "HotFolder_12.properties", "HotFolder(12) setting",
         {{"_VERSION", "2.00"}, {"PortName", "QNP_MON12"}, {"PrinterName", "ZVK_12"}, {"SharedPrinter", "ZVK_SHARE_12"},
          {"HotShare", "HOT_12"}, {"Comment", "12"}, {"Condition", ""}, {"Method", "0"}, {"PrinterNo", "1"},
          {"HotDir", hot + "12"}}},
        {-1, "HotFolder-01.properties", "HotFolder(-01) setting",
         {{"_VERSION", "2.00"}, {"Method", "3"}, {"PrinterNo", "1"}, {"HotDir", hot + "-01"}}},
        {-2, "HotFolder-02.properties", "HotFolder(-02) setting",
         {{"_VERSION", "2.00"}, {"Method", "3"}, {"PrinterNo", "1"}, {"HotDir", hot + "-02"}}},
    };
    for (const Case& c : cases) {
        PropHotFolder f(c.no);
        EXPECT_EQ(f.getPath(), envFile(c.file)) << c.no;
        EXPECT_EQ(f.getHeader(), c.header);
        // The complete table is compared, so a surplus key fails as well, for instance a PortName
        // in folder -1.
        EXPECT_EQ(table(f), c.keys) << c.no;
        EXPECT_FALSE(QFileInfo::exists(f.getPath())) << "the hot-folder controller saves new folders";
    }
    PropHotFolder one(1);
    EXPECT_EQ(one.getPortDescription(), "01");
    EXPECT_EQ(one.queryHotFolderName(), hot + "01");
    EXPECT_EQ(one.queryHotShareName(), "HOT_01");
    EXPECT_EQ(one.queryPortName(), "QNP_MON01");
    EXPECT_EQ(one.queryPrinterName(), "ZVK_01");
    EXPECT_EQ(one.querySharedPrinterName(), "ZVK_SHARE_01");
    EXPECT_EQ(one.queryComment(), "01");
    EXPECT_EQ(one.queryPrinterNo(), 1);
    EXPECT_EQ(one.queryPortMonitorName(), i_env->getPortMonitorName());
    EXPECT_EQ(one.queryPpdFileName(), i_env->getPpdFileName());
}

TEST_F(HotFolderTest, StoredFolderIsLoadedAsItIs)
{
    // The file has three keys only. They must not be filled up with the names a new folder 3 would
    // get, so the port name reads as null.
    ASSERT_TRUE(write(envFile("HotFolder_03.properties"), "_VERSION=2.00\nHotDir=/srv/hot/Posters\nPrinterNo=2\n"));
    PropHotFolder f(3);
    EXPECT_EQ(table(f), (QMap<QString, QString>{{"_VERSION", "2.00"}, {"HotDir", "/srv/hot/Posters"}, {"PrinterNo", "2"}}));
    EXPECT_EQ(f.queryPrinterNo(), 2);
    EXPECT_TRUE(f.queryPortName().isNull());
}

// The name is the printer name, an underscore and the host name, cut at the end. In the first row
// 25 + 1 + 10 makes 36 characters, so only "host5" is left of the host; in the second 20 + 1 + 10
// fits exactly.
TEST_F(HotFolderTest, SpoolerNameIsCutTo31Characters)
{
    struct Case { const char* printer; const char* host; const char* name; };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "host567890", "ABCDEFGHIJKLMNOPQRSTUVWXY_host5"},   // 36 cut to 31
        {"ABCDEFGHIJKLMNOPQRST", "host567890", "ABCDEFGHIJKLMNOPQRST_host567890"},        // exactly 31
        {"ZVK_01", "rip", "ZVK_01_rip"},
        {"ZVK_01", "", "ZVK_01_QNPx"},                                                     // host unknown
    };
    PropHotFolder f(1);
    for (const Case& c : cases) {
        const QString host = c.host;
        // The function keeps its own copy of the host, as it stays installed after this round of
        // the loop. The same folder object serves all rows, so its answer has to follow both the
        // new host and the new printer name.
        SysStat::setHostNameSource([host] { return host; });
        f.set(QString("PrinterName"), QString(c.printer));
        EXPECT_EQ(f.queryMaclanSpoolerName(), c.name);
    }
}

TEST_F(HotFolderTest, CopyTakesTheNumberNameAndPortAndDriverFlags)
{
    PropHotFolder source(2);
    // The backup must come before the renaming, because it keeps the name held at that moment:
    // "ZVK_02" is later the last name and "ZVK_RENAMED" the current one.
    source.backupPrinterName();
    source.set(QString("PrinterName"), QString("ZVK_RENAMED"));
    source.notifyMonitorExistence(true);
    source.notifyPortExistence(true);
    source.notifyDriverExistence(true);
    source.notifyPrinterExistence(true);
    PropHotFolder target(5);
    // Source and target are given opposite monitor flags, so the false found after the copy shows
    // that this flag is not taken over.
    target.notifyMonitorExistence(false);
    source.copy(&target);
    EXPECT_EQ(target.getHotNo(), 2);
    EXPECT_EQ(target.getPortDescription(), "02");
    EXPECT_EQ(target.queryLastPrinterName(), "ZVK_02");
    EXPECT_EQ(target.queryPrinterName(), "ZVK_RENAMED");   // the shared table
    EXPECT_EQ(target.getPath(), source.getPath());
    EXPECT_TRUE(target.getPortExistence());
    EXPECT_TRUE(target.getDriverExistence());
    EXPECT_FALSE(target.getMonitorExistence());
    EXPECT_FALSE(target.getPrinterExistence());
}

// The five settings objects live as long as the process unless disposed. They are dropped before
// and after each test, so that none carries values over from another test's folder.
class ServiceTest : public PrinterSettingsTest {
protected:
    void SetUp() override
    {
        PrinterSettingsTest::SetUp();
        disposeAll();
        // The base has to be set up first, as its folder is used for the path. The service table
        // itself does not exist until services() writes it.
        i_sServices = i_dir.filePath("services.json");
        ScmAccess::setServiceFile(i_sServices);
    }
    void TearDown() override
    {
        disposeAll();
        PrinterSettingsTest::TearDown();
    }
    static void disposeAll()
    {
        PropSvcPrintSpooler::disposeInstance();
        PropSvcVorelaRip::disposeInstance();
        PropSvcICS::disposeInstance();
        PropSvcAtSpool::disposeInstance();
        PropSvcAtServer::disposeInstance();
    }
    // The service table of the service-control stand-in: one service that refuses its first
    // `failures` starts and stops.
    void services(const QString& name, int failures, bool running = false)
    {
        QJsonObject s{{"displayName", name + " display"}, {"running", running}, {"startFailures", failures},
                      {"stopFailures", failures}};
        // Each call replaces the whole table, so the refusals start afresh and no other service is
        // installed. A failed write ends only this helper, not the test that called it.
        ASSERT_TRUE(write(i_sServices, QJsonDocument(QJsonObject{{name, s}}).toJson()));
    }
    QJsonObject service(const QString& name)
    {
        return QJsonDocument::fromJson(read(i_sServices)).object().value(name).toObject();
    }
    // The start (stop) calls the stand-in saw since services(): the refusals it used up and the
    // one that changed the service's state.
    int calls(const QString& name, int failures, bool start)
    {
        // Valid only if the service began in the opposite state, since the final state counts as
        // one call. With 10 refusals of which 6 are left and the service still stopped, a start
        // made 4 calls; with 2 refusals used up and the service running, it made 3.
        const QJsonObject s = service(name);
        const int refused = failures - s.value(start ? "startFailures" : "stopFailures").toInt();
        return refused + (s.value("running").toBool() == start ? 1 : 0);
    }

    QString i_sServices;
};

TEST_F(ServiceTest, FirstUseWritesEachServicesSettings)
{
    struct Case { AbPropService* svc; const char* file; const char* name; const char* interval; };
    // Asking for an instance is what writes its file, so all five files exist once this table is
    // built.
    const Case cases[] = {
        {&PropSvcPrintSpooler::getInstance(), "SvcSpoolSv.properties", "Spooler", "500"},
        {&PropSvcVorelaRip::getInstance(), "SvcVorelaRip.properties", "RIPService", "100"},
        {&PropSvcICS::getInstance(), "SvcICS.properties", "SharedAccess", "100"},
        {&PropSvcAtSpool::getInstance(), "SvcAtSpool.properties", "Miramar AppleTalk Print Server", "100"},
        {&PropSvcAtServer::getInstance(), "SvcAtServer.properties", "Miramar AppleTalk File Server", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.svc->getPath(), envFile(c.file));
        EXPECT_EQ(c.svc->getName(), c.name);
        // Compared byte for byte, including the header line and the sorted order of the keys. Only
        // the name and the watch interval differ between the services.
        EXPECT_EQ(read(envFile(c.file)), QByteArray("#Service (") + c.name + ") setting\nIgnore=false\nStartRetry=3\n"
                                             "StartTimeout=10\nStopRetry=3\nStopTimeout=10\nWatchInterval=" +
                                             c.interval + "\n_VERSION=2.00\n");
    }
    EXPECT_EQ(PropSvcAtSpool::getInstance().getDesc(), "AtSpool");

    // A changed file is read again after disposeInstance.
    ASSERT_TRUE(write(envFile("SvcICS.properties"), "_VERSION=2.00\nStartRetry=-1\n"));
    // The living object still answers 3 from memory although the file already says -1.
    EXPECT_EQ(PropSvcICS::getInstance().getInteger("StartRetry"), 3);
    PropSvcICS::disposeInstance();
    EXPECT_EQ(PropSvcICS::getInstance().getInteger("StartRetry"), -1);
}

TEST_F(ServiceTest, StartAndStopRetryAsTheSettingsSay)
{
    struct Case {
        const char* retry;
        int refusals;
        bool ok;
        int calls;
    };
    // The setting counts the repeats after the first attempt, so 3 allows four calls. -1 is
    // special: nothing is called and the result is still true.
    const Case cases[] = {
        {"3", 10, false, 4},   // three retries after the first attempt
        {"3", 2, true, 3},
        {"0", 10, false, 1},
        {"0", 0, true, 1},
        {"-1", 10, true, 0},   // never started
        {"x", 10, false, 1},   // not a number reads as 0
    };
    AbPropService& svc = PropSvcVorelaRip::getInstance();
    for (const Case& c : cases) {
        for (bool start : {true, false}) {
            SCOPED_TRACE(std::string(c.retry) + (start ? " start" : " stop"));
            // The service starts out in the state opposite to the wanted one, which calls() relies
            // on, and each run gets its refusals anew.
            services("RIPService", c.refusals, !start);
            svc.set(QString(start ? "StartRetry" : "StopRetry"), QString(c.retry));
            ServiceAdapter adapter(svc);
            EXPECT_EQ(start ? adapter.start() : adapter.stop(), c.ok);
            EXPECT_EQ(calls("RIPService", c.refusals, start), c.calls);
        }
    }
}

// "Ignore" only changes the answer of isIgnore here: isExist stays true, the display name is found
// and start() really starts the service.
TEST_F(ServiceTest, IgnoredServiceCountsAsNotInstalledButStillStarts)
{
    services("RIPService", 0);
    AbPropService& svc = PropSvcVorelaRip::getInstance();
    svc.set(QString("Ignore"), true);
    ServiceAdapter adapter(svc);
    EXPECT_TRUE(adapter.isExist());
    EXPECT_TRUE(adapter.isIgnore());
    EXPECT_EQ(adapter.getDisplayName(), "RIPService display");
    EXPECT_TRUE(adapter.start());
    EXPECT_TRUE(service("RIPService").value("running").toBool());

    // A service that is not installed: "Ignore" is not read.
    ServiceAdapter spooler(PropSvcPrintSpooler::getInstance());
    PropSvcPrintSpooler::getInstance().set(QString("Ignore"), true);
    EXPECT_FALSE(spooler.isExist());
    // A new adapter is made after "Ignore" was set, so its false answer cannot come from the
    // adapter having been created too early.
    EXPECT_FALSE(ServiceAdapter(PropSvcPrintSpooler::getInstance()).isIgnore());
    EXPECT_TRUE(spooler.getDisplayName().isNull());
    EXPECT_FALSE(spooler.start());
}
