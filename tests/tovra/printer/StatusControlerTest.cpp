// The workstation's printer status controllers against simulated printers: readings, the
// change check and its events, one reading at a time in the process, the online test, the
// valid media values, twin-roll margins, periodic polling, the registry, and the printer
// commands.

#include "tovra/InstallationFixture.h"

#include "cmn/lang/STRING.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/IfPrnStatListener.h"
#include "rip/printer/PrnCmdControler.h"
#include "rip/printer/PrnStatEvent.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "support/SimulatedPrinter.h"
#include "tovra/printer/PrnStatControler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

using rip::OutPortLiteral;
using tovratest::L;

namespace {

// The events a listener was given, by name, with whether their source was the setup.
class Recorder final : public rip::IfPrnStatListener {
public:
    // The log may be shared by several recorders and is not owned. It shows the order in which
    // listeners were called, which their separate lists cannot. Without a log only the recorder's
    // own lists are filled.
    explicit Recorder(QString name, QStringList* log = nullptr) : i_sName(std::move(name)), i_log(log) {}

    void DuplexStatusChanged(const rip::PrnStatEvent& e) override { note("duplex", e); }
    void areaStatusChanged(const rip::PrnStatEvent& e) override { note("area", e); }
    void generalStatusChanged(const rip::PrnStatEvent& e) override { note("general", e); }
    void heaterStatusChanged(const rip::PrnStatEvent& e) override { note("heater", e); }
    void inkStatusChanged(const rip::PrnStatEvent& e) override { note("ink", e); }
    void mediaStatusChanged(const rip::PrnStatEvent& e) override { note("media", e); }
    void versionStatusChanged(const rip::PrnStatEvent& e) override { note("version", e); }

    QStringList events;
    QStringList setupEvents;
    std::function<void(const char*)> onEvent;

private:
    // An event that carries a setup goes to setupEvents and any other to events, so a test can
    // tell a setup change from a status change of the same kind. The shared log does not make that
    // difference: recorder B gives "B:media" for both.
    void note(const char* kind, const rip::PrnStatEvent& e)
    {
        (e.getSetup() ? setupEvents : events) << QString::fromLatin1(kind);
        if (i_log)
            *i_log << i_sName + ":" + kind;
        // The hook runs after the event is recorded and on the thread that fired it, inside the
        // firing call. A test can therefore look at the state just as a listener would meet it.
        if (onEvent)
            onEvent(kind);
    }
    QString i_sName;
    QStringList* i_log;
};

// A status panel of the test model.
class TestPanel final : public QLabel {
public:
    // The parameter types have to match those given to registerWindowClass in the panel test,
    // because the class is made through that registration. The port controller is accepted only to
    // fit the signature.
    TestPanel(QString name, std::shared_ptr<rip::PrinterEnv> printer, rip::AbPrnStatControler* stat, rip::PortControler*)
        : QLabel(printer->getPrinterName()), controler(stat)
    {
        // The name is kept as the object name, so that the test can see what the status controller
        // passed in.
        setObjectName(name);
    }
    rip::AbPrnStatControler* controler;
};

class StatusControlerTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        // The base class goes first, as the lines below already use its i_dir.
        InstallationTest::SetUp();
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath("devices")));
        enablePorts();
    }

    void TearDown() override
    {
        // The scale is static, so a value set by one test would otherwise speed up the polling of
        // the tests after it.
        rip::AbPrnStatControler::setPeriodicTimeScale(1.0);
        // The singletons go while the simulated printers are still there, then the printers, and
        // last the base class with the directory the printers were started in.
        disposeSingletons();
        i_sims.clear();
        InstallationTest::TearDown();
    }

    testsupport::SimulatedPrinter& simulate(const QString& name, const QStringList& options)
    {
        // Each simulator is held by pointer, so the returned reference stays valid when a later
        // call makes the vector grow. Tests with two or three printers keep such references.
        i_sims.push_back(std::make_unique<testsupport::SimulatedPrinter>(i_dir.filePath("printer-" + name)));
        QString error;
        // An ASSERT cannot be used in a function that returns a value. A simulator that fails to
        // start is therefore reported here and still returned.
        EXPECT_TRUE(i_sims.back()->start(options, &error)) << error.toStdString();
        return *i_sims.back();
    }

    // A USB 2.0 printer of model 010501 (roll-fed, twin roll, heaters) named on the bus as usb.
    testsupport::SimulatedPrinter& usbPrinter(int n, const QString& usb, const QStringList& more = {})
    {
        // The environment file and the simulator must describe the same model: "010501" here is
        // "0105" and "01" in the options below. The printer is called "P" and its number, so
        // printer 1 is "P1", which the offline message test relies on.
        writePrinterFile(n, "P" + QString::number(n), "010501", OutPortLiteral::PORT_USB2);
        return simulate(usb, QStringList{"--port", "usb2", "--usb-name", usb, "--model", "0105", "--sub", "01",
                                         "--heaters", "3", "--inkset", "SOL CMYKLcLm", "--media-width", "1600"} +
                                 more);
    }

    // The model controller with the printers' USB names set, then the status controller.
    rip::AbPrnStatControler* statusOf(int n)
    {
        // This call is there for its effect: the models have to exist before the registry is asked
        // for a controller.
        models();
        return rip::PrnStatControlers::getInstance().getControler(n);
    }
    void nameUsb(int n, const QString& usb)
    {
        // Set the name before the first statusOf. The registry reads the printers when it is made,
        // and it can only find this one on the bus by the name the simulator was started with.
        models().getPrinter(n)->getPropUsb2()->set(L(rip::AbPropOutPort::PRINTER_NAME), usb);
    }

    static int statusRequests(const testsupport::SimulatedPrinter& sim)
    {
        // A counter the simulator has not written yet reads as 0, because a missing JSON value
        // converts to an empty object or to 0.
        return sim.state().value("requests").toObject().value("STATUS").toInt();
    }

    std::vector<std::unique_ptr<testsupport::SimulatedPrinter>> i_sims;
};

} // namespace

