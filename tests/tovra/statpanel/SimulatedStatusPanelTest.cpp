// The status panel of a simulated printer: faults injected into the printer show on the pages
// after the refresh button's reading; a screenshot of the ink page for a person to look at
// (`TOVRA_SCREENSHOT_DIR=<folder> xvfb-run -a build/bin/tovra_statpanel_tests
// --gtest_filter='*WithOneInkLow'` with QT_QPA_PLATFORM=xcb saves ink-page.png there).

#include "tovra/InstallationFixture.h"

#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/ink/AbInkPanel.h"
#include "rip/printer/ink/InkComponent.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/PropPortUsb2.h"
#include "support/SimulatedPrinter.h"
#include "tovra/printer/AbPrnStatPanel.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using tovra::AbPrnStatPanel;
using tovratest::L;

namespace {

// Each test gets its own simulated printer, registered as printer 1, and a shown panel reading it.
// Tests inject a fault with `i_sim.control()`, call `refresh()` to have it read, then look at the
// pages through `page()`.
class SimulatedStatusPanelTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath("devices")));
        enablePorts();
        // A USB 2.0 printer of model 010501 with four inks in two head sets.
        writePrinterFile(1, "P1", "010501", rip::OutPortLiteral::PORT_USB2);
        QString error;
        // Starting comes before the panel is created, so a printer is there to answer its first
        // reading.
        ASSERT_TRUE(i_sim.start({"--port", "usb2", "--usb-name", "VZ1", "--model", "0105", "--sub", "01", "--heaters",
                                 "3", "--inkset", "SOL CMYKLcLm", "--media-width", "1600"},
                                &error))
            << error.toStdString();
        // The port's printer name must equal the simulator's `--usb-name`, here VZ1, as that name
        // ties the registered printer to the simulated one.
        models().getPrinter(1)->getPropUsb2()->set(L(rip::AbPropOutPort::PRINTER_NAME), QStringLiteral("VZ1"));
        i_stat = rip::PrnStatControlers::getInstance().getControler(1);
        ASSERT_TRUE(i_stat);
        i_panel = dynamic_cast<AbPrnStatPanel*>(i_stat->createStatusView());
        ASSERT_TRUE(i_panel);
        i_panel->resize(520, 420);
        i_panel->show();
    }

    void TearDown() override
    {
        // Panel first, then the singletons that own its controller, then the printer they talk to.
        // The delete also covers a `SetUp()` that failed before the panel existed.
        delete i_panel;
        disposeSingletons();
        i_sim.stop();
        InstallationTest::TearDown();
    }

    // A failed assertion in here leaves only this helper; the calling test runs on with the
    // failure recorded.
    void refresh()
    {
        QPushButton* button = i_panel->getRefreshButton();
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // The reading is over once the button is enabled again and the panel no longer reports
        // refreshing; ten seconds is the limit.
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() && !i_panel->isRefreshing(), 10000);
        QCoreApplication::processEvents();
    }

    // Gives null when the component is missing or is not a `Page`, so callers assert the result
    // before using it.
    template <class Page>
    Page* page(const char* name) const
    {
        return dynamic_cast<Page*>(i_panel->getComponentMapper().getComponent(L(name)));
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    rip::AbPrnStatControler* i_stat = nullptr;
    AbPrnStatPanel* i_panel = nullptr;
};

} // namespace

