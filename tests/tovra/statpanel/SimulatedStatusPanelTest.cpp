// The status panel of a simulated printer: faults injected into the printer show on the pages
// after the refresh button's reading; a screenshot of the ink page for a person to look at.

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
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using tovra::AbPrnStatPanel;
using tovratest::L;

namespace {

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
        ASSERT_TRUE(i_sim.start({"--port", "usb2", "--usb-name", "VZ1", "--model", "0105", "--sub", "01", "--heaters",
                                 "3", "--inkset", "SOL CMYKLcLm", "--media-width", "1600"},
                                &error))
            << error.toStdString();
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
        delete i_panel;
        disposeSingletons();
        i_sim.stop();
        InstallationTest::TearDown();
    }

    void refresh()
    {
        QPushButton* button = i_panel->getRefreshButton();
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() && !i_panel->isRefreshing(), 10000);
        QCoreApplication::processEvents();
    }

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
    EXPECT_EQ(i_panel->getCurrentPanel(), general);
    const QString ready = general->getComponentMapper().get<QLineEdit>(L(rip::AbGeneralPanel::TXT_STAT))->text();
    EXPECT_FALSE(ready.isEmpty());

    ASSERT_EQ(i_sim.control("FAULT cover on").left(2), "OK");
    refresh();
    const QString cover = general->getComponentMapper().get<QLineEdit>(L(rip::AbGeneralPanel::TXT_STAT))->text();
    EXPECT_EQ(cover, rip::PrnStatLiteral::getEngineStatus(rip::PrnStatLiteral::ENGN_COVER_OPEN));
    EXPECT_NE(cover, ready);

    // The ink page, shown, follows the next reading: slot 1 runs out.
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    QCoreApplication::processEvents();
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
    ASSERT_EQ(i_sim.control("FAULT ink 2 on").left(2), "OK");
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    refresh();
    QTest::qWait(200);
    const QString path = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("ink-page.png"));
    ASSERT_TRUE(i_panel->grab().save(path));
    std::cout << "saved " << path.toStdString() << std::endl;
}