TEST_F(StatusControlerTest, EveryStatusPortKindReadsItsPrinter)
{
    auto& usb = usbPrinter(1, "VZ1");
    writePrinterFile(2, "Fw", "010301", OutPortLiteral::PORT_1394);
    simulate("fw", {"--port", "1394", "--device-id", "00A0B0C0", "--model", "0103", "--sub", "01", "--model-name", "FW"});
    writePrinterFile(3, "Net", "010301", OutPortLiteral::PORT_PSVR);
    auto& net = simulate("net", {"--port", "psvr", "--model", "0103", "--sub", "01", "--model-name", "NET"});
    nameUsb(1, "VZ1");
    // This has to be the same id as the simulator's --device-id above, since that is how the two
    // are matched.
    models().getPrinter(2)->getProp1394()->set(L(rip::PropPort1394::DEVICE_PORT_NO), QStringLiteral("00A0B0C0"));
    models().getPrinter(3)->getPropPsvr()->setHostName("localhost");
    // The port number comes from the running simulator, so the printer must be started before this
    // line.
    models().getPrinter(3)->getPropPsvr()->setPortNo(net.tcpPort());

    // The registry reads every printer once when it is made.
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        rip::AbPrnStatControler* stat = statusOf(n);
        ASSERT_TRUE(stat);
        EXPECT_TRUE(stat->isStatusActive());
        ASSERT_TRUE(stat->getStatus());
        EXPECT_TRUE(stat->getStatus()->isStatusReady());
        EXPECT_TRUE(stat->isOnline(nullptr));
    }
    EXPECT_EQ(statusOf(1)->getStatus()->getModelString(), "Simulated printer");
    EXPECT_EQ(statusOf(2)->getStatus()->getModelString(), "FW");
    EXPECT_EQ(statusOf(3)->getStatus()->getModelString(), "NET");
    EXPECT_EQ(statusOf(1)->getStatus()->getScan(), 1600);
    // One request comes from the registry when it was made and one from isOnline in the loop, 1 +
    // 1 = 2. Asking for the controller again and reading its record cost no request.
    EXPECT_EQ(statusRequests(usb), 2);
    // The inkset of the printer, and its codes from the database.
    EXPECT_EQ(statusOf(1)->getStatus()->getInksetName(0), "SOL CMYKLcLm");
    EXPECT_EQ(statusOf(1)->getStatus()->getInktypeCode(0), 12);
    EXPECT_EQ(statusOf(1)->getStatus()->getColorsetCode(0), 2);
    EXPECT_EQ(statusOf(1)->getInkSlotCount(), 14);
    EXPECT_EQ(statusOf(1)->getMaxInksetCount(), 1);
}

