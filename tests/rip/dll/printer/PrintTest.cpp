/*
 * Runs the print and cut libraries end to end against files and simulated printers, and judges
 * each run by its return code, the printer's own account of itself and the warnings shown to the
 * user. Rasters made by the fixture are wrapped in a print source, a port's settings in a port
 * query, and both go to the library with a PrintRun, which supplies the log and the progress
 * callbacks. A print of the same two pages through the file port gives the reference stream that
 * the other ports' output is compared with, byte for byte. Faults are switched on in the
 * simulator, or in a proxy before it, ahead of the print or from a callback or thread while it
 * runs. The port enumerator and the environment variables are shared by the whole process, so a
 * test that changes them has to put them back.
 */
#include "PrintRun.h"
#include "PrinterIoFixture.h"
#include "support/LoopbackProxy.h"

#include "platform/include/KivEngine.h"
#include "platform/include/PrinterData.h"
#include "platform/include/ZvkCmdCut3.h"
#include "platform/include/ZvkCmdPrn3.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PortManage.h"
#include "rip/dll/PrintSource.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"
#include "rip/properties/XmlVxl.h"
#include "support/CutPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QThread>

#include <algorithm>
#include <thread>

using platform::drverr::BUFFER_FULL;
using platform::drverr::COUNT_MISMATCH;
using platform::drverr::DISCONNECT;
using platform::drverr::NO_VERDICT;
using rip::AbRipNativeParent;

namespace {

// Prints rasters through the print library and checks what came out.
class PrintTest : public PrinterIoTest
{
protected:
    void SetUp() override
    {
        PrinterIoTest::SetUp();
        // Null when the library or its factory does not resolve. The ASSERT makes SetUp fail
        // fatally, and the framework then skips the test body, so no test calls through a null
        // pointer.
        i_print = loadLibrary<platform::ZvkCmdPrn3>("ZvkCmdPrn3", platform::ZVKCMDPRN3_FACTORY);
        ASSERT_NE(i_print, nullptr);
        // Page 1: a Cyan gradient with a Black stripe; page 2: a small Magenta block.
        ASSERT_TRUE(writeRaster(path("p1.bin"), 64, 48, {"Cyan", "Black"},
                                [](int p, int x, int y) { return quint8(p == 0 ? (x * 4 + y) & 0xFF : (y < 8 ? 255 : 0)); },
                                10, 20));
        // One flat plate, every dot 180. Its size, plate and value differ from page 1, so that
        // mixed up pages would show.
        ASSERT_TRUE(writeRaster(path("p2.bin"), 16, 16, {"Magenta"}, [](int, int, int) { return quint8(180); }));
        // Only USB 2.0 devices are listed here, which is what a port needs that knows its printer
        // by name alone. enumPorts returns 0 for success, hence the comparison that turns it into
        // a bool.
        rip::PortControlers::setPortEnumerator([](rip::PortRecords& r) {
            return rip::PortManage::getInstance().enumPorts(platform::portcode::USB2, r) == 0;
        });
    }

    // Runs even when SetUp failed half way. The enumerator and the PortControlers instance are
    // static state and would reach into the next test, so both go before the base class clears up.
    void TearDown() override
    {
        rip::PortControlers::setPortEnumerator({});
        rip::PortControlers::disposeInstance();
        PrinterIoTest::TearDown();
    }

    // Makes one job of the named rasters and returns the library's code unjudged, since many tests
    // expect a failure. The source and the query are locals that last until the library returns.
    // Model "0102" and pass 8 end up in the stream's header, where the file port test reads them
    // back.
    int print(rip::AbPropOutPort& port, PrintRun& run, const QStringList& rasters = {"p1.bin", "p2.bin"})
    {
        rip::PrintSource source(QStringLiteral("0102"), QStringLiteral("01"), 8, QStringLiteral("job"));
        // Pages count from 1: "p1.bin" becomes page 1 and "p2.bin" page 2. The middle field stays
        // empty for a print; the contour test puts a cut file there.
        for (int i = 0; i < rasters.size(); ++i)
            source.addItem({path(rasters.at(i)), QString(), i + 1});
        rip::OutPortQuery query(port);
        return i_print->print(run, QStringLiteral("colorPagesPrint"), source, query);
    }

