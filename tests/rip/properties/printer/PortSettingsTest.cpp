/*
 * Checks the settings class of each output port kind: its defaults, its file, its upgrade from
 * older versions, and the values it takes from the registry, the port listing and the hot folders.
 * AbPropOutPort::newInstance picks the class by port code and either keeps the settings in memory,
 * given an empty folder, or binds them to a printer's settings folder. The fixture redirects the
 * registry to a file and lets a test plug in its own port listing and hot-folder controller. Those
 * hooks are shared by the whole process, so TearDown has to clear them. FilePortTest builds on
 * this to cover where print data files are written.
 */
#include "PrinterSettingsTestSupport.h"

#include "rip/dll/RegistryAccess.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <atomic>
#include <thread>
#include <vector>

using namespace rip;

namespace {

constexpr int HKLM = RegistryAccess::HKEY_LOCAL_MACHINE;

// Hot-folder numbers to settings, as the hot-folder controller would hold them.
class TestHotFolders final : public AbHotControler {
public:
    // An unknown number yields a null pointer, which is how the tests present a hot folder that
    // does not exist.
    std::shared_ptr<PropHotFolder> getProperty(qint32 hotNo) override { return i_hot.value(hotNo); }
    bool _addPrinter(qint32) override { return false; }
    bool _removePrinter(qint32) override { return false; }
    // Public so that a test can fill it directly.
    QMap<qint32, std::shared_ptr<PropHotFolder>> i_hot;
};

} // namespace

class PortSettingsTest : public PrinterSettingsTest {
protected:
    void SetUp() override
    {
        PrinterSettingsTest::SetUp();
        // The instance is created once and reused by later tests, but the store file moves to this
        // test's own directory, so registry values do not carry over.
        if (!RegistryAccess::getInstance())
            RegistryAccess::newInstance();
        RegistryAccess::setStoreFile(i_dir.filePath("registry.json"));
    }
    void TearDown() override
    {
        // The hooks may still refer to a test's local variables or to a fixture member, so they
        // are emptied before the fixture is destroyed. The base class is torn down last, mirroring
        // SetUp.
        ClassUtil::setHotControlerSource({});
        PortControlers::setPortEnumerator({});
        PortControlers::disposeInstance();
        PrinterSettingsTest::TearDown();
    }
    QString settingsDir(int printer = 1) const { return i_env->queryPrinterEnvDir(printer); }
    RegistryAccess& registry() { return *RegistryAccess::getInstance(); }
};