// Two recorders share one log, so the order between listeners is visible as well as the order of
// the kinds.
TEST_F(StatusControlerTest, EventsComeInTheirOrderNewestListenerFirstAndAFailedReadingClearsTheRecord)
{
    auto& sim = usbPrinter(1, "VZ1");
    nameUsb(1, "VZ1");
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    QStringList log;
    Recorder a("A", &log);
    Recorder b("B", &log);
    stat->addPrnStatListener(&a);
    stat->addPrnStatListener(&b);

    // Nothing changed since the registry's reading.
    ASSERT_TRUE(stat->refreshStatus(nullptr));
    // The change check compares with the last reading. The registry has already filled the record,
    // so an equal reading fires nothing.
    EXPECT_TRUE(log.isEmpty());

    // The printer goes away: the reading fails, the record is emptied and the cleared kinds
    // are reported.
    ASSERT_EQ(sim.control("FAULT disconnect on").left(2), "OK");
    EXPECT_FALSE(stat->refreshStatus(nullptr));
    EXPECT_FALSE(stat->getStatus()->isStatusReady());
    EXPECT_EQ(stat->getStatus()->getScan(), 0);
    // These are the kinds whose values differ between the filled and the emptied record, in firing
    // order. Duplex and area are not among them, and the same list is expected when the printer
    // comes back.
    const QStringList cleared{"version", "general", "ink", "media", "heater"};
    EXPECT_EQ(b.events, cleared);
    EXPECT_EQ(a.events, cleared);
    ASSERT_GE(log.size(), 2);
    // A kind goes to every listener before the next kind starts, and B, added last, is called
    // first. The log therefore begins with B:version and A:version, not with two entries of B.
    EXPECT_EQ(log.mid(0, 2), (QStringList{"B:version", "A:version"}));

    // Back again: the same kinds, now with the printer's values.
    ASSERT_EQ(sim.control("FAULT disconnect off").left(2), "OK");
    // The log and B's list are emptied but A's list is not. A goes on counting over both readings,
    // which the size check after its removal needs.
    log.clear();
    b.events.clear();
    ASSERT_TRUE(stat->refreshStatus(nullptr));
    EXPECT_EQ(b.events, cleared);
    EXPECT_EQ(stat->getStatus()->getScan(), 1600);

    // A listener removed hears nothing more; one added twice hears twice.
    stat->removePrnStatListener(&a);
    stat->addPrnStatListener(&b);
    b.events.clear();
    // Firing directly needs no change in the record, so the number of calls depends on the
    // registrations alone.
    stat->fireDuplexStatusChanged();
    EXPECT_EQ(b.events, (QStringList{"duplex", "duplex"}));
    // A heard five kinds when the printer went and five when it came back, 2 * 5 = 10. The duplex
    // event came after its removal and would have made it 11.
    EXPECT_EQ(a.events.size(), 2 * cleared.size());
    // B was added twice and is removed twice. Both registrations have to go before the local
    // recorder does, or the controller would keep a pointer to a dead object.
    stat->removePrnStatListener(&b);
    stat->removePrnStatListener(&b);
}

TEST_F(StatusControlerTest, InjectedFaultsReachTheRecordAndTheEvents)
{
    auto& sim = usbPrinter(1, "VZ1");
    nameUsb(1, "VZ1");
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    Recorder r("R");
    stat->addPrnStatListener(&r);
    // Each row switches one fault on, names what the record must then show and which event must
    // come, and switches the fault off again. The offline flag separates faults that stop the
    // printer from an empty ink slot, which leaves it online.
    struct Case {
        QByteArray on;
        QByteArray off;
        std::function<bool(const rip::AbPrnStat&)> seen;
        QString event;
        bool offline;
    };
    const Case cases[] = {
        {"FAULT cover on", "FAULT cover off",
         [](const rip::AbPrnStat& s) { return s.getEngineStatus() == rip::PrnStatLiteral::ENGN_COVER_OPEN; }, "general", true},
        {"FAULT media on", "FAULT media off",
         [](const rip::AbPrnStat& s) { return s.getEngineStatus() == rip::PrnStatLiteral::ENGN_NO_PAPER; }, "general", true},
        {"FAULT ink 2 on", "FAULT ink 2 off", [](const rip::AbPrnStat& s) { return s.getInkStat(2)->getPctRemain() == 0; },
         "ink", false},
        {"FAULT disconnect on", "FAULT disconnect off", [](const rip::AbPrnStat& s) { return !s.isStatusReady(); },
         "general", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on.toStdString());
        ASSERT_EQ(sim.control(c.on).left(2), "OK");
        r.events.clear();
        // The result is not checked here because it differs by row: with the disconnect fault the
        // reading itself fails.
        stat->refreshStatus(nullptr);
        EXPECT_TRUE(c.seen(*stat->getStatus()));
        // Only the presence of the event is asked for, since one fault can change several kinds. A
        // lost connection also reports version, ink, media and heater.
        EXPECT_TRUE(r.events.contains(c.event));
        EXPECT_EQ(stat->isOnline(nullptr), !c.offline);
        // The fault is taken back and the record read again before the next row. Otherwise the
        // next row would start from a changed record and its event might not be due.
        ASSERT_EQ(sim.control(c.off).left(2), "OK");
        ASSERT_TRUE(stat->refreshStatus(nullptr));
        EXPECT_TRUE(stat->isOnline(nullptr));
    }
    stat->removePrnStatListener(&r);
}

