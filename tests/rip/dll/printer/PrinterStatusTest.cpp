/*
 * Reads the status of simulated printers, sends them heater and power-off commands, and lists
 * their ports. A reading goes from TestControler::refresh() through _readStatus() and the binding
 * for the port into the TestStat record, while a process-wide flag, seen through
 * isStatusGetting(), marks that one is under way. A failed reading returns false and leaves the
 * record not ready, and its messages reach the lists of the fixture. Tests bring failures about
 * with FAULT commands to the simulator, an unexpected model or an exception in the record.
 */
#include "PrinterIoFixture.h"

#include "cmn/lang/INTEGER.h"
#include "cmn/lang/STRING.h"
#include "rip/db/DbRecords.h"
#include "rip/dll/PortManage.h"
#include "rip/dll/PrnCmdIo.h"
#include "rip/dll/PrnStatIo.h"
#include "rip/port/PortControlers.h"
#include "rip/port/PortRecords.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QThread>

#include <future>
#include <stdexcept>

using rip::AbRipNativeParent;

namespace {

// Sizes handed to _readStatus() with each reading. The tests look at the last index of a kind,
// such as ink slot 3 of 4 and heater 2 of 3.
constexpr int INK_SLOTS = 4;
constexpr int INKSETS = 2;
constexpr int HEATERS = 3;

// The record of the test model; a failing one raises in the middle of a reading.
class TestStat final : public rip::AbPrnStat
{
public:
    explicit TestStat(rip::AbPrnStatControler& c) : AbPrnStat(c) {}
    // Set by a test before refresh() to make the next reading throw, and cleared to let it succeed
    // again.
    bool failMedia = false;
    void notifyMediaStatus(qint64 w, qint64 l, float t, qint32 n, qint32 o, qint32 r, qint32 lo, qint64 res) override
    {
        // Thrown before the base class is called, so none of the media values of this reading
        // reach the record.
        if (failMedia)
            throw std::runtime_error("media values out of range");
        AbPrnStat::notifyMediaStatus(w, l, t, n, o, r, lo, res);
    }
    QList<QString> inksets() const { return i_sInkType_a; }
};

// A printer's status controller as the product variant makes it: its reading goes through the
// binding for its current port.
class TestControler final : public rip::AbPrnStatControler
{
public:
    TestControler(int printerNo, std::shared_ptr<rip::AbPropOutPort> port)
        : AbPrnStatControler(printerNo), i_port(std::move(port))
    {
        // Puts the test record in the place where the base class keeps its own. The cast in
        // record() depends on this.
        i_statPrn = std::make_shared<TestStat>(*this);
    }

    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    int getInkSlotCount() override { return INK_SLOTS; }
    int getMaxInksetCount() override { return INKSETS; }
    // Stands in for the database lookup of an inkset name. Only "CMYK" is known: it yields one
    // record with the codes 7 and 12, which the reading then stores in the printer's record. Any
    // other name returns false and leaves the list as it was.
    bool getStatusInkset(const QString& name, rip::DbRecords& list) override
    {
        // Counted before the name is checked, so failed lookups count as well.
        ++lookups;
        if (name != "CMYK")
            return false;
        list.addRecord();
        list.set(QStringLiteral("InkTypeCode"), qint32(7));
        list.set(QStringLiteral("ColorsetCode"), qint32(12));
        return true;
    }

    // Reads the printer once, on the calling thread, and returns whether the reading succeeded.
    // The model given is 0102, so a printer that answers as 0103 makes it fail with OTHER_MODEL.
    bool refresh(QWidget* component = nullptr)
    {
        return _readStatus(component, QStringLiteral("0102"), *i_port, true, true, INK_SLOTS, INKSETS, HEATERS);
    }
    // The static cast is valid because the constructor stores a TestStat and nothing in this class
    // replaces it.
    TestStat& record() { return static_cast<TestStat&>(*i_statPrn); }