TEST_F(PortSettingsTest, EveryKindHasItsDefaults)
{
    // Keys shared by all the kinds. The leading space lets the string be appended straight to a
    // case's own list.
    const QString common = " VxlBuffers=2 VxlBufferLines=16 VxlTransWorkers=2 ThroughputLog=false";
    // One row for each port kind. The keys field is a space-separated list of key=value pairs,
    // where nothing after the equals sign means an empty value, and the two flags are the expected
    // results of isStatusActive and isCommandActive.
    struct Case {
        qint32 code;
        const char* file;
        bool status;
        bool commands;
        const char* keys;
    };
    const Case cases[] = {
        {OutPortLiteral::PORT_1284, "OutPort1284.properties", false, true,
         "OutBufSize=1048576 OutBufMin=4096 OutBufMax=1048576 SyncMode=true FixedLengthTransfer=false "
         "PortNo=1 PortNoMin=1 PortNoMax=3 UseECP=true UseDMA=true WriteTmOut=180000"},
        {OutPortLiteral::PORT_1394, "OutPort1394.properties", true, true,
         "OutBufSize=4194304 OutBufMin=1048576 OutBufMax=4194304 SyncMode=false FixedLengthTransfer=true "
         "DevicePortNo= MaxFileOutput=0"},
        {OutPortLiteral::PORT_USB2, "OutPortUsb2.properties", true, true,
         "OutBufSize=4194304 OutBufMin=1048576 OutBufMax=4194304 SyncMode=false FixedLengthTransfer=true "
         "PrinterName= WriteTmOut=3000 MaxFileOutput=0"},
        {OutPortLiteral::PORT_USB_PARA, "OutPortUsbPara.properties", false, true,
         "OutBufSize=4096 OutBufMin=4096 OutBufMax=4096 SyncMode=true FixedLengthTransfer=false "
         "PortNo=1 PortNoMin=1 PortNoMax=999"},
        {OutPortLiteral::PORT_FILE, "OutPortFile.properties", false, false,
         "OutBufSize=1048576 OutBufMin=4096 OutBufMax=1048576 SyncMode=true FixedLengthTransfer=true "
         "HotOut=false Directory= AutoFileName=false"},
        {OutPortLiteral::PORT_NULL, "OutPortNull.properties", false, true,
         "OutBufSize=4194304 SyncMode=false FixedLengthTransfer=true Mbps=0 MaxFileOutput=0"},
        {OutPortLiteral::PORT_PSVR, "OutPortPsvr.properties", true, true,
         "OutBufSize=4194304 OutBufMin=1048576 OutBufMax=4194304 SyncMode=false FixedLengthTransfer=true "
         "HostName= PortNo=19960 PrinterName= ConnectTmOut=3000 SoBufSize=524288 MaxFileOutput=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // In memory: defaults, no file.
        const std::shared_ptr<AbPropOutPort> mem = AbPropOutPort::newInstance(c.code, QString());
        EXPECT_TRUE(mem->getPath().isEmpty());
        EXPECT_EQ(table(*mem), expected(QString::fromLatin1(c.keys) + common));
        EXPECT_EQ(mem->queryPortCode(), c.code);
        EXPECT_EQ(mem->isStatusActive(), c.status);
        EXPECT_EQ(mem->isCommandActive(), c.commands);
        // In a printer's settings folder: the same defaults written to the kind's file.
        const std::shared_ptr<AbPropOutPort> bound = AbPropOutPort::newInstance(c.code, settingsDir());
        EXPECT_EQ(bound->getPath(), settingsDir() + "/" + c.file);
        EXPECT_EQ(bound->getHeader(), "Output port(" + OutPortLiteral::getOutPortDesc(c.code) + ") setting");
        cmn::SortedProperties stored;
        // The file is loaded through a separate object, so the comparison covers what is on disk,
        // not what bound holds in memory.
        stored.loadFile(bound->getPath());
        EXPECT_EQ(stored, mem->getProperty());
        // The printer number is worked out from the settings folder; no test sets it on the port.
        EXPECT_EQ(bound->getPrinterNo(), 1);
    }
    // These two codes have no settings class, so asking for one throws.
    EXPECT_THROW(AbPropOutPort::newInstance(OutPortLiteral::PORT_USB, QString()), ClassNotFoundException);
    EXPECT_THROW(AbPropOutPort::newInstance(OutPortLiteral::PORT_NONE, QString()), ClassNotFoundException);
}

TEST_F(PortSettingsTest, QueriesReadTheirKeys)
{
    PropPort1394 p1394;
    EXPECT_EQ(p1394.queryOutBufSize(), 4194304);
    EXPECT_EQ(p1394.queryOutBufMin(), 1048576);
    EXPECT_EQ(p1394.queryOutBufMax(), 4194304);
    EXPECT_FALSE(p1394.querySynchronous());
    EXPECT_TRUE(p1394.queryFixedLengthTransfer());
    EXPECT_EQ(p1394.queryVxlBuffers(), 2);
    EXPECT_EQ(p1394.queryVxlBufferLines(), 16);
    EXPECT_EQ(p1394.queryVxlTransWorkers(), 2);
    EXPECT_FALSE(p1394.queryThroughputLog());

    PropPort1284 lpt;
    // The port name is a fixed prefix followed by PortNo without padding: 2 gives LPT2 here, and
    // 12 gives USB12 below.
    lpt.set(QString("PortNo"), qint32(2));
    EXPECT_EQ(lpt.queryPortName(), "LPT2");
    EXPECT_TRUE(lpt.queryUseDMA());
    EXPECT_TRUE(lpt.queryUseECP());
    EXPECT_EQ(lpt.queryWriteTimeout(), 180000);
    PropPortUsbPara usb;
    EXPECT_EQ(usb.queryPortName(), "USB1");
    usb.set(QString("PortNo"), qint32(12));
    EXPECT_EQ(usb.queryPortName(), "USB12");

    PropPortPsvr psvr;
    psvr.setHostName("rip-host");
    psvr.setPortNo(20000);
    EXPECT_EQ(psvr.queryHostName(), "rip-host");
    EXPECT_EQ(psvr.getPortNo(), 20000);
    EXPECT_EQ(psvr.queryConnectTimeout(), 3000);
    EXPECT_EQ(psvr.querySoBufSize(), 524288);
    EXPECT_EQ(PropPortNull().querySimulatedMbps(), 0);

    // The retry values are set in the environment after psvr was built, and psvr still reports
    // them, so they must be read at query time and not copied in the constructor.
    i_env->setPrinterSendErrorRetryCounts(5);
    i_env->setPrinterSendErrorRetryInterval(30);
    EXPECT_EQ(psvr.queryPrinterSendErrorRetryCounts(), 5);
    EXPECT_EQ(psvr.queryPrinterSendErrorRetryInterval(), 30);
}

TEST_F(PortSettingsTest, InMemoryPortIsSavedWhereItIsBound)
{
    PropPort1394 p;
    // A port without a folder belongs to no printer; the number appears once setDir has bound it.
    EXPECT_FALSE(p.getPrinterNo());
    p.set(QString("DevicePortNo"), QString("0A1B"));
    p.setDir(settingsDir(2));
    EXPECT_EQ(p.getPath(), settingsDir(2) + "/OutPort1394.properties");
    // setDir must not write anything, so that binding and saving stay separate steps.
    EXPECT_FALSE(QFileInfo::exists(p.getPath()));
    ASSERT_TRUE(p.saveProperty());
    // A second object reads the value from the file, which proves that the change made before
    // binding was saved.
    EXPECT_EQ(PropPort1394(settingsDir(2)).getString("DevicePortNo"), "0A1B");
    EXPECT_EQ(p.getPrinterNo(), 2);
}

TEST_F(PortSettingsTest, DebugFileIndexWrapsAtMaxFileOutput)
{
    struct Case { qint32 max; QList<qint32> indices; bool output; };
    // With a maximum of 3 the index runs 0, 1, 2 and then starts again at 0. A maximum of zero or
    // less gives 0 every time and also turns file output off.
    const Case cases[] = {
        {3, {0, 1, 2, 0, 1}, true},
        {1, {0, 0, 0}, true},
        {0, {0, 0, 0}, false},
        {-2, {0, 0}, false},
    };
    for (qint32 code : {OutPortLiteral::PORT_1394, OutPortLiteral::PORT_USB2, OutPortLiteral::PORT_NULL,
                        OutPortLiteral::PORT_PSVR}) {
        for (const Case& c : cases) {
            // Each case needs a new port, because the running index is kept in the object and
            // would otherwise continue from the previous case.
            const std::shared_ptr<AbPropOutPort> port = AbPropOutPort::newInstance(code, QString());
            // The debug interface is reached by a cast and not through the base class; the pointer
            // stays valid only as long as port does.
            auto* debug = dynamic_cast<IfVxlDebugPortProperty*>(port.get());
            ASSERT_TRUE(debug);
            port->set(QString("MaxFileOutput"), c.max);
            QList<qint32> got;
            for (int i = 0; i < c.indices.size(); ++i)
                got.append(debug->getVxlFileIndex());
            EXPECT_EQ(got, c.indices) << port->getPortDescription().toStdString() << " max " << c.max;
            EXPECT_EQ(debug->queryVxlFileOutput(), c.output);
            EXPECT_EQ(debug->queryVxlFilePath(), "");
            debug->setVxlFilePath("/tmp/P1_0.vxl");
            EXPECT_EQ(debug->queryVxlFilePath(), "/tmp/P1_0.vxl");
        }
    }
    // These kinds have no MaxFileOutput key and do not implement the interface. The temporary port
    // lives until the end of the full expression, so the cast is made on a live object.
    for (qint32 code : {OutPortLiteral::PORT_1284, OutPortLiteral::PORT_USB_PARA, OutPortLiteral::PORT_FILE})
        EXPECT_FALSE(dynamic_cast<IfVxlDebugPortProperty*>(AbPropOutPort::newInstance(code, QString()).get()));
}

TEST_F(PortSettingsTest, JobsAskingAtOnceGetDifferentDebugFileIndices)
{
    // All the threads share this one port, so its index counter is the thing under contention.
    PropPort1394 port;
    constexpr int threads = 8;
    constexpr int each = 2000;
    // The limit equals the total number of calls, 8 × 2000 = 16000, so the index cannot wrap
    // during the run and any repeat is a real duplicate.
    port.set(QString("MaxFileOutput"), qint32(threads * each));
    // Each thread appends to its own inner vector, and the outer one is sized beforehand, so
    // collecting the results needs no lock.
    std::vector<std::vector<qint32>> got(threads);
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop changes it while the threads are running; the
        // rest is shared by reference.
        workers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < each; ++i) got[t].push_back(port.getVxlFileIndex());
        });
    }
    // The threads spin until this is set, so that they start asking at nearly the same moment and
    // overlap more.
    go = true;
    // Every thread must be joined before got is read.
    for (std::thread& w : workers) w.join();
    QSet<qint32> seen;
    for (const auto& list : got)
        for (qint32 index : list) seen.insert(index);
    EXPECT_EQ(seen.size(), threads * each) << "an index was handed out twice";
    // All 16000 indices from 0 to 15999 are used up, so the next call wraps to 0.
    EXPECT_EQ(port.getVxlFileIndex(), 0);
}