TEST_F(StatusControlerTest, OnlineTestShowsAnOfflinePrinterAndPassesAPortWithoutStatus)
{
    auto& sim = usbPrinter(1, "VZ1");
    writePrinterFile(2, "File", "010501", OutPortLiteral::PORT_FILE);
    nameUsb(1, "VZ1");
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    EXPECT_TRUE(stat->isOnline(nullptr));
    // The online case comes first, while no offline message has been shown yet. After the fault
    // below this check could no longer tell the two apart.
    EXPECT_FALSE(shown(rip::AbPrnStatControler::MSG_OFFLINE));

    ASSERT_EQ(sim.control("FAULT cover on").left(2), "OK");
    EXPECT_FALSE(stat->isOnline(nullptr));
    EXPECT_TRUE(shown(rip::AbPrnStatControler::MSG_OFFLINE));
    const QString offline =
        rip::MsgLocalizer::getInstance().getFormatString(L(rip::AbPrnStatControler::MSG_OFFLINE), QStringLiteral("P1"));
    // The message names the printer by its name in the environment, "P1", and not by its USB name
    // "VZ1".
    EXPECT_EQ(i_presenter->messages().last().text, offline);

    // A file port reports nothing: readings succeed without touching the record.
    rip::AbPrnStatControler* file = statusOf(2);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->isStatusActive());
    EXPECT_TRUE(file->refreshStatus(nullptr));
    EXPECT_TRUE(file->isOnline(nullptr));
    // Both calls above gave true, yet the record is still not ready. Success on such a port says
    // nothing about the record being filled.
    EXPECT_FALSE(file->getStatus()->isStatusReady());
}

TEST_F(StatusControlerTest, AnotherPrintersReadingIsSkippedByRefreshAndWaitedForByTheOnlineTest)
{
    auto& slow = usbPrinter(1, "VZ1");
    auto& other = usbPrinter(2, "VZ2");
    nameUsb(1, "VZ1");
    nameUsb(2, "VZ2");
    rip::AbPrnStatControler* first = statusOf(1);
    rip::AbPrnStatControler* second = statusOf(2);
    ASSERT_TRUE(first && second);
    Recorder r("R");
    second->addPrnStatListener(&r);
    // The fault is switched on only after both controllers exist, so the registry's own readings
    // are not slowed. It stretches the next reading of the first printer long enough for the
    // checks below to fall inside it.
    ASSERT_EQ(slow.control("FAULT slow on").left(2), "OK");

    auto reading = std::async(std::launch::async, [first] { return first->refreshStatus(nullptr); });
    QElapsedTimer waited;
    waited.start();
    // The reading runs on another thread and may not have begun yet. Without this wait the second
    // printer's refresh could come first and succeed. The wait gives up after 2000 ms, and the
    // assertion below then ends the test.
    while (!rip::PrnStatControlers::isStatusGetting() && waited.elapsed() < 2000)
        QThread::msleep(5);
    ASSERT_TRUE(rip::PrnStatControlers::isStatusGetting());
    // The count is taken here because the registry has already read this printer once. Only
    // requests from now on matter.
    const int asked = statusRequests(other);
    // Skipped, not queued: no request reaches the printer and the unchanged record fires nothing.
    EXPECT_FALSE(second->refreshStatus(nullptr));
    EXPECT_EQ(statusRequests(other), asked);
    EXPECT_TRUE(second->getStatus()->isStatusReady());
    EXPECT_TRUE(r.events.isEmpty());
    // The online test waits for the other reading instead of calling the printer offline.
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(second->isOnline(nullptr));
    EXPECT_FALSE(shown(rip::AbPrnStatControler::MSG_OFFLINE));
    EXPECT_FALSE(shown(rip::AbPrnStatControler::MSG_BUSY));
    // Getting the result joins the reading thread and shows that the first reading was not
    // disturbed by the second printer. Only after that is the flag below sure to be down.
    EXPECT_TRUE(reading.get());
    EXPECT_FALSE(rip::PrnStatControlers::isStatusGetting());
    second->removePrnStatListener(&r);
}

