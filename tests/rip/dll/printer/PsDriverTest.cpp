/*
 * Installs, changes and removes the print queue of a hot folder through the KivPsDriver singleton,
 * first against a simulated spooler and then against a private CUPS daemon. The spooler file
 * chooses between the two and has to be written before the driver is used. A queue rests on a
 * monitor, a port and a driver, so it is added after them and removed before its port and driver.
 * Driver calls return 0 for success, and the existence questions leave their answers in the hot
 * folder's properties, where exists() collects them.
 */
#include "PrinterIoFixture.h"
#include "support/PrivatePrintDaemon.h"

#include "platform/include/ZvkDvrCtrl3.h"
#include "rip/dll/KivPsDriver.h"
#include "rip/instance/ClassUtil.h"
#include "rip/dll/PrinterBindings.h"
#include "rip/properties/PropHotFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <unistd.h>

using rip::AbRipNativeParent;
using rip::KivPsDriver;

namespace {

constexpr const char* PPD = "ZVQN3EN.PPD";

// The hot folder 01 with its folder made, and the installation's printer description.
class PsDriverTest : public PrinterIoTest
{
protected:
    void SetUp() override
    {
        PrinterIoTest::SetUp();
        // QFile::copy() does not overwrite and would return false for an existing target, but the
        // installation folder is new for each test.
        ASSERT_TRUE(QFile::copy(testsupport::sourceDir() + "/resources/PPD/" + PPD, i_env->queryPpdDir() + "/" + PPD));
        i_hot = std::make_unique<rip::PropHotFolder>(1);
        // The spaces in the folder name are there for a reason: they have to survive the port's
        // URI and the delivery of a job.
        i_hot->set(QString::fromLatin1(rip::PropHotFolder::HOT_DIR), path("hot folder 01"));
        ASSERT_TRUE(QDir().mkpath(i_hot->queryHotFolderName()));
    }

    void writeSpooler(QJsonObject settings)
    {
        // Keeps the installed driver files inside the test's own folder.
        settings.insert("driverDir", path("drivers"));
        ASSERT_TRUE(testsupport::writeFile(path("spooler.json"), QJsonDocument(settings).toJson()));
        KivPsDriver::setSpoolerFile(path("spooler.json"));
    }

    // Parsed anew at each call, because the simulated spooler keeps its ports and printers in this
    // same file and changes it with each step.
    QJsonObject spooler() const { return QJsonDocument::fromJson(testsupport::readFile(path("spooler.json"))).object(); }

    // The four existence answers after asking the library.
    QList<bool> exists()
    {
        // A return of 0 says only that the question could be answered. The answer itself is the
        // flag set in i_hot, so a missing layer is still a successful call.
        KivPsDriver& d = KivPsDriver::getInstance();
        EXPECT_EQ(d.isMonitorExist(i_env.get(), *i_hot), 0);
        EXPECT_EQ(d.isPortExist(i_env.get(), *i_hot), 0);
        EXPECT_EQ(d.isDriverExist(i_env.get(), *i_hot), 0);
        EXPECT_EQ(d.isPrinterExist(i_env.get(), *i_hot), 0);
        return {i_hot->getMonitorExistence(), i_hot->getPortExistence(), i_hot->getDriverExistence(),
                i_hot->getPrinterExistence()};
    }

    // Installs the queue as the hot-folder controller does: monitor, port, driver, queue.
    void install()
    {
        // Stops at the first step that fails, since a later layer can't be added without the ones
        // it needs.
        KivPsDriver& d = KivPsDriver::getInstance();
        ASSERT_EQ(d.addMonitor(i_env.get(), *i_hot), 0);
        ASSERT_EQ(d.addPort(i_env.get(), *i_hot), 0);
        ASSERT_EQ(d.addDriver(i_env.get(), *i_hot), 0);
        ASSERT_EQ(d.addPrinter(i_env.get(), *i_hot), 0) << warnings().join("|").toStdString();
    }

    std::unique_ptr<rip::PropHotFolder> i_hot;
};

} // namespace

TEST_F(PsDriverTest, SimulatedSpoolerKeepsTheFourLayersInOrder)
{
    writeSpooler({{"mode", "simulated"}});
    KivPsDriver& d = KivPsDriver::getInstance();
    EXPECT_EQ(exists(), (QList<bool>{false, false, false, false}));
    // A port needs its monitor, a queue its port and driver.
    EXPECT_NE(d.addPort(i_env.get(), *i_hot), 0);
    EXPECT_NE(d.addPrinter(i_env.get(), *i_hot), 0);
    install();
    EXPECT_EQ(exists(), (QList<bool>{true, true, true, true}));
    // Adding the driver has to copy the printer description into the driver folder unchanged.
    EXPECT_EQ(testsupport::readFile(d.getPrinterDriverDir(i_env.get()) + "/" + PPD),
              testsupport::readFile(i_env->queryPpdDir() + "/" + PPD));
    const QJsonObject port = spooler().value("ports").toObject().value("QNP_MON01").toObject();
    // Percent-encoded except for the slashes, so the last part of the path becomes
    // "hot%20folder%2001".
    EXPECT_EQ(port.value("uri").toString(), "tovrahot:" + QUrl::toPercentEncoding(path("hot folder 01"), "/"));

    // The folder moves and the queue is renamed.
    i_hot->set(QString::fromLatin1(rip::PropHotFolder::HOT_DIR), path("moved"));
    // The port keeps its name QNP_MON01 and only its URI changes, so the queue on it need not be
    // made again.
    ASSERT_EQ(d.changeHotFolder(i_env.get(), *i_hot), 0);
    EXPECT_TRUE(spooler().value("ports").toObject().value("QNP_MON01").toObject().value("uri").toString().endsWith("/moved"));
    // The old name has to be saved before the new one overwrites it, as changePrinterName() needs
    // both. Afterwards the renamed queue is the only one, so the old one was not left beside it.
    i_hot->backupPrinterName();
    i_hot->set(QString::fromLatin1(rip::PropHotFolder::PRINTER_NAME), "ZVK_POSTERS");
    ASSERT_EQ(d.changePrinterName(i_env.get(), *i_hot), 0);
    EXPECT_EQ(spooler().value("printers").toObject().keys(), QStringList{"ZVK_POSTERS"});

    // Removing: the port stays while a queue prints through it.
    EXPECT_NE(d.removePort(i_env.get(), *i_hot), 0);
    // The queue goes first, which frees the port that was refused just above.
    ASSERT_EQ(d.removePrinter(i_env.get(), *i_hot), 0);
    ASSERT_EQ(d.removeDriver(i_env.get(), *i_hot), 0);
    ASSERT_EQ(d.removePort(i_env.get(), *i_hot), 0);
    EXPECT_EQ(exists(), (QList<bool>{true, false, false, false})); // the monitor until all queues go
    ASSERT_EQ(d.removeMonitor(i_env.get(), *i_hot), 0);
    EXPECT_EQ(exists(), (QList<bool>{false, false, false, false}));
}