    int lookups = 0;

private:
    std::shared_ptr<rip::AbPropOutPort> i_port;
};

class PrinterStatusTest : public PrinterIoTest
{
protected:
    void SetUp() override
    {
        PrinterIoTest::SetUp();
        // Port listing is limited to USB2 here. enumPorts() returns 0 for success, which the
        // enumerator has to turn into true.
        rip::PortControlers::setPortEnumerator([](rip::PortRecords& r) {
            return rip::PortManage::getInstance().enumPorts(platform::portcode::USB2, r) == 0;
        });
    }
    void TearDown() override
    {
        // The factory goes first, since its lambda can hold a shared controller of the test.
        // Disposing the instances afterwards keeps controllers and ports from reaching the next
        // test.
        rip::PrnStatControlers::setControlerFactory({});
        rip::PrnStatControlers::disposeInstance();
        rip::PortControlers::setPortEnumerator({});
        rip::PortControlers::disposeInstance();
        PrinterIoTest::TearDown();
    }

    // The name has to equal the --usb-name of the simulated printer, which is how the port finds
    // it.
    static std::shared_ptr<rip::PropPortUsb2> usb2(const QString& name)
    {
        auto port = std::make_shared<rip::PropPortUsb2>();
        port->set(QString::fromLatin1(rip::AbPropOutPort::PRINTER_NAME), name);
        return port;
    }
    static std::shared_ptr<rip::PropPortPsvr> tcp(quint16 no)
    {
        auto port = std::make_shared<rip::PropPortPsvr>();
        port->setHostName(QStringLiteral("localhost"));
        port->setPortNo(no);
        return port;
    }
    // Number of requests of one kind that the simulator counted. A kind missing from its state
    // reads as 0, so the spelling has to match the simulator's.
    static int requests(const testsupport::SimulatedPrinter& sim, const char* kind)
    {
        return sim.state().value("requests").toObject().value(kind).toInt();
    }
};

} // namespace

TEST_F(PrinterStatusTest, RefreshFillsTheRecordAndMarksItReady)
{
    auto sim = startPrinter("a", {"--port", "usb2", "--usb-name", "VZ1", "--model-name", "VZ-540", "--heaters", "3",
                                  "--media-width", "1600", "--inkset", "CMYK"});
    TestControler controler(1, usb2("VZ1"));
    ASSERT_TRUE(controler.refresh());
    const TestStat& stat = controler.record();
    EXPECT_TRUE(stat.isStatusReady());
    EXPECT_EQ(stat.getModelString(), "VZ-540");
    EXPECT_EQ(stat.getMakerString(), "ZORVIK");
    EXPECT_EQ(stat.getEngineStatus(), 0x20);
    EXPECT_EQ(stat.getPrinterName(), "VZ1");
    EXPECT_EQ(stat.getScan(), 1600);
    // ASSERT, because the next two lines dereference the pointer.
    ASSERT_NE(stat.getInkStat(3), nullptr);
    EXPECT_EQ(stat.getInkStat(3)->getPctRemain(), 100);
    EXPECT_EQ(stat.getInkStat(3)->getInkCapacity(), 440);
    EXPECT_EQ(stat.getHeaterTemp(2), 25);
    // The codes 7 and 12 come from getStatusInkset(), not from the printer, which reports only the
    // inkset name.
    EXPECT_EQ(stat.getInktypeCode(0), 7);
    EXPECT_EQ(stat.getColorsetCode(0), 12);
    EXPECT_EQ(controler.lookups, 1);
    ASSERT_TRUE(controler.refresh());
    EXPECT_EQ(controler.lookups, 1); // the inkset name known: no second lookup
    EXPECT_FALSE(rip::PrnStatControlers::isStatusGetting());

    // A printer that went away: the reading fails, the record is not ready, the operator is told.
    ASSERT_EQ(sim->control("FAULT disconnect on"), "OK");
    // The record was ready after the readings above, so this shows that a failed one takes the
    // ready mark away again.
    EXPECT_FALSE(controler.refresh());
    EXPECT_FALSE(controler.record().isStatusReady());
    ASSERT_EQ(warnings().size(), 1);
    // Looks only for the identifier at the end of the message, so the test does not depend on the
    // wording before it.
    EXPECT_TRUE(warnings().first().contains(idText(platform::drverr::DISCONNECT, true))) << warnings().first().toStdString();
    EXPECT_EQ(advice(), QStringList{text("AJ0_PRN000_DISCONNECT")});
    EXPECT_FALSE(rip::PrnStatControlers::isStatusGetting());
}

