/*
 * Runs the printer-server socket of the PC end to end: a test writes the server file, starts the
 * NativeSocket singleton, prints a small raster to its port and checks where the data went. The
 * outcome is a spool file, a job at a simulated printer, a refused print or a server that stays
 * closed. The server file has to be set before the start, and the port is read after it, because
 * the system picks the number. The last test starts and stops the same socket through the native
 * bindings instead.
 */
#include "PrintRun.h"
#include "PrinterIoFixture.h"

#include "platform/include/ZvkCmdPrn3.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/NativeSocket.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PrintSource.h"
#include "rip/dll/PrinterBindings.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortPsvr.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using rip::AbRipNativeParent;
using rip::NativeSocket;

namespace {

// The printer-server socket of the PC, with the server file of each test.
class PrinterServerTest : public PrinterIoTest
{
protected:
    void SetUp() override
    {
        PrinterIoTest::SetUp();
        i_print = loadLibrary<platform::ZvkCmdPrn3>("ZvkCmdPrn3", platform::ZVKCMDPRN3_FACTORY);
        ASSERT_NE(i_print, nullptr);
        // The product is cut to eight bits, so the samples vary over the page: x = 31, y = 31
        // gives 961, stored as 193.
        ASSERT_TRUE(writeRaster(path("page.bin"), 32, 32, {"Yellow"}, [](int, int x, int y) { return quint8(x * y); }));
    }

    void TearDown() override
    {
        // The socket is a singleton that outlives the test, so it is stopped here even when an
        // ASSERT left the test early, and before the base clears the message sink.
        NativeSocket::getInstance().stop();
        rip::NativeBindings::clear();
        PrinterIoTest::TearDown();
    }

    void serve(QJsonObject settings)
    {
        // Port 0 lets the system choose a free port and replaces any port in the settings given.
        settings.insert("port", 0);
        ASSERT_TRUE(testsupport::writeFile(path("server.json"), QJsonDocument(settings).toJson()));
        NativeSocket::setServerFile(path("server.json"));
    }

    // Prints the page through the printer-server port of this PC.
    int printTo(quint16 port, bool toFile = false)
    {
        rip::PrintSource source(QStringLiteral("0102"), QStringLiteral("01"), 4, QStringLiteral("remote"));
        source.addItem({path("page.bin"), QString(), 1});
        PrintRun run(path("wrk"));
        // The file branch ignores port. It prints the same source with the same command, so its
        // output can serve as the expected bytes for the socket.
        if (toFile) {
            rip::PropPortFile file;
            file.set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), path("expected"));
            rip::OutPortQuery query(file);
            return i_print->print(run, QStringLiteral("colorPagesPrint"), source, query);
        }
        rip::PropPortPsvr psvr;
        psvr.setHostName(QStringLiteral("127.0.0.1"));
        psvr.setPortNo(port);
        rip::OutPortQuery query(psvr);
        return i_print->print(run, QStringLiteral("colorPagesPrint"), source, query);
    }

    platform::ZvkCmdPrn3* i_print = nullptr;
};

} // namespace