    // The stream a print of the two pages makes, through the file port.
    QByteArray expectedStream()
    {
        // No file name is set, so the port's default, Default.vxl, is what is read back below. The
        // file stays in the "expected" folder, and the test of ready printer data sends it from
        // there.
        rip::PropPortFile file;
        file.set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), path("expected"));
        PrintRun run(path("wrk"));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(print(file, run), AbRipNativeParent::NATIVE_SUCCESS);
        return testsupport::readFile(path("expected/Default.vxl"));
    }

    // A port that finds its printer by USB name. The name must equal the simulator's --usb-name,
    // and the simulator must be running before the port is used.
    std::unique_ptr<rip::PropPortUsb2> usb2Port(const QString& name)
    {
        auto port = std::make_unique<rip::PropPortUsb2>();
        port->set(QString::fromLatin1(rip::AbPropOutPort::PRINTER_NAME), name);
        port->set(QString::fromLatin1(rip::AbPropOutPort::WRITE_TM_OUT), qint32(2000));
        return port;
    }

    // A port to a printer on this machine, straight to the simulator or to the proxy before it.
    // The connect timeout is set explicitly, so that the failing cases stay well inside their time
    // limits.
    std::unique_ptr<rip::PropPortPsvr> tcpPort(quint16 port)
    {
        auto psvr = std::make_unique<rip::PropPortPsvr>();
        psvr->setHostName(QStringLiteral("127.0.0.1"));
        psvr->setPortNo(port);
        psvr->set(QString::fromLatin1(rip::PropPortPsvr::CONNECT_TM_OUT), qint32(1000));
        return psvr;
    }

    // A warning of that driver error was shown (with or without a C run-time error number).
    bool shownWith(int number) const
    {
        for (const QString& w : warnings()) {
            if (w.contains(idText(number, true)) || w.contains(idText(number, false)))
                return true;
        }
        return false;
    }

    // Every kind of device port: the simulator's options of its printer and the port settings
    // that reach it.
    struct DevicePort
    {
        // Goes into failure messages and, with its blanks removed, into the name of the printer's
        // store folder.
        const char* name;
        QStringList simulator;
        // Makes a new port object at each call, so no settings carry over from one print to
        // another.
        std::function<std::unique_ptr<rip::AbPropOutPort>()> port;
    };
    // In each entry the simulator's option and the port's setting name the same device: USB name
    // VZ7, device id 00A0B0C0, port number 2 or 3. Change one without the other and the print no
    // longer finds its printer.
    std::vector<DevicePort> devicePorts()
    {
        return {
            {"USB 2.0", {"--port", "usb2", "--usb-name", "VZ7"}, [this]() -> std::unique_ptr<rip::AbPropOutPort> { return usb2Port("VZ7"); }},
            {"IEEE 1394",
             {"--port", "1394", "--device-id", "00A0B0C0"},
             [] {
                 auto p = std::make_unique<rip::PropPort1394>();
                 p->set(QString::fromLatin1(rip::PropPort1394::DEVICE_PORT_NO), "00A0B0C0");
                 return p;
             }},
            {"IEEE 1284",
             {"--port", "1284", "--port-no", "2"},
             [] {
                 auto p = std::make_unique<rip::PropPort1284>();
                 p->set(QString::fromLatin1(rip::AbPropOutPort::PORT_NO), qint32(2));
                 return p;
             }},
            {"USB-parallel",
             {"--port", "usbpara", "--port-no", "3"},
             [] {
                 auto p = std::make_unique<rip::PropPortUsbPara>();
                 p->set(QString::fromLatin1(rip::AbPropOutPort::PORT_NO), qint32(3));
                 return p;
             }},
        };
    }

    // Each device kind prints the expected stream to its printer, whose store lies in storeRoot.
    void printToEachDevicePort(const QString& storeRoot)
    {
        // Made once, before the loop, since the stream must not depend on the kind of port it goes
        // through.
        const QByteArray expected = expectedStream();
        for (const DevicePort& c : devicePorts()) {
            // "USB 2.0" gives the store folder "printer-USB2.0". The simulator is local to the
            // loop body, so each printer is gone before the next one starts.
            testsupport::SimulatedPrinter sim(storeRoot + QStringLiteral("/printer-") + QString::fromLatin1(c.name).remove(' '));
            QString error;
            // A failed ASSERT leaves only this helper, not the test that called it. Both callers
            // have it as their last statement; a test that goes on afterwards would have to check
            // for a fatal failure itself.
            ASSERT_TRUE(sim.start(c.simulator + QStringList{QStringLiteral("--keep"), QStringLiteral("all")}, &error))
                << c.name << ": " << error.toStdString();
            const auto port = c.port();
            PrintRun run(path("wrk"));
            ASSERT_EQ(print(*port, run), AbRipNativeParent::NATIVE_SUCCESS) << c.name << " " << warnings().join("|").toStdString();
            // "lastJob" is the path of the file in which the simulator stored the job, not the
            // job's data.
            EXPECT_EQ(testsupport::readFile(sim.state().value("lastJob").toString()), expected) << c.name;
        }
    }

    // Fetched anew by SetUp for each test, and not deleted by the fixture.
    platform::ZvkCmdPrn3* i_print = nullptr;
};

} // namespace

TEST_F(PrintTest, FilePortWritesTheWholeStreamAtItsPath)
{
    rip::PropPortFile port;
    port.set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), path("out"));
    port.setVxlFileName(QStringLiteral("poster.vxl"));
    PrintRun run(path("wrk"));
    ASSERT_EQ(print(port, run), AbRipNativeParent::NATIVE_SUCCESS);
    // lastPercent starts at -1, so 100 shows that progress was reported, and right up to the end.
    EXPECT_EQ(run.lastPercent.load(), 100);

    ASSERT_EQ(port.queryVxlFilePath(), path("out/poster.vxl"));
    const QByteArray stream = testsupport::readFile(port.queryVxlFilePath());
    QList<platform::VxlPage> pages;
    std::vector<quint8> firstRows;
    platform::VxlReader::Handler h;
    // Rows arrive in bands of n rows. Those of page 1 are joined in the order of their arrival, to
    // be compared with the raster in one go; page 2 is judged by its header alone.
    h.band = [&](const platform::VxlPage& p, int, int n, const quint8* rows) {
        if (p.page == 1)
            firstRows.insert(firstRows.end(), rows, rows + p.rowBytes() * n);
    };
    h.endPage = [&](const platform::VxlPage& p) { pages.append(p); };
    platform::VxlReader reader(h);
    reader.feed(stream.constData(), stream.size());
    ASSERT_TRUE(reader.isComplete()) << reader.error().toStdString();
    EXPECT_EQ(reader.header().model, "0102");
    EXPECT_EQ(reader.header().pass, 8);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].x, 10); // the raster's own placement
    EXPECT_EQ(pages[0].y, 20);
    EXPECT_EQ(pages[1].plates.first().name, "Magenta");
    platform::engine::RasterReader raster;
    QString error;
    ASSERT_TRUE(raster.open(path("p1.bin"), &error));
    // 48 is the height SetUp gave page 1. The buffer takes all its rows as the raster file holds
    // them, so the comparison below shows that the stream carries them unaltered.
    std::vector<quint8> rows(size_t(raster.header().rowBytes() * 48));
    ASSERT_TRUE(raster.readRows(0, 48, rows.data()));
    EXPECT_EQ(firstRows, rows);
}

