// The port controllers of the printers (the port set of a job, the capabilities of the current
// port), their registry with the port list, and the port checks.

#include "rip/instance/Controlers.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortControlers.h"
#include "rip/port/PortRecords.h"
#include "rip/port/PortUtil.h"
#include "rip/properties/IfVxlDebugPortProperty.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlEnv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <thread>

using rip::OutPortLiteral;

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

class TestModels final : public rip::AbModelControler {
public:
    void add(int printerNo, std::shared_ptr<rip::PrinterEnv> printer)
    {
        QMutexLocker lock(&i_lock);
        i_envPrn_m.insert(printerNo, std::move(printer));
    }
};

class PortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        const QString root = i_dir.path();
        ASSERT_TRUE(QDir().mkpath(root + "/Env"));
        ASSERT_TRUE(QDir().mkpath(root + "/Tmp"));
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        i_env = std::make_unique<rip::XmlEnv>();
        rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + "/resources/localize/");
        rip::MsgLocalizer::disposeInstance();
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>();
        i_oldPresenter = rip::MsgIssue::setPresenter(i_presenter);

        i_printer = std::make_shared<rip::PrinterEnv>("0102", "01", "00", "RS-1300", "");
        i_printer->setPrinterName("Left");
        i_printer->createDefaultPortProperties();
        i_models.add(1, i_printer);
        rip::Controlers::setModelControler(&i_models);
        rip::PortControlers::disposeInstance();
    }

    void TearDown() override
    {
        rip::PortControlers::disposeInstance();
        rip::PortControlers::setPortEnumerator({});
        rip::PortControlers::setVxlFileAppointer({});
        rip::Controlers::setModelControler(nullptr);
        rip::PropVersion::disposeInstance();
        rip::MsgIssue::setPresenter(i_oldPresenter);
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }

    rip::PortControler& port() { return *rip::PortControlers::getInstance().getControler(1); }

    static rip::PortRecords usbPorts(const QStringList& names)
    {
        rip::PortRecords r;
        for (const QString& name : names) {
            r.addRecord();
            r.set(L(rip::PortRecord::PORT_CODE), OutPortLiteral::PORT_USB2);
            r.set(L(rip::PortRecord::PRINTER_NAME), name);
            r.set(L(rip::PortRecord::PLOT_PATH), "/dev/plot-" + name);
            r.set(L(rip::PortRecord::STAT_PATH), "/dev/stat-" + name);
        }
        return r;
    }

    QTemporaryDir i_dir;
    std::unique_ptr<rip::XmlEnv> i_env;
    TestModels i_models;
    std::shared_ptr<rip::PrinterEnv> i_printer;
    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
};

} // namespace

TEST_F(PortTest, CurrentPortTellsWhatItCarries)
{
    struct Case {
        qint32 code;
        bool status;
        bool commands;
    };
    const Case cases[] = {
        {OutPortLiteral::PORT_NULL, false, true},    {OutPortLiteral::PORT_1284, false, true},
        {OutPortLiteral::PORT_1394, true, true},     {OutPortLiteral::PORT_FILE, false, false},
        {OutPortLiteral::PORT_USB2, true, true},     {OutPortLiteral::PORT_USB_PARA, false, true},
        {OutPortLiteral::PORT_PSVR, true, true},     {OutPortLiteral::PORT_USB, false, false},
    };
    for (const Case& c : cases) {
        i_printer->setPortCode(c.code);
        EXPECT_EQ(port().isStatusActive(), c.status) << c.code;
        EXPECT_EQ(port().isCommandActive(), c.commands) << c.code;
        EXPECT_EQ(port().getCurrentPortProperty(), i_printer->getPortProperty(c.code));
    }
}