TEST_F(PrinterServerTest, TakesStreamsIntoItsSpoolFolderWholeOrNotAtAll)
{
    ASSERT_EQ(printTo(0, true), AbRipNativeParent::NATIVE_SUCCESS);
    serve({{"spoolDir", path("spool")}});
    NativeSocket& socket = NativeSocket::getInstance();
    ASSERT_EQ(socket.start(), AbRipNativeParent::NATIVE_SUCCESS);
    const quint16 port = socket.getServerPort();
    ASSERT_GT(port, 0);
    ASSERT_EQ(printTo(port), AbRipNativeParent::NATIVE_SUCCESS);
    // Hidden files are listed too, so a partial file left under a dot name would make the count
    // wrong.
    const QStringList spooled = QDir(path("spool")).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(spooled.size(), 1);
    EXPECT_TRUE(spooled.first().endsWith(".vxl"));
    EXPECT_EQ(testsupport::readFile(path("spool/") + spooled.first()), testsupport::readFile(path("expected/Default.vxl")));

    // Only print data: a status request is refused.
    platform::Link link;
    QByteArray answer;
    // A plain link without the print library. The refusal has to arrive as a reply line with an
    // error number, not as a dropped connection.
    ASSERT_TRUE(link.open({{}, "127.0.0.1", port}, 2000, 0, nullptr));
    ASSERT_TRUE(link.writeLine(platform::wire::STATUS, 2000, nullptr) && link.readLine(&answer, 5000, nullptr));
    EXPECT_EQ(platform::Reply::parse(answer).number, platform::drverr::NOT_SUPPORTED);

    ASSERT_EQ(socket.stop(), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(socket.getServerPort(), 0);
    // Uses the number saved before the stop, since getServerPort() already answers 0.
    EXPECT_FALSE(link.open({{}, "127.0.0.1", port}, 500, 0, nullptr));
}

TEST_F(PrinterServerTest, HandsConnectionsOnToAPrinter)
{
    auto sim = startPrinter("behind", {"--port", "psvr"});
    // With a forward target in place of a spool folder, the job count of the simulated printer
    // shows that the print came through.
    serve({{"forwardHost", "127.0.0.1"}, {"forwardPort", sim->tcpPort()}});
    ASSERT_EQ(NativeSocket::getInstance().start(), AbRipNativeParent::NATIVE_SUCCESS);
    ASSERT_EQ(printTo(NativeSocket::getInstance().getServerPort()), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(sim->state().value("jobs").toInt(), 1);
}

TEST_F(PrinterServerTest, ServesOnlyTheAllowedPeers)
{
    // The one allowed peer is from a range reserved for documentation, so the local connection of
    // printTo() is not on the list.
    serve({{"spoolDir", path("spool")}, {"allowedPeers", QJsonArray{"192.0.2.7"}}});
    ASSERT_EQ(NativeSocket::getInstance().start(), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(printTo(NativeSocket::getInstance().getServerPort()), AbRipNativeParent::NATIVE_RETRY_ERROR);
    // entryList() is also empty for a folder that does not exist, so this holds whether or not the
    // server made the spool folder.
    EXPECT_TRUE(QDir(path("spool")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PrinterServerTest, WrongSettingsKeepTheServerClosed)
{
    serve({{"listen", "not an address"}});
    // A failed start reports through both the return value and exactly one warning, and leaves the
    // port at 0.
    EXPECT_EQ(NativeSocket::getInstance().start(), AbRipNativeParent::NATIVE_FAILED);
    EXPECT_EQ(NativeSocket::getInstance().getServerPort(), 0);
    EXPECT_EQ(warnings().size(), 1);
}

// The server runs only between the set-up and the release of a start-up with the printer
// server port enabled.
TEST_F(PrinterServerTest, StartUpAndShutDownStartAndStopItOnlyWhenEnabled)
{
    serve({{"spoolDir", path("spool")}});
    rip::NativeBindings::clear();
    rip::PrinterBindings::registerClasses();
    // The second flag decides about the server: false leaves the port at 0, true opens it. The
    // finalize calls below mirror this, and one with false leaves a running server alone.
    rip::NativeBindings::dllInit(false, false);
    EXPECT_EQ(NativeSocket::getInstance().getServerPort(), 0);
    rip::NativeBindings::dllInit(false, true);
    EXPECT_GT(NativeSocket::getInstance().getServerPort(), 0);
    rip::NativeBindings::dllFinalize(false, false);
    EXPECT_GT(NativeSocket::getInstance().getServerPort(), 0);
    rip::NativeBindings::dllFinalize(false, true);
    EXPECT_EQ(NativeSocket::getInstance().getServerPort(), 0);
}