// A file port without an output folder, or with a file name that would leave it, writes nothing.
TEST_F(PrintTest, FilePortRefusesAPathOutsideItsFolder)
{
    // The plain name is tried with no folder set, the name starting with ".." with the folder
    // "out". Each run therefore has exactly one reason to be refused.
    for (const char* name : {"Default.vxl", "../escaped.vxl"}) {
        rip::PropPortFile port;
        if (QByteArray(name).startsWith(".."))
            port.set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), path("out"));
        port.setVxlFileName(QString::fromLatin1(name));
        PrintRun run(path("wrk"));
        EXPECT_EQ(print(port, run), AbRipNativeParent::NATIVE_FAILED) << name;
    }
    // The two places where a careless join would have put the files: "out" plus "../escaped.vxl"
    // is the test's own folder, and an empty folder plus "/Default.vxl" is the root of the file
    // system.
    EXPECT_FALSE(QFile::exists(path("escaped.vxl")));
    EXPECT_FALSE(QFile::exists("/Default.vxl"));
}

TEST_F(PrintTest, CancelLeavesTheOlderOutputFileAsItWas)
{
    ASSERT_TRUE(testsupport::writeFile(path("out/Default.vxl"), "older print"));
    rip::PropPortFile port;
    port.set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), path("out"));
    // At 4 lines a buffer the 48 rows of page 1 alone make 12 buffers, which leaves plenty of the
    // job to go when the cancel comes at 20 percent.
    port.set(QString::fromLatin1(rip::AbPropOutPort::VXL_BUFFER_LINES), qint32(4));
    PrintRun run(path("wrk"));
    // Called from within the print, on each progress report. Several reports may pass the 20
    // percent mark, and asking for the cancel again does no harm to the test, which wants at least
    // one detection and no exact count.
    run.onPercent = [&](int percent) {
        if (percent >= 20)
            run.indicateCancel();
    };
    EXPECT_EQ(print(port, run), AbRipNativeParent::NATIVE_CANCEL);
    EXPECT_GE(run.cancels.load(), 1);
    EXPECT_EQ(testsupport::readFile(path("out/Default.vxl")), QByteArray("older print"));
    // Hidden files are counted too, so a half written temporary file left beside the old output
    // would make this 2.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(PrintTest, NullPortWritesNumberedDebugCopiesWhenAsked)
{
    const QByteArray expected = expectedStream();
    rip::PropPortNull port;
    port.setVxlFilePath(path("debug/Copy.vxl"));
    {
        PrintRun run(path("wrk"));
        ASSERT_EQ(print(port, run), AbRipNativeParent::NATIVE_SUCCESS);
        EXPECT_FALSE(QDir(path("debug")).exists()); // "MaxFileOutput" 0: no copies
    }
    port.set(QString::fromLatin1(rip::AbPropOutPort::MAX_FILE_OUTPUT), qint32(1));
    // Two prints with a limit of one copy. The first writes Copy_0.vxl, the number going before
    // the extension; the second starts again at 0 and replaces it, so there is no Copy_1.vxl.
    for (int i = 0; i < 2; ++i) {
        PrintRun run(path("wrk"));
        ASSERT_EQ(print(port, run), AbRipNativeParent::NATIVE_SUCCESS);
    }
    EXPECT_EQ(QDir(path("debug")).entryList(QDir::Files), QStringList{"Copy_0.vxl"}); // one copy, index back to 0
    EXPECT_EQ(testsupport::readFile(path("debug/Copy_0.vxl")), expected);
}

TEST_F(PrintTest, Usb2PortSendsTheStreamToThePrinterOfThatName)
{
    const QByteArray expected = expectedStream();
    // The printer with the wrong name is started first. A port that simply took the first device
    // it came across could then send the job here, and the job count at the end would show it.
    auto other = startPrinter("other", {"--port", "usb2", "--usb-name", "VZ2"});
    auto sim = startPrinter("usb", {"--port", "usb2", "--usb-name", "VZ1"});
    auto port = usb2Port("VZ1");
    // Debug copies work beside a real device as well. The limit is 2 but there is one print, so
    // only usb_0.vxl is looked for.
    port->set(QString::fromLatin1(rip::AbPropOutPort::MAX_FILE_OUTPUT), qint32(2));
    port->setVxlFilePath(path("debug/usb.vxl"));
    PrintRun run(path("wrk"));
    ASSERT_EQ(print(*port, run), AbRipNativeParent::NATIVE_SUCCESS);
    const QJsonObject state = sim->state();
    EXPECT_EQ(state.value("jobs").toInt(), 1);
    EXPECT_EQ(testsupport::readFile(state.value("lastJob").toString()), expected);
    EXPECT_EQ(other->state().value("jobs").toInt(), 0);
    EXPECT_EQ(testsupport::readFile(path("debug/usb_0.vxl")), expected);
}

// Every device kind reaches its printer through the socket named after the device's path.
TEST_F(PrintTest, EachDevicePortReachesItsPrinter)
{
    printToEachDevicePort(i_dir.path());
}