TEST_F(PortTest, AutomaticFileNamesAreTimeStampsThatTwoJobsNeverShare)
{
    i_printer->setPortCode(OutPortLiteral::PORT_FILE);
    i_printer->getPropFile()->set(L(rip::PropPortFile::AUTO_FILE_NAME), true);
    const QRegularExpression stamp(QStringLiteral("^\\d{8}_\\d{6}_\\d{3}\\.vxl$"));
    QSet<QString> names;
    for (int i = 0; i < 20; ++i) {
        const auto job = std::dynamic_pointer_cast<rip::PropPortFile>(port().getJobPortProperty());
        ASSERT_TRUE(job);
        EXPECT_NE(job.get(), i_printer->getPropFile().get());
        EXPECT_TRUE(stamp.match(job->getVxlFileName()).hasMatch()) << job->getVxlFileName().toStdString();
        names.insert(job->getVxlFileName());
    }
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(i_printer->getPropFile()->getVxlFileName(), L(rip::PropPortFile::DEFAULT_FILE_NAME));
}

TEST_F(PortTest, ChosenFileNameGoesIntoACopyAndACancelledChoiceGivesNoPort)
{
    i_printer->setPortCode(OutPortLiteral::PORT_FILE);
    // No chooser (a run without windows) counts as cancelled, as does the operator's cancel.
    EXPECT_FALSE(port().getJobPortProperty());
    int asked = 0;
    QString answer;
    rip::PortControlers::setVxlFileAppointer([&](int printerNo) {
        ++asked;
        EXPECT_EQ(printerNo, 1);
        return answer;
    });
    EXPECT_FALSE(port().getJobPortProperty());
    answer = "poster.vxl";
    const auto job = std::dynamic_pointer_cast<rip::PropPortFile>(port().getJobPortProperty());
    ASSERT_TRUE(job);
    EXPECT_EQ(job->getVxlFileName(), "poster.vxl");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(i_printer->getPropFile()->getVxlFileName(), L(rip::PropPortFile::DEFAULT_FILE_NAME));
}

TEST_F(PortTest, DebugStreamFilesRunThroughTheirIndexOnJobCopies)
{
    const QString tmp = i_env->queryTmpDir_();
    for (qint32 code : {OutPortLiteral::PORT_NULL, OutPortLiteral::PORT_1394, OutPortLiteral::PORT_USB2,
                        OutPortLiteral::PORT_PSVR}) {
        SCOPED_TRACE(code);
        i_printer->setPortCode(code);
        const auto registered = i_printer->getPortProperty(code);
        registered->set(L(rip::AbPropOutPort::MAX_FILE_OUTPUT), qint32(3));
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            const auto job = port().getJobPortProperty();
            ASSERT_TRUE(job);
            EXPECT_NE(job, registered);
            paths << dynamic_cast<rip::IfVxlDebugPortProperty&>(*job).queryVxlFilePath();
        }
        EXPECT_EQ(paths, (QStringList{tmp + "Left_0.vxl", tmp + "Left_1.vxl", tmp + "Left_2.vxl", tmp + "Left_0.vxl"}));
        EXPECT_EQ(dynamic_cast<rip::IfVxlDebugPortProperty&>(*registered).queryVxlFilePath(), "");
    }
    // A parallel port prints through its registered set.
    i_printer->setPortCode(OutPortLiteral::PORT_1284);
    EXPECT_EQ(port().getJobPortProperty(), i_printer->getPortProperty(OutPortLiteral::PORT_1284));
}

TEST_F(PortTest, ConcurrentFirstRequestsMakeOneControlerThatOutlivesItsDisposal)
{
    std::vector<std::future<rip::PortControler*>> asked;
    for (int i = 0; i < 8; ++i)
        asked.push_back(std::async(std::launch::async, [] { return rip::PortControlers::getInstance().getControler(2); }));
    rip::PortControler* first = asked.front().get();
    for (size_t i = 1; i < asked.size(); ++i)
        EXPECT_EQ(asked[i].get(), first);
    EXPECT_TRUE(rip::PortControlers::getInstance().isExistControler(2));
    rip::PortControlers::getInstance().disposeControler(2);
    EXPECT_FALSE(rip::PortControlers::getInstance().isExistControler(2));
    EXPECT_EQ(first->getPrinterNo(), 2);
    EXPECT_NE(rip::PortControlers::getInstance().getControler(2), first);
}