TEST_F(StatusControlerTest, ValidMediaValuesFollowTheModelKindAndAutomaticWidth)
{
    usbPrinter(1, "VZ1");
    writePrinterFile(2, "Flat", "030201", OutPortLiteral::PORT_FILE);
    writePrinterFile(3, "Roll", "010501", OutPortLiteral::PORT_FILE);
    nameUsb(1, "VZ1");
    rip::AbPrnStatControler* roll = statusOf(1);
    ASSERT_TRUE(roll);
    rip::AbPropPrnSetup* setup = roll->getSetupProperty();
    ASSERT_TRUE(setup);
    // A model that reports its media size on a port that reports status detects it.
    roll->setDefaultMediaDetection();
    EXPECT_TRUE(setup->getBoolean(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH)));
    // 1600 is the media width the simulator was started with, so the value comes from the record
    // and not from the setup.
    EXPECT_EQ(roll->getValidScan(), 1600.0);
    // Roll media report the roll length.
    EXPECT_EQ(roll->getValidFeed(), double(roll->getStatus()->getFeed()));
    EXPECT_EQ(roll->getValidFeed(), double(rip::PrnStatLiteral::ROLL_MEDIA_LENGTH));
    // With automatic width off the user's width counts, 1200 instead of the reported 1600. The
    // feed is then no longer taken from the record either and comes back as -1.
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
    setup->set(L(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), qint32(1200));
    EXPECT_EQ(roll->getValidScan(), 1200.0);
    EXPECT_EQ(roll->getValidFeed(), -1.0);

    // Flatbed: the model's print area.
    rip::AbPrnStatControler* flat = statusOf(2);
    ASSERT_TRUE(flat);
    const auto model = models().getModelProperty(2);
    EXPECT_EQ(flat->getValidScan(), model->getDouble(L(rip::AbPropModel::AREA_SCAN)));
    EXPECT_EQ(flat->getValidFeed(), model->getDouble(L(rip::AbPropModel::AREA_FEED)));

    // A roll-fed model on a port without status: detection off; with it on the empty record.
    rip::AbPrnStatControler* noStatus = statusOf(3);
    noStatus->setDefaultMediaDetection();
    EXPECT_FALSE(noStatus->getSetupProperty()->getBoolean(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH)));
    noStatus->getSetupProperty()->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    // The port never fills the record, so automatic width finds a scan of 0 rather than falling
    // back to the user's width.
    EXPECT_EQ(noStatus->getValidScan(), 0.0);
}

TEST_F(StatusControlerTest, TwinRollMarginsAreZeroedBeforeMediaAndDuplexEvents)
{
    // A file port has no readings, so the media values put into the record by hand below are not
    // overwritten.
    writePrinterFile(1, "Twin", "010501", OutPortLiteral::PORT_FILE);
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    rip::AbPropPrnSetup* setup = stat->getSetupProperty();
    ASSERT_TRUE(setup);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    auto margins = [setup] {
        return QPair<double, double>(setup->getDouble(L(rip::AbPropPrnSetup::MARGIN_RIGHT)),
                                     setup->getDouble(L(rip::AbPropPrnSetup::MARGIN_LEFT)));
    };
    auto setMargins = [setup] {
        setup->set(L(rip::AbPropPrnSetup::MARGIN_RIGHT), 10.0);
        setup->set(L(rip::AbPropPrnSetup::MARGIN_LEFT), 12.0);
    };
    Recorder r("R");
    QPair<double, double> atEvent;
    // The margins are read during the event, not after the call. This shows that they were already
    // zero when the listener was told, where a check afterwards would also pass if they were
    // zeroed too late.
    r.onEvent = [&](const char*) { atEvent = margins(); };
    stat->addPrnStatListener(&r);

    // One roll: the margins stay.
    stat->getStatus()->notifyMediaStatus(1600, 0, 0.2f, 1, 0, 0, 0, 0);
    setMargins();
    stat->fireMediaStatusChanged();
    EXPECT_EQ(atEvent, (QPair<double, double>(10.0, 12.0)));
    // Two rolls: each media event, duplex event and media setup change zeroes them first.
    stat->getStatus()->notifyMediaStatus(1600, 0, 0.2f, 2, 0, 0, 0, 0);
    for (auto fire : {&rip::AbPrnStatControler::fireMediaStatusChanged, &rip::AbPrnStatControler::fireDuplexStatusChanged,
                      &rip::AbPrnStatControler::fireMediaSetupChanged}) {
        // The margins are set anew for each operation, since the one before has just zeroed them
        // and would hide an operation that does nothing.
        setMargins();
        (stat->*fire)();
        EXPECT_EQ(atEvent, (QPair<double, double>(0.0, 0.0)));
    }
    // The setup saved itself on the change.
    const auto stored = rip::AbPropPrnSetup::newInstance(i_env->queryPrinterEnvDir(1), *models().getPrinter(1));
    EXPECT_EQ(stored->getDouble(L(rip::AbPropPrnSetup::MARGIN_RIGHT)), 0.0);
    // Of the operations fired so far only fireMediaSetupChanged has the setup as its source, hence
    // a single entry. The media and duplex status events are in the other list.
    EXPECT_EQ(r.setupEvents, (QStringList{"media"}));
    // Without automatic width the margins stay.
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
    setMargins();
    stat->fireMediaStatusChanged();
    EXPECT_EQ(atEvent, (QPair<double, double>(10.0, 12.0)));
    stat->removePrnStatListener(&r);
}