// A clone at any depth: with the platform data folder 200 characters deep, the devices lie in
// it (no device folder of the test's own) and the printers' stores too; every simulated device
// printer still starts, and takes its print.
TEST_F(PrintTest, DevicePrintersWorkUnderAPlatformFolderOfAnyDepth)
{
    QString deep = path("clone");
    // Each round adds 32 characters, so the path ends up between 200 and 231 long. A Unix socket
    // address has room for only about a hundred bytes, 108 on Linux, so a device socket cannot be
    // bound by its full path at this depth.
    while (deep.size() < 200)
        deep += QStringLiteral("/folder-of-a-deeply-placed-clone");
    ASSERT_TRUE(QDir().mkpath(deep));
    // Holds the old values from its construction and puts them back in its destructor. It must
    // stand before the first change, and it also works when an ASSERT leaves the test early.
    struct Restore
    {
        QByteArray platform = qgetenv("TOVRA_PLATFORM_DIR");
        QByteArray devices = qgetenv("TOVRA_DEVICE_DIR");
        ~Restore()
        {
            qputenv("TOVRA_PLATFORM_DIR", platform);
            qputenv("TOVRA_DEVICE_DIR", devices);
        }
    } restore;
    qputenv("TOVRA_PLATFORM_DIR", QFile::encodeName(deep));
    // A device folder set in the environment would keep the devices out of the deep folder, and
    // the test would prove nothing; the check below makes sure that they lie in it.
    qunsetenv("TOVRA_DEVICE_DIR");
    ASSERT_TRUE(platform::deviceDir().startsWith(deep));
    printToEachDevicePort(deep);
}

TEST_F(PrintTest, PrinterServerPortPrintsOverLoopbackTcp)
{
    const qint64 bytes = expectedStream().size();
    // Printing takes about half a second at this rate.
    auto sim = startPrinter("tcp", {"--port", "psvr", "--print-rate", QString::number(bytes * 2)});
    auto port = tcpPort(sim->tcpPort());
    PrintRun run(path("wrk"));
    ASSERT_EQ(print(*port, run), AbRipNativeParent::NATIVE_SUCCESS);
    // Has to be asked for at once. The printer still prints for about half a second after it has
    // the data, so "printing" and engine state 0x21 also show that a print succeeds without
    // waiting for the paper.
    const QJsonObject state = sim->state();
    EXPECT_EQ(state.value("receivedBytes").toDouble(), double(bytes));
    EXPECT_TRUE(state.value("printing").toBool());
    EXPECT_EQ(state.value("engine").toInt(), 0x21);
    // The same state goes back to 0x20 by itself when the printer is done.
    EXPECT_TRUE(sim->waitForState([](const QJsonObject& s) { return s.value("engine").toInt() == 0x20; }));
}

// Each way a send can fail ends with a clear code, soon, and leaves the job's files as they were.
TEST_F(PrintTest, SendFaultsEndWithAClearCodeAndLeaveTheJobAlone)
{
    // Two retries a short wait apart, so that the cases which do retry come to their end quickly.
    setRetries(2, 50);
    const QByteArray rasterBefore = testsupport::readFile(path("p1.bin"));
    // 2048 x 512 dots in two plates are about 2.1 million samples: far beyond the 100000 byte
    // buffer of the last case, and long enough to be cut off at 30 percent.
    ASSERT_TRUE(writeRaster(path("big.bin"), 2048, 512, {"Cyan", "Magenta"}, [](int p, int x, int y) { return quint8(p + x + y); }));
    struct Case
    {
        const char* name;
        QStringList simulator; // empty: no printer at all
        int expected;
        int number;
        // Called before the print starts, to hang a callback on the run; empty when nothing has to
        // happen. The printer pointer would be null in a case without a simulator.
        std::function<void(testsupport::SimulatedPrinter*, PrintRun&)> during;
    };
    const Case cases[] = {
        {"a port that refuses connections", {}, AbRipNativeParent::NATIVE_RETRY_ERROR, DISCONNECT, {}},
        {"the printer killed in mid-stream",
         {"--port", "psvr"},
         AbRipNativeParent::NATIVE_RETRY_ERROR,
         DISCONNECT,
         [](testsupport::SimulatedPrinter* sim, PrintRun& run) {
             // The lambda keeps a plain pointer to the printer. That holds because the loop
             // declares the printer before the run, so it is destroyed after it.
             run.onPercent = [sim](int percent) {
                 if (percent >= 30)
                     sim->kill();
             };
         }},
        // Refused when the library names the stream's size, before its first byte.
        {"a stream larger than the buffer of a printer that holds whole jobs",
         {"--port", "psvr", "--buffer", "100000", "--whole-jobs"},
         AbRipNativeParent::NATIVE_FAILED,
         BUFFER_FULL,
         [](testsupport::SimulatedPrinter*, PrintRun& run) {
             // Any progress report at all fails the test, even one of 0 percent, since the refusal
             // has to come before data are sent.
             run.onPercent = [](int percent) { ADD_FAILURE() << "sent up to " << percent << " %"; };
         }},
    };
    for (const Case& c : cases) {
        // shownWith looks through all the warnings kept so far. The first two cases both expect
        // DISCONNECT, so without this the second could pass on the warning of the first.
        i_warnings.clear();
        std::unique_ptr<testsupport::SimulatedPrinter> sim;
        quint16 tcp = 0;
        if (c.simulator.isEmpty()) {
            // The system picks the port number. The probe closes at the end of this block, before
            // the print, so that nobody listens there and the connection is refused.
            QTcpServer probe; // a free port, closed again
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
            tcp = probe.serverPort();
        } else {
            // Eight characters are enough to tell the cases apart: "the prin" and "a stream".
            sim = startPrinter(QString::fromLatin1(c.name).left(8), c.simulator);
            tcp = sim->tcpPort();
        }
        auto port = tcpPort(tcp);
        // 512 rows at 8 lines a buffer make 64 buffers, so progress moves in small steps and the
        // kill strikes near 30 percent.
        port->set(QString::fromLatin1(rip::AbPropOutPort::VXL_BUFFER_LINES), qint32(8));
        PrintRun run(path("wrk"));
        if (c.during)
            c.during(sim.get(), run);
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(print(*port, run, {"big.bin"}), c.expected) << c.name;
        // In milliseconds, with the retries and their waits included; a send that hangs on a dead
        // connection fails here.
        EXPECT_LT(t.elapsed(), 20000) << c.name;
        EXPECT_TRUE(shownWith(c.number)) << c.name << " " << warnings().join("|").toStdString();
        // Only a living printer can be asked for its state, so this covers the refused stream and
        // passes over the missing and the killed printer.
        if (sim && sim->isRunning()) {
            EXPECT_EQ(sim->state().value("jobs").toInt(), 0) << c.name;
        }
    }
    EXPECT_EQ(testsupport::readFile(path("p1.bin")), rasterBefore);
}