TEST_F(PortTest, UsbDevicePathsOfTheNamedPrinterOnly)
{
    rip::PortControlers::setPortEnumerator([](rip::PortRecords& r) {
        r = usbPorts({"VZ1", "VZ2"});
        return true;
    });
    rip::PortControlers& ports = rip::PortControlers::getInstance();
    ASSERT_TRUE(ports.refreshPorts());
    EXPECT_EQ(ports.getUsb2PlotPath("VZ2"), "/dev/plot-VZ2");
    EXPECT_EQ(ports.getUsb2StatusPath("VZ1"), "/dev/stat-VZ1");
    EXPECT_EQ(ports.getUsb2PlotPath("VZ3"), "");
    EXPECT_FALSE(ports.getUsb2PlotPath("VZ3").isNull());
    // A failed listing leaves no old ports behind.
    rip::PortControlers::setPortEnumerator([](rip::PortRecords&) { return false; });
    EXPECT_FALSE(ports.refreshPorts());
    EXPECT_EQ(ports.getUsb2PlotPath("VZ2"), "");
}

TEST_F(PortTest, LookupsNeverSeeAListBeingRefilled)
{
    rip::PortControlers::setPortEnumerator([](rip::PortRecords& r) {
        for (const char* name : {"A", "B", "C", "D", "VZ1"}) {
            r.addRecord();
            r.set(L(rip::PortRecord::PORT_CODE), OutPortLiteral::PORT_USB2);
            r.set(L(rip::PortRecord::PRINTER_NAME), name);
            std::this_thread::yield();
            r.set(L(rip::PortRecord::PLOT_PATH), "/dev/plot-" + L(name));
        }
        return true;
    });
    rip::PortControlers& ports = rip::PortControlers::getInstance();
    ASSERT_TRUE(ports.refreshPorts());
    std::atomic<bool> stop{false};
    auto refresher = std::async(std::launch::async, [&] {
        while (!stop)
            ports.refreshPorts();
    });
    int missed = 0;
    for (int i = 0; i < 2000; ++i)
        if (ports.getUsb2PlotPath("VZ1") != "/dev/plot-VZ1")
            ++missed;
    stop = true;
    refresher.get();
    EXPECT_EQ(missed, 0);
}

TEST_F(PortTest, DriverVersionTextsAndTheIeee1394DriverCheck)
{
    struct Case {
        QString text;
        std::optional<float> version;
    };
    const Case cases[] = {{"1.10.2", 1.1f}, {"2", 2.0f}, {"2.00", 2.0f}, {"", std::nullopt}, {"v2", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(rip::PortUtil::_getDriverVersion(c.text), c.version) << c.text.toStdString();

    // Without a port there is nothing to check, also without a version.
    EXPECT_TRUE(rip::PortUtil::_check1394DriverVersion(0));
    EXPECT_TRUE(i_presenter->messages().isEmpty());
    rip::PropVersion::getInstance().set(L(OutPortLiteral::DVR_1394), QStringLiteral("1.99"));
    EXPECT_FALSE(rip::PortUtil::_check1394DriverVersion(1));
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_EQ(i_presenter->messages().first().text,
              rip::MsgLocalizer::getInstance().getFormatString(L(rip::PortUtil::MSG_1394_DRIVER), QStringLiteral("2.00")));
    rip::PropVersion::getInstance().set(L(OutPortLiteral::DVR_1394), QStringLiteral("2.0.1"));
    EXPECT_TRUE(rip::PortUtil::_check1394DriverVersion(2));
    // Kinds without checks pass.
    EXPECT_TRUE(rip::PortUtil::checkPortProblem(OutPortLiteral::PORT_1284));
    EXPECT_TRUE(rip::PortUtil::checkPortProblem(OutPortLiteral::PORT_FILE));
}