// A status page fires on the GUI thread while a reading holds the controller through its
// printer I/O: the fire operations go through at once instead of waiting for the reading.
TEST_F(StatusControlerTest, FiringDoesNotWaitForAReadingInProgress)
{
    auto& sim = usbPrinter(1, "VZ1");
    nameUsb(1, "VZ1");
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    // The reading needs a change to report, or the change check would call no listener and the
    // probe below would never run.
    ASSERT_EQ(sim.control("FAULT ink 2 on").left(2), "OK");
    Recorder r("R");
    std::atomic<bool> probed{false};
    std::atomic<int> firedOutside{0};
    bool doneDuringReading = false;
    std::future<void> page;
    // The reading runs on the test's own thread and the page's calls on another. The thread id
    // lets the one hook tell which of the two an event belongs to.
    const std::thread::id reader = std::this_thread::get_id();
    r.onEvent = [&](const char*) {
        if (std::this_thread::get_id() != reader) {
            // The counter is atomic because this branch runs on the page's thread while the test's
            // thread waits inside its own event.
            ++firedOutside;
            return;
        }
        // One reading can report several kinds. Only the first starts a page, so the number of
        // outside events stays fixed.
        if (probed.exchange(true))
            return;
        // Here the reading's change check runs with the controller's lock held.
        page = std::async(std::launch::async, [stat] {
            stat->fireMediaStatusChanged();
            stat->fireDuplexStatusChanged();
            stat->fireMediaSetupChanged();
        });
        // The wait has a limit, so if firing had to wait for the reading this would give false
        // after ten seconds instead of hanging for good. The reading cannot go on until this hook
        // returns.
        doneDuringReading = page.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    };
    stat->addPrnStatListener(&r);
    stat->refreshStatus(nullptr);
    // The page's thread uses the controller and the recorder, so it has to be finished before the
    // listener is removed. If no event came, the future is empty and waiting on it would not be
    // allowed.
    if (page.valid())
        page.wait();
    stat->removePrnStatListener(&r);
    EXPECT_TRUE(probed.load());
    EXPECT_TRUE(doneDuringReading);
    // Three operations were fired from the page and each gives one event.
    EXPECT_EQ(firedOutside.load(), 3);
}

// Disposing of the registry forgets it and stops nothing: the controllers that pages and
// requests hold stay usable, and the next registry makes its own.
TEST_F(StatusControlerTest, DisposedRegistryLeavesItsControlersUsable)
{
    writePrinterFile(1, "Roll", "010501", OutPortLiteral::PORT_FILE);
    models();
    // Weak pointers watch the controllers without keeping them alive, so a controller that has not
    // expired is held by something other than this test.
    std::vector<std::weak_ptr<rip::AbPrnStatControler>> made;
    // The factory has to be set before the registry is first asked for, as the registry makes its
    // controllers with it.
    rip::PrnStatControlers::setControlerFactory([&made](int n) {
        auto c = std::make_shared<tovra::PrnStatControler>(n);
        made.push_back(c);
        return c;
    });
    rip::AbPrnStatControler* held = rip::PrnStatControlers::getInstance().getControler(1);
    ASSERT_TRUE(held);
    ASSERT_EQ(made.size(), 1u);
    Recorder r("R");
    held->addPrnStatListener(&r);
    rip::PrnStatControlers::disposeInstance();
    EXPECT_FALSE(rip::PrnStatControlers::isExistInstance());
    EXPECT_FALSE(made.front().expired());
    held->fireInkSetupChanged();
    EXPECT_EQ(r.setupEvents, (QStringList{"ink"}));
    EXPECT_TRUE(held->getStatus());
    rip::AbPrnStatControler* fresh = rip::PrnStatControlers::getInstance().getControler(1);
    // Comparing addresses is meaningful because the old controller still exists, so the new one
    // cannot have been given its place in memory.
    EXPECT_NE(fresh, held);
    EXPECT_FALSE(made.front().expired());
    held->removePrnStatListener(&r);
}

TEST_F(StatusControlerTest, MediaSizeChangeIsTakenOnceWithoutAutomaticWidth)
{
    writePrinterFile(1, "Roll", "010501", OutPortLiteral::PORT_FILE);
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    rip::AbPropPrnSetup* setup = stat->getSetupProperty();
    ASSERT_TRUE(setup);
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
    // Asking once before anything is fired shows that the first true below comes from the setup
    // change.
    EXPECT_FALSE(stat->isMediaSizeChanged());
    stat->fireMediaSetupChanged();
    EXPECT_TRUE(stat->isMediaSizeChanged());
    // Without automatic width the change is a mark that the first question takes away, so a caller
    // that needs the answer twice must keep it.
    EXPECT_FALSE(stat->isMediaSizeChanged());
    // With automatic width: the record against the snapshot.
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), true);
    EXPECT_FALSE(stat->isMediaSizeChanged());
    stat->getStatus()->notifyMediaStatus(900, 0, 0.2f, 1, 0, 0, 0, -1);
    EXPECT_TRUE(stat->isMediaSizeChanged());
    // With automatic width the question takes nothing away: the record's 900 still differs from
    // the snapshot, so the answer stays true.
    EXPECT_TRUE(stat->isMediaSizeChanged());
}