TEST_F(PrinterStatusTest, RefreshWhileAnotherPrinterIsReadFailsAtOnceWithoutAsking)
{
    auto slow = startPrinter("slow", {"--port", "psvr"});
    auto other = startPrinter("other", {"--port", "psvr"});
    // Slowed before the reading starts, so that it is still under way when the second controller
    // tries.
    ASSERT_EQ(slow->control("FAULT slow on"), "OK");
    TestControler first(1, tcp(slow->tcpPort()));
    TestControler second(2, tcp(other->tcpPort()));

    // The future is declared after the controllers and so destroyed before them. Its destructor
    // waits for the thread, which keeps the captured references valid even if an ASSERT below
    // leaves the test.
    auto reading = std::async(std::launch::async, [&] { return first.refresh(); });
    QElapsedTimer t;
    t.start();
    // Waits until the other thread has raised the flag, for at most 5000 ms. Without this, second
    // could refresh first and succeed.
    while (!rip::PrnStatControlers::isStatusGetting() && t.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_TRUE(rip::PrnStatControlers::isStatusGetting());
    EXPECT_FALSE(second.refresh());
    // The refused call must not lower a flag that it did not raise, or a third reading could start
    // beside the first.
    EXPECT_TRUE(rip::PrnStatControlers::isStatusGetting()); // still the first printer's reading
    // get() waits for the thread to end, so the request count and the flag below are looked at
    // after the first reading is over.
    EXPECT_TRUE(reading.get());
    EXPECT_EQ(requests(*other, "STATUS"), 0);
    EXPECT_FALSE(rip::PrnStatControlers::isStatusGetting());
    // The same controller succeeds once the flag is down, so the refusal came from the reading
    // under way and not from its port.
    EXPECT_TRUE(second.refresh());
    EXPECT_EQ(requests(*other, "STATUS"), 1);
}

TEST_F(PrinterStatusTest, ReadingFlagIsFreeAgainAfterEveryWayOut)
{
    // Answers as model 0103, while TestControler asks for 0102.
    auto sim = startPrinter("a", {"--port", "psvr", "--model", "0103"});
    TestControler controler(1, tcp(sim->tcpPort()));
    // Another model than the registered one answers.
    EXPECT_FALSE(controler.refresh());
    EXPECT_TRUE(warnings().last().contains(idText(platform::drverr::OTHER_MODEL, false)));
    EXPECT_FALSE(rip::PrnStatControlers::isStatusGetting());

    auto right = startPrinter("b", {"--port", "psvr"});
    TestControler failing(2, tcp(right->tcpPort()));
    failing.record().failMedia = true; // raises inside the reading
    // The exception must not leave refresh(): it has to come back as false, with the flag lowered
    // on the way out.
    EXPECT_FALSE(failing.refresh());
    EXPECT_FALSE(failing.record().isStatusReady());
    EXPECT_FALSE(rip::PrnStatControlers::isStatusGetting());
    failing.record().failMedia = false;
    // Reading again with the same controller shows that the exception left nothing held or half
    // set that would block the next try.
    EXPECT_TRUE(failing.refresh());
}

TEST_F(PrinterStatusTest, NoWarningWhileThePrinterPrints)
{
    auto sim = startPrinter("a", {"--port", "psvr"});
    // Shared, because the factory below and the test have to hold the same controller. Only then
    // does setPrinting() act on the one that is registered.
    auto controler = std::make_shared<TestControler>(1, tcp(sim->tcpPort()));
    rip::PrnStatControlers::setControlerFactory([controler](int n) { return n == 1 ? controler : nullptr; });
    // Asking for number 1 makes the instance fetch the controller from the factory, before the
    // printing state is set.
    ASSERT_EQ(rip::PrnStatControlers::getInstance().getControler(1), controler.get());
    controler->setPrinting(true);
    ASSERT_EQ(sim->control("FAULT disconnect on"), "OK");
    // Printing silences the warning, not the failure: refresh() still returns false.
    EXPECT_FALSE(controler->refresh());
    EXPECT_TRUE(warnings().isEmpty());
    controler->setPrinting(false);
    EXPECT_FALSE(controler->refresh());
    // Both readings failed through the same fault, yet there is one warning, from the reading made
    // after printing ended.
    EXPECT_EQ(warnings().size(), 1);
}

TEST_F(PrinterStatusTest, ModelStatusNamesTheConnectedPrinter)
{
    auto sim = startPrinter("a", {"--port", "psvr", "--model-name", "VZ-640"});
    rip::PrnStatIo io;
    auto port = tcp(sim->tcpPort());
    cmn::STRING model;
    cmn::INTEGER engine;
    ASSERT_EQ(io.getModelStatus(*port, model, engine), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(model.getString(), "VZ-640");
    EXPECT_EQ(engine.intValue(), 0x20);

    // A port without a status channel.
    rip::PropPortNull none;
    // A failed call leaves the model argument alone: it still holds the name from the successful
    // call before.
    EXPECT_EQ(io.getModelStatus(none, model, engine), AbRipNativeParent::NATIVE_FAILED);
    EXPECT_EQ(model.getString(), "VZ-640");
}

TEST_F(PrinterStatusTest, HeaterAndPowerOffCommandsChangeThePrinter)
{
    auto sim = startPrinter("a", {"--port", "usb2", "--usb-name", "VZ1", "--heaters", "3"});
    auto port = usb2("VZ1");
    rip::PrnCmdIo io(1);
    // Heaters count from 0, so 1 is the middle one of three. The three-heater call below sets 0, 1
    // and 2 to 30, 40 and 50 at once.
    ASSERT_EQ(io.setHeaterTemp(*port, 1, 45), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(sim->state().value("heaters").toArray().at(1).toObject().value("target").toInt(), 45);
    ASSERT_EQ(io.setHeaterTempVxl3(*port, 30, 40, 50), AbRipNativeParent::NATIVE_SUCCESS);
    const QJsonArray heaters = sim->state().value("heaters").toArray();
    EXPECT_EQ(heaters.at(0).toObject().value("target").toInt(), 30);
    EXPECT_EQ(heaters.at(2).toObject().value("target").toInt(), 50);
    ASSERT_EQ(io.setPowerOff(*port, 5), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(sim->state().value("powerOffMinutes").toInt(), 5);
    // Nothing has warned so far, so last() below can only find the warning of the refused heater.
    EXPECT_TRUE(warnings().isEmpty());

    EXPECT_EQ(io.setHeaterTemp(*port, 7, 45), AbRipNativeParent::NATIVE_FAILED);
    EXPECT_TRUE(warnings().last().contains(idText(platform::drverr::NOT_SUPPORTED, false)));
    ASSERT_EQ(sim->control("FAULT busy on"), "OK");
    // A busy printer leads to advice for the operator. The list holds just this text, so the
    // refused heater above gave no advice.
    EXPECT_EQ(io.setPowerOff(*port, 5), AbRipNativeParent::NATIVE_FAILED);
    EXPECT_EQ(advice(), QStringList{text("AJ0_PRN001_USING_CANT_EXEC")});
}

// Heater commands reach only the heaters a printer has, and -1 leaves a heater at the setting
// of the printer's own panel.
TEST_F(PrinterStatusTest, HeaterCommandsKeepToTheHeatersThePrinterHas)
{
    auto three = startPrinter("a", {"--port", "usb2", "--usb-name", "VZ1", "--heaters", "3"});
    auto two = startPrinter("b", {"--port", "usb2", "--usb-name", "VZ2", "--heaters", "2"});
    rip::PrnCmdIo io(1);
    // Target temperature from the simulator's own state. An index beyond the last heater reads as
    // 0.
    const auto target = [](testsupport::SimulatedPrinter& sim, int heater) {
        return sim.state().value("heaters").toArray().at(heater).toObject().value("target").toInt();
    };
    // Index 2 is the last heater of three and 3 the first one beyond it, so both sides of the
    // limit are tried.
    ASSERT_EQ(io.setHeaterTemp(*usb2("VZ1"), 2, 45), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(io.setHeaterTemp(*usb2("VZ1"), 3, 45), AbRipNativeParent::NATIVE_FAILED);
    // -1 counts as success but changes nothing: the target stays at the 45 set above.
    ASSERT_EQ(io.setHeaterTemp(*usb2("VZ1"), 2, -1), AbRipNativeParent::NATIVE_SUCCESS);
    EXPECT_EQ(target(*three, 2), 45);
    // Three temperatures for a printer with two heaters are refused as a whole. Heater 0 does not
    // get its 30, although that heater exists.
    EXPECT_EQ(io.setHeaterTempVxl3(*usb2("VZ2"), 30, 40, 50), AbRipNativeParent::NATIVE_FAILED);
    EXPECT_EQ(three->state().value("heaters").toArray().size(), 3);
    EXPECT_EQ(two->state().value("heaters").toArray().size(), 2);
    EXPECT_NE(target(*two, 0), 30);
}

TEST_F(PrinterStatusTest, PortManagerListsAndChecksTheConnectedPrinters)
{
    rip::PortManage& ports = rip::PortManage::getInstance();
    auto a = startPrinter("a", {"--port", "usb2", "--usb-name", "Left"});
    auto b = startPrinter("b", {"--port", "usb2", "--usb-name", "Right"});
    auto fw = startPrinter("fw", {"--port", "1394", "--device-id", "0001A2B3"});

    rip::PortRecords records;
    ASSERT_EQ(ports.enumPorts(platform::portcode::IEEE1394, records), 0);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.getRecord(0).getString("DevicePortNo"), "0001A2B3");
    ASSERT_EQ(ports.enumPorts(platform::portcode::USB2, records), 0);
    // enumPorts() adds to the list without emptying it: one IEEE 1394 record and two USB2 records
    // make 3, and the USB2 ones start at index 1.
    ASSERT_EQ(records.size(), 3);
    QStringList names{records.getRecord(1).getString("PrinterName"), records.getRecord(2).getString("PrinterName")};
    // Sorted because the test does not count on the order in which the two USB printers are found.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Left", "Right"}));
    EXPECT_EQ(records.getRecord(1).getInteger("PortCode"), platform::portcode::USB2);
    EXPECT_EQ(ports.checkUsb2PrinterNameRepetition(), 0);

    // A second printer named "Left" makes the check answer other than 0 until it is stopped.
    auto twin = startPrinter("twin", {"--port", "usb2", "--usb-name", "Left"});
    EXPECT_NE(ports.checkUsb2PrinterNameRepetition(), 0);
    twin->stop();
    EXPECT_EQ(ports.checkUsb2PrinterNameRepetition(), 0);
    a->kill(); // a printer that died leaves its ad behind, which no longer counts
    // Emptied because the next call would add to the three old records. With "Left" killed and its
    // twin stopped, only "Right" remains.
    records.clear();
    ASSERT_EQ(ports.enumPorts(platform::portcode::USB2, records), 0);
    EXPECT_EQ(records.size(), 1);

    rip::PortManage::setPortFile(path("ports.json"));
    // The port file does not exist yet, which counts as no repetition. Once it names 2 interfaces,
    // the next check sees it without another setPortFile().
    EXPECT_EQ(ports.check1394BusRepetition(), 0);
    ASSERT_TRUE(testsupport::writeFile(path("ports.json"), R"({"ieee1394Interfaces": 2})"));
    EXPECT_NE(ports.check1394BusRepetition(), 0);
}