TEST_F(PsDriverTest, NamesThatCannotNameAQueueAreRefused)
{
    writeSpooler({{"mode", "simulated"}});
    KivPsDriver& d = KivPsDriver::getInstance();
    // Monitor, port and driver are all in place, so a refusal below can only be due to the name.
    ASSERT_EQ(d.addMonitor(i_env.get(), *i_hot), 0);
    ASSERT_EQ(d.addPort(i_env.get(), *i_hot), 0);
    ASSERT_EQ(d.addDriver(i_env.get(), *i_hot), 0);
    // A name with spaces, a semicolon and slashes, one that climbs out of a folder, an empty one,
    // and one with a leading dash that a command would read as an option.
    for (const char* name : {"ZVK 01; rm -rf /", "../queue", "", "-x"}) {
        i_hot->set(QString::fromLatin1(rip::PropHotFolder::PRINTER_NAME), name);
        EXPECT_NE(d.addPrinter(i_env.get(), *i_hot), 0) << name;
    }
    EXPECT_TRUE(spooler().value("printers").toObject().isEmpty());
    EXPECT_FALSE(warnings().isEmpty());
}

TEST_F(PsDriverTest, ClassFactoryGivesTheDriverBinding)
{
    rip::PrinterBindings::registerClasses();
    // Compares addresses: the factory has to hand out the singleton itself, not a second driver
    // object.
    EXPECT_EQ(rip::ClassUtil::getPsDriverInstance(), &KivPsDriver::getInstance());
}

TEST_F(PsDriverTest, QueueOfAPrivatePrintSystemDeliversPrintsIntoTheHotFolder)
{
    // Skipped rather than failed on machines without the print system.
    if (!PrivatePrintDaemon::available())
        GTEST_SKIP() << "the print system (cups-daemon, cups-client) is not installed";
    PrivatePrintDaemon cups(path("cups"));
    QString error;
    ASSERT_TRUE(cups.start(&error)) << error.toStdString();
    writeSpooler({{"mode", "cups"}, {"server", cups.socket()}, {"backendDir", cups.backendDir()}});

    install();
    EXPECT_EQ(exists(), (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(cups.run("lpstat", {"-v", "ZVK_01"}).contains("tovrahot:")) << cups.run("lpstat", {"-v"}).toStdString();

    const QByteArray job = "%!PS-Adobe-3.0\n/Helvetica findfont 24 scalefont setfont 72 72 moveto (Hot) show showpage\n";
    ASSERT_TRUE(testsupport::writeFile(path("poster.ps"), job));
    int rc = 0;
    // The title differs from the file name in its capital P, so the pattern below proves that the
    // delivered file is named after the title. "Poster.ps.12" matches, "poster.ps.12" does not.
    const QByteArray out = cups.run("lp", {"-d", "ZVK_01", "-t", "Poster.ps", path("poster.ps")}, &rc);
    ASSERT_EQ(rc, 0) << out.toStdString();

    const QRegularExpression numbered("^Poster\\.ps\\.[0-9]+$");
    QStringList files;
    QElapsedTimer t;
    t.start();
    // lp returns once the job is queued, not when it is delivered, so the folder is polled for up
    // to 20 seconds. A single file under another name, such as one still being written, keeps the
    // loop waiting.
    while (t.elapsed() < 20000) {
        files = QDir(i_hot->queryHotFolderName()).entryList(QDir::Files | QDir::Hidden);
        if (files.size() == 1 && numbered.match(files.first()).hasMatch())
            break;
        QThread::msleep(100);
    }
    ASSERT_EQ(files.size(), 1) << testsupport::readFile(path("cups/log/error_log")).toStdString();
    EXPECT_TRUE(numbered.match(files.first()).hasMatch()) << files.first().toStdString();
    // The PostScript has to arrive byte for byte, without a filter of the print system changing
    // it.
    EXPECT_EQ(testsupport::readFile(i_hot->queryHotFolderName() + "/" + files.first()), job);

    KivPsDriver& d = KivPsDriver::getInstance();
    ASSERT_EQ(d.removePrinter(i_env.get(), *i_hot), 0);
    // lpstat ends with an error for a queue it does not know, so the daemon itself confirms the
    // removal.
    cups.run("lpstat", {"-p", "ZVK_01"}, &rc);
    EXPECT_NE(rc, 0);
    // Removing the queue leaves the three layers below it installed.
    EXPECT_EQ(exists(), (QList<bool>{true, true, true, false}));
    cups.stop();
}