TEST_F(StatusControlerTest, PeriodicPollingOnlyWhenSwitchedOnFirstAfterASecondThenEveryInterval)
{
    auto& sim = usbPrinter(1, "VZ1");
    nameUsb(1, "VZ1");
    rip::AbPrnStatControler* stat = statusOf(1);
    ASSERT_TRUE(stat);
    // The setting has not been switched on yet, so starting is silently without effect.
    stat->startPeriodicalUpdate();
    EXPECT_FALSE(stat->isPeriodicalUpdating());

    // The settings object is dropped so that the next use reads the file written below, not values
    // it already holds.
    rip::PropAppValue::disposeInstance();
    writeEnvFile(L(rip::PropAppValue::MY_FILE_NAME), "AutoPrinterStatusUpdate=true\n");
    i_env->setPrinterStatusInterval(10);
    // A fiftieth of the time: the first reading after 20 ms, then every 200 ms.
    rip::AbPrnStatControler::setPeriodicTimeScale(0.02);
    // The registry has already read the printer, so only the difference from this count belongs to
    // the polling.
    const int before = statusRequests(sim);
    stat->startPeriodicalUpdate();
    ASSERT_TRUE(stat->isPeriodicalUpdating());
    // After 120 ms the reading due at 20 ms is done and the next, due at about 220 ms, is not.
    QThread::msleep(120);
    EXPECT_EQ(statusRequests(sim) - before, 1);
    // This makes about 370 ms since the start: the second reading at about 220 ms is in and the
    // third, at about 420 ms, is still to come.
    QThread::msleep(250);
    EXPECT_EQ(statusRequests(sim) - before, 2);
    stat->stopPeriodicalUpdate();
    EXPECT_FALSE(stat->isPeriodicalUpdating());
    const int stopped = statusRequests(sim);
    // 300 ms is longer than one interval of 200 ms, so a timer still running would show up as
    // another request.
    QThread::msleep(300);
    EXPECT_EQ(statusRequests(sim), stopped);
}

TEST_F(StatusControlerTest, RegistryMakesOneControlerPerPrinterAlsoForConcurrentFirstRequests)
{
    writePrinterFile(1, "A", "010201", OutPortLiteral::PORT_FILE);
    models();
    ASSERT_TRUE(rip::PrnStatControlers::getInstance().isExistControler(1));
    // A printer registered after the registry: its controller has its record from the start.
    const int added = models().addPrinter(newPrinter("B", "010501", OutPortLiteral::PORT_FILE));
    ASSERT_EQ(added, 2);
    // Asking whether a controller exists does not make one, so the requests below are really the
    // first for printer 2.
    EXPECT_FALSE(rip::PrnStatControlers::getInstance().isExistControler(2));
    std::vector<std::future<rip::AbPrnStatControler*>> asked;
    for (int i = 0; i < 6; ++i)
        asked.push_back(std::async(std::launch::async, [] { return rip::PrnStatControlers::getInstance().getControler(2); }));
    rip::AbPrnStatControler* first = asked.front().get();
    ASSERT_TRUE(first);
    for (size_t i = 1; i < asked.size(); ++i)
        EXPECT_EQ(asked[i].get(), first);
    // The record is there but not ready: it exists from the start, and a file port gives no
    // reading to fill it.
    ASSERT_TRUE(first->getStatus());
    EXPECT_FALSE(first->getStatus()->isStatusReady());
    EXPECT_TRUE(dynamic_cast<tovra::PrnStatControler*>(first));

    std::vector<std::future<rip::PrnCmdControler*>> commands;
    for (int i = 0; i < 6; ++i)
        commands.push_back(std::async(std::launch::async, [] { return rip::PrnCmdControlers::getInstance().getControler(1); }));
    rip::PrnCmdControler* command = commands.front().get();
    for (size_t i = 1; i < commands.size(); ++i)
        EXPECT_EQ(commands[i].get(), command);
}

TEST_F(StatusControlerTest, ProfileDatabaseWithoutTheModelDisablesStatusInsteadOfEndingTheProgram)
{
    writePrinterFile(1, "A", "010501", OutPortLiteral::PORT_USB2);
    models();
    // The rows are deleted after the models are loaded and before the registry is made, so it is
    // the status controller that finds its model missing.
    execSql("DELETE FROM InkSlot WHERE ModelCode = '0105' AND ModelSubCode = '01'");
    // The first request may come from a print running on a worker thread.
    auto made = std::async(std::launch::async, [] {
        rip::AbPrnStatControler* stat = rip::PrnStatControlers::getInstance().getControler(1);
        if (stat)
            stat->setPrinting(true);
        return stat;
    });
    rip::AbPrnStatControler* stat = made.get();
    ASSERT_TRUE(stat);
    EXPECT_TRUE(shown(rip::AbPrnStatControler::MSG_NO_MODEL));
    EXPECT_EQ(i_nAbnormalEnds, 0);
    // From here the controller behaves like one on a port without status, although the port is USB
    // 2.0. No simulated printer was started, so the two true results below cannot come from a
    // reading.
    EXPECT_FALSE(stat->isStatusActive());
    EXPECT_TRUE(stat->isPrinting());
    EXPECT_TRUE(stat->refreshStatus(nullptr));
    EXPECT_TRUE(stat->isOnline(nullptr));
}