TEST_F(PortSettingsTest, OldFileOutputSwitchBecomesMaxFileOutput)
{
    struct Case {
        const char* file;
        qint32 code;
        const char* stored;
        const char* maxFileOutput;   // null: absent
        bool fileOutputKept;
    };
    // The old switch is converted only below a version that depends on the kind: 1394 still
    // converts at 1.05 but not at 1.06, and USB2 at 1.00 but not at 1.01. When converted, true in
    // any case becomes 1 and FileOutput is removed, but a MaxFileOutput already stored, such as 4,
    // wins. Otherwise FileOutput stays and MaxFileOutput gets its default of 0. The PSVR and 1284
    // kinds do not convert at all, and 1284 has no MaxFileOutput.
    const Case cases[] = {
        {"OutPort1394.properties", OutPortLiteral::PORT_1394, "_VERSION=1.05\nFileOutput=true\n", "1", false},
        {"OutPort1394.properties", OutPortLiteral::PORT_1394, "_VERSION=1.05\nFileOutput=true\nMaxFileOutput=4\n", "4", false},
        {"OutPort1394.properties", OutPortLiteral::PORT_1394, "_VERSION=1.00\n", "0", false},
        {"OutPort1394.properties", OutPortLiteral::PORT_1394, "_VERSION=1.06\nFileOutput=true\n", "0", true},
        {"OutPortUsb2.properties", OutPortLiteral::PORT_USB2, "_VERSION=1.00\nFileOutput=TRUE\n", "1", false},
        {"OutPortUsb2.properties", OutPortLiteral::PORT_USB2, "_VERSION=1.01\nFileOutput=true\n", "0", true},
        {"OutPortNull.properties", OutPortLiteral::PORT_NULL, "_VERSION=1.00\nFileOutput=false\n", "0", false},
        {"OutPortPsvr.properties", OutPortLiteral::PORT_PSVR, "_VERSION=1.00\nFileOutput=true\n", "0", true},
        {"OutPort1284.properties", OutPortLiteral::PORT_1284, "_VERSION=1.00\nFileOutput=true\n", nullptr, true},
    };
    ASSERT_TRUE(QDir().mkpath(settingsDir()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.stored);
        ASSERT_TRUE(write(settingsDir() + "/" + c.file, c.stored));
        const std::shared_ptr<AbPropOutPort> port = AbPropOutPort::newInstance(c.code, settingsDir());
        EXPECT_EQ(port->getString("MaxFileOutput"), c.maxFileOutput ? QString(c.maxFileOutput) : QString());
        EXPECT_EQ(port->containsKey("FileOutput"), c.fileOutputKept);
        EXPECT_EQ(port->getString("_VERSION"), "2.00");
        // None of the stored texts contains OutBufSize, so its value shows that the upgrade also
        // fills in missing defaults.
        EXPECT_EQ(port->getInteger("OutBufSize"), c.code == OutPortLiteral::PORT_1284 ? 1048576 : 4194304);
        cmn::SortedProperties stored;
        stored.loadFile(port->getPath());
        EXPECT_EQ(stored, port->getProperty()) << "the upgrade is saved";
        // Several cases use the same file name, so the file and any backup are removed to give the
        // next case a clean start.
        QFile::remove(port->getPath());
        QFile::remove(port->getPath() + ".bak");
    }
}