// A printer that goes away at any point before its verdict fails the print. While it has not
// read the whole stream, though the whole of a small stream may already lie in the connection's
// buffers, the connection is lost (and may be tried again); once it has read everything it may
// have printed, and the print fails for good, saying so. Only the printer's verdict makes a
// print printed.
TEST_F(PrintTest, APrinterGoneBeforeItsVerdictFailsThePrint)
{
    const qint64 size = expectedStream().size();
    struct Case
    {
        const char* name;
        QByteArray fault; // empty: none
        int expected;
        int number;         // of the warning; 0: none
        const char* advice; // null: none
    };
    // The number after "unplug" counts bytes of the stream: 1, half of it, or all of it. Only with
    // the full size has the printer read everything, so that is the one fault that gives
    // NATIVE_FAILED, with NO_VERDICT and no advice, instead of the error that may be retried.
    const Case cases[] = {
        {"before the stream", "FAULT disconnect on", AbRipNativeParent::NATIVE_RETRY_ERROR, DISCONNECT,
         "AJ0_PRN000_DISCONNECT"},
        {"after the first bytes", "FAULT unplug 1 on", AbRipNativeParent::NATIVE_RETRY_ERROR, DISCONNECT,
         "AJ0_PRN000_DISCONNECT"},
        {"in mid-stream", "FAULT unplug " + QByteArray::number(size / 2) + " on", AbRipNativeParent::NATIVE_RETRY_ERROR,
         DISCONNECT, "AJ0_PRN000_DISCONNECT"},
        {"after the whole stream", "FAULT unplug " + QByteArray::number(size) + " on", AbRipNativeParent::NATIVE_FAILED,
         NO_VERDICT, nullptr},
        {"after its verdict", {}, AbRipNativeParent::NATIVE_SUCCESS, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_warnings.clear();
        i_advice.clear();
        auto sim = startPrinter(QString::fromLatin1(c.name).remove(' '), {"--port", "psvr"});
        if (!c.fault.isEmpty()) {
            // The fault must be in force before the first byte, so its "OK" is awaited ahead of
            // the print.
            ASSERT_EQ(sim->control(c.fault), "OK");
        }
        auto port = tcpPort(sim->tcpPort());
        PrintRun run(path("wrk"));
        EXPECT_EQ(print(*port, run), c.expected);
        // Asked over the simulator's control connection, which still answers while the printer
        // counts as disconnected.
        const QJsonObject state = sim->state();
        if (c.expected == AbRipNativeParent::NATIVE_SUCCESS) {
            EXPECT_TRUE(warnings().isEmpty()) << warnings().join("|").toStdString();
            EXPECT_EQ(state.value("jobs").toInt(), 1);
            continue;
        }
        EXPECT_TRUE(state.value("disconnected").toBool());
        EXPECT_EQ(state.value("jobs").toInt(), 0);
        // One warning for the whole print, however many times the connection was tried.
        EXPECT_EQ(warnings().size(), 1) << warnings().join("|").toStdString();
        EXPECT_TRUE(shownWith(c.number)) << warnings().join("|").toStdString();
        // A null advice means that none may be shown: an empty list is expected, not just any
        // list.
        EXPECT_EQ(advice(), c.advice ? QStringList{text(c.advice)} : QStringList());
    }
}

// A printer whose verdict on a whole stream is lost on the way, or names another count than was
// sent, may have printed the job: the print fails at once, saying so and how much the printer
// took, and the stream is not sent again, however many retries the environment allows.
TEST_F(PrintTest, AStreamSentWholeIsNeverSentAgainWhenItsVerdictIsLostOrWrong)
{
    // Retries are allowed on purpose. With none, a stream sent only once would prove nothing.
    setRetries(3, 50);
    const qint64 size = expectedStream().size();
    using Verdict = testsupport::LoopbackProxy::Verdict;
    struct Case
    {
        const char* name;
        Verdict verdict;
        // The answer put in place of the printer's own; used with Replace only.
        QByteArray replacement;
        int number;
        const char* key;
        // The part of the warning that carries the numbers, with the real size of the stream
        // filled in.
        QString says;
    };
    const Case cases[] = {
        {"the verdict withheld", Verdict::Withhold, {}, NO_VERDICT, "EN0_DRV_10d",
         QStringLiteral("the printer took all %1 bytes of the stream and gave no answer").arg(size)},
        {"a wrong count", Verdict::Replace, "OK 5", COUNT_MISMATCH, "EN0_DRV_10e",
         QStringLiteral("the printer answered that it took 5 of the %1 bytes sent").arg(size)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_warnings.clear();
        auto sim = startPrinter(QString::fromLatin1(c.name).remove(' '), {"--port", "psvr"});
        // Stands between the port and the printer and alters only the verdict on its way back. The
        // printer therefore gets the whole stream and counts a finished job, while the sender
        // hears nothing or a wrong count.
        testsupport::LoopbackProxy proxy({{}, QStringLiteral("127.0.0.1"), sim->tcpPort()}, c.verdict, c.replacement);
        ASSERT_TRUE(proxy.start());
        // The proxy's port, not the printer's. A direct connection would get the true verdict and
        // the print would succeed.
        auto port = tcpPort(proxy.port());
        PrintRun run(path("wrk"));
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(print(*port, run), AbRipNativeParent::NATIVE_FAILED);
        EXPECT_LT(t.elapsed(), 20000);
        // Shows that a verdict did pass through and was altered, so the failure comes from that
        // and not from a broken connection.
        EXPECT_EQ(proxy.changed(), 1);
        // The printer printed it once, and was never sent it again.
        const QJsonObject state = sim->state();
        EXPECT_EQ(state.value("requests").toObject().value("DATA").toInt(), 1);
        EXPECT_EQ(state.value("jobs").toInt(), 1);
        EXPECT_EQ(state.value("lastBytes").toDouble(), double(size));
        // The log has a "Send attempt" line for each repeated send, as the test of exhausted
        // retries counts them, so an empty result means no second try.
        EXPECT_TRUE(run.handler->lines().filter("Send attempt").isEmpty()) << run.handler->lines().join("|").toStdString();
        ASSERT_EQ(warnings().size(), 1);
        const QString shown = warnings().first();
        EXPECT_TRUE(shownWith(c.number)) << shown.toStdString();
        // Comes first, so that the next check compares with a message that really is in the
        // catalogue.
        ASSERT_TRUE(rip::MsgLocalizer::getInstance().IsDefined(QString::fromLatin1(c.key)));
        EXPECT_TRUE(shown.contains(text(c.key))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.says)) << shown.toStdString();
        EXPECT_TRUE(shown.contains("may have printed")) << shown.toStdString();
    }
}

TEST_F(PrintTest, ExhaustedRetriesGiveRetryErrorWithTheDriversAdvice)
{
    setRetries(2, 20);
    auto sim = startPrinter("busy", {"--port", "usb2", "--usb-name", "VZ1"});
    ASSERT_EQ(sim->control("FAULT busy on"), "OK");
    auto port = usb2Port("VZ1");
    PrintRun run(path("wrk"));
    EXPECT_EQ(print(*port, run), AbRipNativeParent::NATIVE_RETRY_ERROR);
    EXPECT_EQ(sim->state().value("requests").toObject().value("DATA").toInt(), 3); // once and twice again
    // The first send is not logged as an attempt: three DATA requests leave two lines.
    EXPECT_EQ(run.handler->lines().filter("Send attempt").size(), 2);
    EXPECT_TRUE(shownWith(platform::drverr::IN_USE));
    EXPECT_TRUE(advice().contains(text("AJ0_PRN001_USING_CANT_EXEC")));

    // The printer free again before the retries run out: the print goes through.
    sim->control("FAULT busy off");
    ASSERT_EQ(sim->control("FAULT disconnect on"), "OK");
    // Five retries 200 ms apart last about a second, well past the 300 ms after which the thread
    // brings the printer back.
    setRetries(5, 200);
    PrintRun again(path("wrk"));
    // The print blocks this thread, so the fault has to be lifted from another one while the
    // retries are running.
    std::thread reconnect([&] {
        QThread::msleep(300);
        sim->control("FAULT disconnect off");
    });
    EXPECT_EQ(print(*port, again), AbRipNativeParent::NATIVE_SUCCESS);
    // Always reached, since the check above is an EXPECT. A std::thread destroyed without a join
    // ends the whole process, and the lambda uses the printer by reference.
    reconnect.join();
    // Only the second print counts: the busy printer took none of the three sends before it.
    EXPECT_EQ(sim->state().value("jobs").toInt(), 1);
}

TEST_F(PrintTest, InjectedDisconnectIsADriverErrorWithItsAdvice)
{
    auto sim = startPrinter("gone", {"--port", "usb2", "--usb-name", "VZ1"});
    auto port = usb2Port("VZ1");
    ASSERT_FALSE(port->queryPlotDevicePath().isEmpty()); // found while connected
    ASSERT_EQ(sim->control("FAULT disconnect on"), "OK");
    PrintRun run(path("wrk"));
    EXPECT_EQ(print(*port, run), AbRipNativeParent::NATIVE_RETRY_ERROR);
    EXPECT_TRUE(shownWith(DISCONNECT));
    ASSERT_TRUE(rip::MsgLocalizer::getInstance().IsDefined("EN0_DRV_101"));
    EXPECT_TRUE(warnings().first().contains(text("EN0_DRV_101")));
    EXPECT_EQ(advice(), QStringList{text("AJ0_PRN000_DISCONNECT")});
}

TEST_F(PrintTest, PrinterDataFileIsSentUnchanged)
{
    // Needed for its file as much as for its bytes: the command below sends expected/Default.vxl,
    // which this call leaves behind.
    const QByteArray expected = expectedStream();
    auto sim = startPrinter("vxl", {"--port", "psvr"});
    auto port = tcpPort(sim->tcpPort());
    auto printer = std::make_shared<rip::PrinterEnv>();
    printer->setPrinterName(QStringLiteral("Hall printer"));
    rip::CommandPrint command(path("job"), path("job/wrk"), nullptr, printer);
    rip::XmlVxl vxl;
    vxl.setVxlFilePath(path("expected/Default.vxl"));
    vxl.setVxlFileSize(expected.size());
    ASSERT_EQ(command.vxlPrint(*i_env, vxl, *port), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(testsupport::readFile(sim->state().value("lastJob").toString()), expected);

    // A file that is not printer data goes nowhere; a printer's error carries the printer's name.
    ASSERT_TRUE(testsupport::writeFile(path("job/text.vxl"), "%!PS\n"));
    vxl.setVxlFilePath(path("job/text.vxl"));
    EXPECT_EQ(command.vxlPrint(*i_env, vxl, *port), AbRipNativeParent::NATIVE_FAILED);
    sim->control("FAULT cover on");
    vxl.setVxlFilePath(path("expected/Default.vxl"));
    EXPECT_EQ(command.vxlPrint(*i_env, vxl, *port), AbRipNativeParent::NATIVE_RETRY_ERROR);
    // The name comes from the PrinterEnv handed to the command. The last warning is the one to
    // look at, because the refused text file came before it.
    EXPECT_TRUE(warnings().last().startsWith("Hall printer : ")) << warnings().last().toStdString();
    // Still the one job of the first call; neither the text file nor the print with the cover open
    // added another.
    EXPECT_EQ(sim->state().value("jobs").toInt(), 1);
}

namespace {

// The paths of a cut stream, in millimetres: a pen-up move starts the next one.
QList<QList<QPointF>> cutPaths(const QList<platform::CutMove>& moves)
{
    QList<QList<QPointF>> paths;
    // A pen-up move opens a path and is also its first point: up to A, down to B, up to C, down to
    // D gives the paths A-B and C-D. Pen-down moves ahead of the first pen-up belong to no path
    // and are dropped.
    for (const platform::CutMove& m : moves) {
        if (!m.down)
            paths.append(QList<QPointF>());
        if (!paths.isEmpty())
            paths.last().append(QPointF(m.x, m.y) / platform::CUT_STEPS_PER_MM);
    }
    return paths;
}

} // namespace

// Through the engine (the interpreter rendering the cut plate) and the cut library to the
// plotter: a stroked path of the cut colour is cut once along its middle, open or closed, its
// corners kept; a filled area of the cut colour round its outline.
TEST_F(PrintTest, AStrokeIsCutAlongItsMiddleAndAFilledAreaRoundItsOutline)
{
    // The colour's recipe turns tint t into 0 t 0 0, plain magenta, but it is the name CutContour
    // that marks it as a cut line. The page is 200 x 100 points and holds an open corner and a
    // closed frame, both stroked 3 points wide, and a filled square. The shapes do not touch, so
    // each one yields a path of its own.
    const QByteArray page =
        "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 200 100\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
        "<< /PageSize [200 100] >> setpagedevice\n"
        "[/Separation (CutContour) /DeviceCMYK {dup 0 mul exch dup 1 mul exch dup 0 mul exch 0 mul}] setcolorspace 1 setcolor\n"
        "3 setlinewidth 10 10 moveto 90 10 lineto 90 50 lineto stroke\n"
        "110 10 80 40 rectstroke\n"
        "20 60 30 30 rectfill\n"
        "showpage\n%%EOF\n";
    ASSERT_TRUE(testsupport::writeFile(path("job/contour.ps"), page));
    ASSERT_TRUE(QDir().mkpath(path("job/wrk")));
    platform::KivTicket ticket;
    ticket.set(QStringLiteral("Operation"), platform::kivop::RIP);
    ticket.set(QStringLiteral("Input"), path("job/contour.ps"));
    ticket.set(QStringLiteral("JobDir"), path("job"));
    ticket.set(QStringLiteral("WorkDir"), path("job/wrk"));
    ticket.set(QStringLiteral("Pages"), QStringLiteral("1"));
    ticket.set(QStringLiteral("Resolution"), QStringLiteral("300x300"));
    ticket.set(QStringLiteral("Cut.Mode"), QStringLiteral("2"));
    // Must be the very name of the Separation colour in the page above.
    ticket.set(QStringLiteral("Cut.1.Name"), QStringLiteral("CutContour"));
    ticket.set(QStringLiteral("Output.1.Cut"), path("job/Cut_001.bin"));
    ASSERT_TRUE(ticket.save(path("ticket.txt")));
    platform::KivEngineRun engine;
    engine.setSilenceTimeout(60);
    // Collects what the engine reports, so that a failed run shows its lines in the test's
    // message.
    QStringList said;
    ASSERT_EQ(engine.run(testsupport::binDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM), path("ticket.txt"),
                         [&said](const platform::KivLine& l) {
                             said.append(l.kind + QLatin1Char(' ') + l.tail);
                             return false;
                         }),
              platform::ZVK_SUCCESS)
        << said.join(QLatin1Char('\n')).toStdString();

    auto cut = loadLibrary<platform::ZvkCmdCut3>("ZvkCmdCut3", platform::ZVKCMDCUT3_FACTORY);
    ASSERT_NE(cut, nullptr);
    auto sim = startPrinter("contour", {"--port", "psvr", "--cutter"});
    auto port = tcpPort(sim->tcpPort());
    rip::PrintSource source(QStringLiteral("0102"), QStringLiteral("01"), 8, QStringLiteral("contour"));
    // The engine's cut file goes in as the item's second path as well, and no cut names are set.
    // The next test does the opposite: it leaves that path empty and picks the cut plate by name.
    source.addItem({path("job/Cut_001.bin"), path("job/Cut_001.bin"), 1});
    rip::OutPortQuery query(*port);
    PrintRun run(path("wrk"));
    ASSERT_EQ(cut->cut(run, QStringLiteral("colorPagesCut"), source, query), AbRipNativeParent::NATIVE_SUCCESS);
    QString title, error;
    QList<platform::CutMove> moves;
    ASSERT_TRUE(platform::parseCutStream(testsupport::readFile(sim->state().value("lastJob").toString()), &title, &moves, &error));

    // Points from the top left of the page, in millimetres.
    const auto mm = [](double x, double y) { return QPointF(x, 100 - y) * 25.4 / 72.0; };
    // PostScript counts y from the bottom, hence 100 - y, and 72 points make 25.4 mm: the corner
    // at (10, 10) is expected at 3.53 mm across and 31.75 mm down.
    const struct
    {
        const char* what;
        QList<QPointF> corners;
        bool closed;
        // In millimetres. Half of the 3 point stroke is 0.53 mm, so a cut along the stroke's edge
        // instead of its middle lies outside 0.25. The filled square gets 0.1, a little more than
        // one dot of 0.085 mm at 300 dpi.
        double tolerance;
    } expected[] = {
        {"the stroked corner, along its middle", {mm(10, 10), mm(90, 10), mm(90, 50)}, false, 0.25},
        {"the stroked frame, along its middle", {mm(110, 10), mm(190, 10), mm(190, 50), mm(110, 50)}, true, 0.25},
        {"the filled square, round its edge", {mm(20, 60), mm(50, 60), mm(50, 90), mm(20, 90)}, true, 0.1},
    };
    const QList<QList<QPointF>> paths = cutPaths(moves);
    const std::string shown = testsupport::pathsText(paths).toStdString();
    // A frame cut round its stroke would give two paths, an outer and an inner one, and so a
    // fourth here.
    EXPECT_EQ(paths.size(), 3) << shown;
    for (const auto& e : expected) {
        // The order in which the shapes are cut is left open: any path may be the one that
        // matches.
        const bool found = std::any_of(paths.cbegin(), paths.cend(), [&](const QList<QPointF>& p) {
            return testsupport::runsThrough(p, e.corners, e.closed, e.tolerance);
        });
        EXPECT_TRUE(found) << e.what << ": " << shown;
    }
}

TEST_F(PrintTest, CutLinesBecomePenMovesOfTheirOutlines)
{
    auto cut = loadLibrary<platform::ZvkCmdCut3>("ZvkCmdCut3", platform::ZVKCMDCUT3_FACTORY);
    ASSERT_NE(cut, nullptr);
    // A 30 x 30 dot square of the cut colour at (10, 10), 300 dpi, beside printed Cyan.
    ASSERT_TRUE(writeRaster(path("cut.bin"), 60, 60, {"Cyan", "CutContour"}, [](int p, int x, int y) {
        // Cyan covers the whole raster, so if it were taken for a cut line the outline would be
        // that of the full 60 dots. The marked dots run from 10 to 39.
        return quint8(p == 0 ? 255 : (x >= 10 && x < 40 && y >= 10 && y < 40 ? 255 : 0));
    }));
    auto sim = startPrinter("cut", {"--port", "psvr", "--cutter"});
    auto port = tcpPort(sim->tcpPort());
    rip::PrintSource source(QStringLiteral("0102"), QStringLiteral("01"), 8, QStringLiteral("sticker"));
    source.addItem({path("cut.bin"), QString(), 1});
    // Picks the cut plates by name; Cyan is turned down and leaves no moves.
    source.setCutNames([](const QString& plate) { return plate == "CutContour"; });
    rip::OutPortQuery query(*port);
    PrintRun run(path("wrk"));
    ASSERT_EQ(cut->cut(run, QStringLiteral("colorPagesCut"), source, query), AbRipNativeParent::NATIVE_SUCCESS);

    QString title, error;
    QList<platform::CutMove> moves;
    ASSERT_TRUE(platform::parseCutStream(testsupport::readFile(sim->state().value("lastJob").toString()), &title, &moves, &error));
    EXPECT_EQ(title, "sticker");
    // 10 dots at 300 dpi are 0.846 mm, 34 plotter steps; 40 dots 136 steps.
    const QList<QPair<qint32, qint32>> corners{{34, 34}, {135, 34}, {135, 135}, {34, 135}, {34, 34}};
    // Five moves for four corners, because the last returns to the start and closes the outline.
    // The corners lie on the outer edges of the square, at dots 10 and 40, though the last marked
    // dot is 39.
    ASSERT_EQ(moves.size(), corners.size());
    for (qsizetype i = 0; i < moves.size(); ++i) {
        // Only the first move is made with the pen up; it brings the knife to the first corner.
        EXPECT_EQ(moves[i].down, i > 0);
        EXPECT_EQ(moves[i].x, corners[i].first) << i;
        EXPECT_EQ(moves[i].y, corners[i].second) << i;
    }

    // Nothing marked as a cut line: nothing to cut.
    source.setCutNames({});
    PrintRun none(path("wrk"));
    // The same source and port as before, so the missing cut names are the only difference. A job
    // without cut lines is a failure, not an empty success.
    EXPECT_EQ(cut->cut(none, QStringLiteral("colorPagesCut"), source, query), AbRipNativeParent::NATIVE_FAILED);
    // Still the single cut of the first run: nothing was cut the second time.
    EXPECT_EQ(sim->state().value("cuts").toInt(), 1);
}