TEST_F(SimulatedStatusPanelTest, InkEndAndCoverOpenShowAfterARefresh)
{
    auto* general = page<rip::AbGeneralPanel>(AbPrnStatPanel::PNL_GEN);
    auto* ink = page<rip::AbInkPanel>(AbPrnStatPanel::PNL_INK);
    ASSERT_TRUE(general);
    ASSERT_TRUE(ink);
    // The general page has to be the current one here, because the first fault is checked on it
    // without changing tabs.
    EXPECT_EQ(i_panel->getCurrentPanel(), general);
    const QString ready = general->getComponentMapper().get<QLineEdit>(L(rip::AbGeneralPanel::TXT_STAT))->text();
    EXPECT_FALSE(ready.isEmpty());

    // The first two characters of the reply tell whether the simulator took the command.
    ASSERT_EQ(i_sim.control("FAULT cover on").left(2), "OK");
    refresh();
    const QString cover = general->getComponentMapper().get<QLineEdit>(L(rip::AbGeneralPanel::TXT_STAT))->text();
    EXPECT_EQ(cover, rip::PrnStatLiteral::getEngineStatus(rip::PrnStatLiteral::ENGN_COVER_OPEN));
    EXPECT_NE(cover, ready);

    // The ink page, shown, follows the next reading: slot 1 runs out.
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    QCoreApplication::processEvents();
    // Checked before the fault, so that the zero afterwards can only come from the new reading.
    EXPECT_GT(ink->getInkLine(1)->getPercent(), 0);
    ASSERT_EQ(i_sim.control("FAULT ink 0 on").left(2), "OK");
    refresh();
    EXPECT_EQ(ink->getInkLine(1)->getPercent(), 0);
    EXPECT_GT(ink->getInkLine(2)->getPercent(), 0);
    EXPECT_EQ(ink->getInkLine(1)->getBarWidth(ink->getInkLine(1)->width()), 0);
}

// Under xvfb (TOVRA_SCREENSHOT_DIR set), saves the ink page with one ink low.
TEST_F(SimulatedStatusPanelTest, InkPageScreenshotWithOneInkLow)
{
    const QByteArray dir = qgetenv("TOVRA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "TOVRA_SCREENSHOT_DIR not set";
    // Ink 2, counted from 0, is the third line of the page.
    ASSERT_EQ(i_sim.control("FAULT ink 2 on").left(2), "OK");
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    refresh();
    // `qWait` keeps the event loop running, so pending layout and paint events are handled before
    // the grab.
    QTest::qWait(200);
    const QString path = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("ink-page.png"));
    // `save` returns false if the folder does not exist; nothing here creates it.
    ASSERT_TRUE(i_panel->grab().save(path));
    std::cout << "saved " << path.toStdString() << std::endl;
}

// The screenshot above, taken by this program under a display server of its own.
TEST(InkPageScreenshotTest, IsTakenUnderXvfb)
{
    // The variable marks the inner run, so a program started with it does not launch another copy
    // of itself.
    if (!qgetenv("TOVRA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "already the screenshot run";
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    ASSERT_FALSE(xvfbRun.isEmpty()) << "xvfb-run is missing: run scripts/setup.sh";
    // Declared before the process, so the folder is removed only after the process object is gone.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess run;
    // Merged channels put the child's error output into the text that the failure messages print.
    run.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TOVRA_SCREENSHOT_DIR"), out.path());
    run.setProcessEnvironment(environment);
    // `-a` lets xvfb-run pick a free display number, and the filter names exactly one test, so the
    // child runs just the screenshot.
    run.start(xvfbRun, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                        QStringLiteral("--gtest_filter=SimulatedStatusPanelTest.InkPageScreenshotWithOneInkLow")});
    ASSERT_TRUE(run.waitForStarted(10000));
    if (!run.waitForFinished(60000)) {
        // A hung child is first asked to end, then killed after five seconds; the last wait
        // collects it before its output is read.
        run.terminate();
        if (!run.waitForFinished(5000))
            run.kill();
        run.waitForFinished(5000);
        FAIL() << "the screenshot run did not finish: " << run.readAll().toStdString();
    }
    const QByteArray output = run.readAll();
    ASSERT_EQ(run.exitCode(), 0) << output.toStdString();
    // A skipped test still exits with 0, so the exit code alone would not show that no picture was
    // taken.
    ASSERT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
    const QImage image(QDir(out.path()).filePath(QStringLiteral("ink-page.png")));
    ASSERT_FALSE(image.isNull());
    // The size set in `SetUp()`, since the whole panel is grabbed.
    EXPECT_EQ(image.size(), QSize(520, 420));
    QSet<QRgb> seen;
    // Every second pixel in both directions is sampled, at most 260 x 210, and both loops stop at
    // eight distinct colours. A blank picture yields one colour and fails.
    for (int y = 0; y < image.height() && seen.size() < 8; y += 2)
        for (int x = 0; x < image.width() && seen.size() < 8; x += 2)
            seen.insert(image.pixel(x, y));
    EXPECT_GE(seen.size(), 8) << "something is drawn";
}