TEST_F(PortSettingsTest, DefaultsSetTheParallelDmaChannelAndTheFirewireTimeOut)
{
    const QString lpt1 = QString(RegistryLiteral::RKEY_PAR1284_) + "LPT1";
    const QString fw = RegistryLiteral::RKEY_FWPORT;
    // Both entries start with values that differ from the defaults, so the checks below can tell
    // that constructing a port overwrote them.
    ASSERT_EQ(registry().setDwordEntry(HKLM, lpt1, "DMA", 1), 0);
    ASSERT_EQ(registry().setDwordEntry(HKLM, fw, "WriteDataTimeOut", 100), 0);

    // Constructing the port is enough to change the registry: the DMA entry of LPT1 goes from 1 to
    // 3.
    PropPort1284 lpt;
    EXPECT_EQ(registry().getDwordEntry(HKLM, lpt1, "DMA"), 3);
    EXPECT_EQ(lpt.getDmaChannel(1), 3);
    // The first argument selects the port, so this writes under the LPT2 key although the object's
    // own PortNo is 1. A result of 0 means success.
    EXPECT_EQ(lpt.setDmaChannel(2, 1), 0);
    EXPECT_EQ(registry().getDwordEntry(HKLM, QString(RegistryLiteral::RKEY_PAR1284_) + "LPT2", "DMA"), 1);

    PropPort1394 p;
    EXPECT_EQ(registry().getDwordEntry(HKLM, fw, "WriteDataTimeOut"), 500);
    // The registry holds ten times the value used by the methods: 500 reads as 50.0, and 12.34 is
    // stored as the whole number 123.
    EXPECT_DOUBLE_EQ(p.getWriteDataTmout(), 50.0);
    EXPECT_EQ(p.setWriteDataTmout(12.34), 0);
    EXPECT_EQ(registry().getDwordEntry(HKLM, fw, "WriteDataTimeOut"), 123);
}

