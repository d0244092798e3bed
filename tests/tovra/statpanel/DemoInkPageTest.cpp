// The ink page of the demo's printers: each registered as the demo installation registers it,
// on the printer simulator started as run.sh starts it, shows the ink set its printer is loaded
// with and the printer's own slots, each with its ink's name.

#include "tovra/InstallationFixture.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/ink/AbInkPanel.h"
#include "rip/printer/ink/InkComponent.h"
#include "tovra/printer/AbPrnStatPanel.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using tovra::AbPrnStatPanel;
using tovra::DemoInstallation;
using tovratest::L;

namespace {

// One table row drives both sides of a test: `flatbed` picks the registration and the simulator
// options, and `addressOption` is the simulator switch that gets the same `address` as the
// registration.
struct DemoPrinter {
    const char* name;
    bool flatbed;
    const char* address;
    const char* addressOption;
    const char* inkset; // as the page names it
};

class DemoInkPageTest : public tovratest::InstallationTest, public ::testing::WithParamInterface<DemoPrinter> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath("devices")));
    }

    void TearDown() override
    {
        // The panel came from a controller of the singletons, so it goes before they are disposed,
        // and the simulator stops after both. If an assertion ended the test early, the pointer is
        // still null and the delete does nothing.
        delete i_panel;
        disposeSingletons();
        i_sim.stop();
        InstallationTest::TearDown();
    }

    // `i_dir` belongs to the base class, so it is already constructed when this initializer uses
    // it.
    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    AbPrnStatPanel* i_panel = nullptr;
};

TEST_P(DemoInkPageTest, ShowsTheInkSetAndThePrintersOwnSlotsByName)
{
    const DemoPrinter& c = GetParam();
    ASSERT_TRUE(DemoInstallation::addPrinter(models(), c.flatbed, L(c.address)));
    QString error;
    ASSERT_TRUE(i_sim.start(DemoInstallation::simulatorOptions(c.flatbed) + QStringList{L(c.addressOption), L(c.address)},
                            &error))
        << error.toStdString();
    // The expected count is read from the running simulator, not from the table, so it follows the
    // ink set that the options load.
    const int inks = int(i_sim.state().value(QStringLiteral("inks")).toArray().size());
    ASSERT_GT(inks, 0);

    rip::AbPrnStatControler* stat = rip::PrnStatControlers::getInstance().getControler(1);
    ASSERT_TRUE(stat);
    // Strictly fewer: at least one slot of the model must then stay hidden, which gives the count
    // at the end its meaning.
    ASSERT_LT(inks, stat->getInkSlotCount()) << "the model has room for more inks than the printer has";
    i_panel = dynamic_cast<AbPrnStatPanel*>(stat->createStatusView());
    ASSERT_TRUE(i_panel);
    i_panel->resize(520, 420);
    i_panel->show();
    i_panel->changeCurrentTab(L(AbPrnStatPanel::PNL_INK));
    QPushButton* refresh = i_panel->getRefreshButton();
    // A click on a disabled button is ignored, so the test waits for the button before pressing
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), 10000);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(refresh->isEnabled() && !i_panel->isRefreshing(), 10000);
    QCoreApplication::processEvents();

    auto* page = dynamic_cast<rip::AbInkPanel*>(i_panel->getComponentMapper().getComponent(L(AbPrnStatPanel::PNL_INK)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getComponentMapper().get<QLineEdit>(L(rip::AbInkPanel::TXT_INK_STAT))->text(), L(c.inkset));
    const QString none = rip::LiteralLocalizer::getInstance().getString(L(rip::AbInkPanel::INK_NONE));
    QStringList shown;
    for (rip::InkComponent* line : page->getInkLines()) {
        // `isVisibleTo` ignores whether the page's own window is on screen and skips just the
        // lines hidden within the page.
        if (!line->isVisibleTo(page))
            continue;
        shown << line->getNumData() + QLatin1Char(' ') + line->getColorName();
        // These are expectations, not assertions, so one bad slot does not keep the later ones
        // from being checked.
        EXPECT_NE(line->getColorName(), none) << "slot " << line->getNumData().toStdString();
        EXPECT_GT(line->getPercent(), 0) << "slot " << line->getNumData().toStdString();
    }
    EXPECT_EQ(shown.size(), inks) << shown.join(QLatin1String(", ")).toStdString();
}

// The last argument names each case by its `name`, so the first test ends in "/Roll". GoogleTest
// needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DemoPrinters, DemoInkPageTest,
                         ::testing::Values(DemoPrinter{"Roll", false, "DEMO-RT1620C", "--usb-name", "Eco Solvent CMYKLcLm"},
                                           DemoPrinter{"Flatbed", true, "DEMO-FB1860", "--device-id", "Textile Pigment CMYK"}),
                         [](const ::testing::TestParamInfo<DemoPrinter>& info) { return std::string(info.param.name); });

} // namespace