TEST_F(StatusControlerTest, StatusPanelOfTheModelIsMadeByItsClassName)
{
    writePrinterFile(1, "A", "010501", OutPortLiteral::PORT_FILE);
    writePrinterFile(2, "B", "010201", OutPortLiteral::PORT_FILE);
    models();
    // The class is found by its name, which ends in the model code, so printer 1 with model 010501
    // gets this panel. The registration holds for the process and is taken back further down.
    rip::ClassUtil::registerWindowClass<QWidget, TestPanel, QString, std::shared_ptr<rip::PrinterEnv>,
                                        rip::AbPrnStatControler*, rip::PortControler*>(
        "zorvik.tovra.printer.StatPanel010501");
    rip::AbPrnStatControler* stat = statusOf(1);
    // The test owns the panel. The controller only remembers it, as the comparison with
    // getStatusView shows.
    std::unique_ptr<QWidget> panel(stat->createStatusView());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->objectName(), "pl____s01");
    EXPECT_EQ(stat->getStatusView(), panel.get());
    EXPECT_EQ(static_cast<TestPanel*>(panel.get())->controler, stat);
    rip::PrnStatControlers::getInstance().enableStatusView(false);
    // The events are processed before looking at the panel, so that a change sent through the
    // event queue has arrived.
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isEnabled());
    // A model without a panel class has none.
    rip::ClassUtil::unregisterClass("zorvik.tovra.printer.StatPanel010201");
    EXPECT_FALSE(statusOf(2)->createStatusView());
    rip::ClassUtil::unregisterClass("zorvik.tovra.printer.StatPanel010501");
    EXPECT_EQ(stat->getInvalidMediaMessage(),
              rip::MsgLocalizer::getInstance().getFormatString(L(tovra::PrnStatControler::MSG_MEDIA_WIDTH_ZERO), QStringLiteral("A")));
}

TEST_F(StatusControlerTest, PrinterCommandsReachThePrinterAndGiveTheBindingItsComponentBack)
{
    auto& sim = usbPrinter(1, "VZ1");
    nameUsb(1, "VZ1");
    rip::PrnCmdControler* command = rip::PrnCmdControlers::getInstance().getControler(1);
    ASSERT_TRUE(command);
    int component = 0;
    // The pane is only an address to pass along. No widget stands behind it, so nothing on the way
    // may use it as one.
    QWidget* pane = reinterpret_cast<QWidget*>(&component);

    ASSERT_TRUE(command->setPowerOff(pane));
    // Without a timer set in the environment the printer gets 5 minutes. The second call shows
    // that the setting is read at each command.
    EXPECT_EQ(sim.state().value("powerOffMinutes").toInt(), 5);
    i_env->setPrinterPowerOffTimer(12);
    ASSERT_TRUE(command->setPowerOff(pane));
    EXPECT_EQ(sim.state().value("powerOffMinutes").toInt(), 12);

    // Only the first heater gets a new target. The marker for the second leaves it as it was,
    // which the values 35 and 25 below show.
    ASSERT_TRUE(command->setHeaterTemp(35, rip::PrnCmdControler::HEATER_UNCHANGED, pane));
    const QJsonArray heaters = sim.state().value("heaters").toArray();
    ASSERT_EQ(heaters.size(), 3);
    EXPECT_EQ(heaters.at(0).toObject().value("target").toInt(), 35);
    EXPECT_EQ(heaters.at(1).toObject().value("target").toInt(), 25); // as the printer started
    ASSERT_TRUE(command->setHeaterTempVxl3(30, 40, 50, pane));
    EXPECT_EQ(sim.state().value("heaters").toArray().at(2).toObject().value("target").toInt(), 50);
    // The binding had no component of its own before, so null shows that the pane was used for the
    // length of the command only.
    EXPECT_EQ(command->getMessageComponent(), nullptr);

    // A printer that is gone: false, and the binding's own component is back all the same.
    ASSERT_EQ(sim.control("FAULT disconnect on").left(2), "OK");
    EXPECT_FALSE(command->setHeaterTemp(20, 20, pane));
    EXPECT_FALSE(command->setPowerOff(pane));
    // Both failed commands were given the pane too, so the component is put back on the failing
    // path as well.
    EXPECT_EQ(command->getMessageComponent(), nullptr);
}