TEST_F(PortSettingsTest, FirewireDevicePathsNeedTheDeviceId)
{
    PropPort1394 p;
    // Without a device id both paths are empty, so a caller can tell that no device has been
    // chosen.
    EXPECT_EQ(p.queryPlotDevicePath(), "");
    EXPECT_EQ(p.queryStatusDevicePath(), "");
    p.set(QString("DevicePortNo"), QString("00A0B1C2D3E4F506"));
    EXPECT_EQ(p.queryPlotDevicePath(), OutPortLiteral::get1394PlotPath("00A0B1C2D3E4F506"));
    EXPECT_EQ(p.queryStatusDevicePath(), OutPortLiteral::get1394StatusPath("00A0B1C2D3E4F506"));
    EXPECT_NE(p.queryPlotDevicePath(), p.queryStatusDevicePath());
}

TEST_F(PortSettingsTest, UsbDevicePathsAreLookedUpByNameAndKept)
{
    // listings counts how often the port listing is requested, and available decides whether it
    // succeeds, so the test can tell a fresh lookup from a kept result.
    int listings = 0;
    bool available = false;
    PortControlers::setPortEnumerator([&](PortRecords& r) {
        ++listings;
        if (!available)
            return false;
        // This record has the right printer name but the wrong port code. It comes first, so a
        // lookup by name alone would return /dev/wrong.
        r.addRecord();
        r.set("PortCode", OutPortLiteral::PORT_1394);
        r.set("PrinterName", QString("PRN-A"));
        r.set("PlotPath", QString("/dev/wrong"));
        r.addRecord();
        r.set("PortCode", OutPortLiteral::PORT_USB2);
        r.set("PrinterName", QString("PRN-A"));
        r.set("PlotPath", QString("/dev/usb/plot-a"));
        r.set("StatPath", QString("/dev/usb/stat-a"));
        return true;
    });
    PropPortUsb2 p;
    p.set(QString("PrinterName"), QString("PRN-A"));
    EXPECT_EQ(p.queryPlotDevicePath(), "");   // the listing failed: nothing kept
    EXPECT_EQ(listings, 1);
    available = true;
    EXPECT_EQ(p.queryPlotDevicePath(), "/dev/usb/plot-a");
    EXPECT_EQ(p.queryStatusDevicePath(), "/dev/usb/stat-a");
    // One failed listing plus one for each of the two paths makes three: the plot lookup does not
    // fill in the status path as well.
    EXPECT_EQ(listings, 3);
    available = false;
    // The listing would fail again now, so the right answer with an unchanged count can come only
    // from the kept path.
    EXPECT_EQ(p.queryPlotDevicePath(), "/dev/usb/plot-a");   // kept for the life of the object
    EXPECT_EQ(listings, 3);

    PropPortUsb2 other;
    other.set(QString("PrinterName"), QString("PRN-B"));
    available = true;
    // The listing works but has no PRN-B, so the path is empty. A separate object is used because
    // p keeps what it has found.
    EXPECT_EQ(other.queryPlotDevicePath(), "");
}

class FilePortTest : public PortSettingsTest {
protected:
    void SetUp() override
    {
        PortSettingsTest::SetUp();
        // The source returns a plain pointer to the fixture's member, which keeps ownership; the
        // inherited TearDown drops the source before i_hot is destroyed.
        TestHotFolders* hot = &i_hot;
        ClassUtil::setHotControlerSource([hot] { return hot; });
    }
    // Hot folder -1 feeding printer n.
    void vxlHotFolder(qint32 printer)
    {
        auto folder = std::make_shared<PropHotFolder>(PropHotFolder::PORT_VXL);
        folder->set(QString("PrinterNo"), printer);
        i_hot.i_hot.insert(PropHotFolder::PORT_VXL, folder);
    }
    // The folder name is the hot root followed by the number as a sign and two digits, so -1
    // becomes -01.
    QString vxlHotDir() const { return i_env->queryHotRootDir_() + "-01"; }

    TestHotFolders i_hot;
};

TEST_F(FilePortTest, OutputGoesIntoDirectoryOrThePrinterDataHotFolder)
{
    vxlHotFolder(1);
    // Binding to printer 1's folder makes this port belong to printer 1, the same printer the hot
    // folder feeds.
    PropPortFile p(settingsDir(1));
    p.set(QString("Directory"), QString("/data/out"));
    EXPECT_EQ(p.getVxlFileName(), "Default.vxl");
    EXPECT_EQ(p.queryVxlFileDir(), "/data/out");
    EXPECT_EQ(p.queryVxlFilePath(), "/data/out/Default.vxl");
    p.setVxlFileName("job.vxl");
    EXPECT_EQ(p.queryVxlFilePath(), "/data/out/job.vxl");

    // HotOut takes precedence over Directory, which is still set to /data/out; the file name is
    // kept.
    p.set(QString("HotOut"), true);
    EXPECT_EQ(p.queryVxlFileDir(), vxlHotDir());
    EXPECT_EQ(p.queryVxlFilePath(), vxlHotDir() + "/job.vxl");
    QString message;
    EXPECT_TRUE(p.checkVxlFileOutput(message));
    EXPECT_TRUE(shown().isEmpty());

    // Restoring the defaults also resets the file name, although it is not one of the stored keys.
    p.setDefaults();
    EXPECT_EQ(p.getVxlFileName(), "Default.vxl");
}

TEST_F(FilePortTest, PrinterDataHotFolderOfAnotherPrinterIsRefused)
{
    vxlHotFolder(1);
    // The hot folder feeds printer 1 but this port belongs to printer 2, so output there is
    // refused.
    PropPortFile p(settingsDir(2));
    p.set(QString("HotOut"), true);
    QString message;
    EXPECT_FALSE(p.checkVxlFileOutput(message));
    EXPECT_TRUE(message.contains("EJ1_PRN021_VXL_HOT_OTHER")) << message.toStdString();
    EXPECT_TRUE(p.queryVxlFilePath().isNull());
    // Only the path query displays the message. checkVxlFileOutput just hands the text back,
    // otherwise two messages would have been shown by now.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown().first(), message);
    EXPECT_TRUE(p.queryVxlFileDir().isNull());

    // The printer it feeds, and a port of no registered printer, still write there.
    PropPortFile own(settingsDir(1));
    own.set(QString("HotOut"), true);
    EXPECT_EQ(own.queryVxlFileDir(), vxlHotDir());
    // With no printer number there is nothing to compare with the hot folder's printer, so the
    // refusal does not apply.
    PropPortFile unbound;
    unbound.set(QString("HotOut"), true);
    EXPECT_EQ(unbound.queryVxlFileDir(), vxlHotDir());
}

TEST_F(FilePortTest, MissingPrinterDataHotFolderIsRefused)
{
    // No hot folder has been registered in this test, so the controller answers with a null
    // pointer.
    PropPortFile p(settingsDir(1));
    p.set(QString("HotOut"), true);
    EXPECT_TRUE(p.queryVxlFilePath().isNull());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains("EJ0_PRN022_VXL_HOT_NONE"));
    // Having no controller at all must be refused as well, just like a controller without the
    // folder.
    ClassUtil::setHotControlerSource({});
    QString message;
    EXPECT_FALSE(p.checkVxlFileOutput(message));
}
