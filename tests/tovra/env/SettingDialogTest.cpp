// The printer setting and registration dialogs on the workstation's model table: the defaults
// of a new printer, the port kinds in their order, the checks on OK, the connected devices of
// the port manager, the plotter button and file of cutting models, the port and plotter
// dialogs opened from here, and the enabling of each mode.

#include "EnvTestSupport.h"

#include "cmn/widgets/TextField.h"
#include "rip/env/plotter/PlotterDialog.h"
#include "rip/env/plotter/PlotterSetupPanel.h"
#include "rip/env/port/AbPortDialog.h"
#include "rip/env/port/AbPortPanel.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/PropPortUsb2.h"
#include "support/SimulatedPrinter.h"
#include "tovra/env/model/PrinterEnvDialog.h"
#include "tovra/env/model/PrinterPropertyDialog.h"
#include "tovra/env/model/PrinterRegisterDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

using envtest::L;
using rip::OutPortLiteral;
using tovra::AbPrinterSettingDialog;
using D = tovra::AbPrinterSettingDialog;

namespace {

class SettingDialogTest : public envtest::EnvTest {
protected:
    void SetUp() override
    {
        EnvTest::SetUp();
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath("devices")));
        printer = std::make_shared<rip::PrinterEnv>();
        printer->createDefaultPortProperties();
    }
    void TearDown() override
    {
        i_sims.clear();
        EnvTest::TearDown();
    }

    template <class Dialog = tovra::PrinterRegisterDialog>
    std::unique_ptr<Dialog> open()
    {
        models();
        auto dialog = std::make_unique<Dialog>(nullptr, printer);
        EXPECT_TRUE(dialog->build());
        return dialog;
    }
    // Chooses the model of that key in the model list.
    void chooseModel(D* dialog, const QString& key)
    {
        const QList<rip::ModelItem> supported = models().getSupportedModels();
        for (int i = 0; i < supported.size(); ++i)
            if (supported.at(i).getCode() + supported.at(i).getSubCode() == key) {
                list(dialog, D::LST_MODEL)->setSelectedIndex(i);
                return;
            }
        ADD_FAILURE() << "no model " << key.toStdString();
    }
    static void name(D* dialog, const QString& text) { find<cmn::TextField>(dialog, D::TXT_NAME)->setText(text); }
    static void choosePort(D* dialog, qint32 code)
    {
        list(dialog, D::LST_PORT)->setSelectedIndex(int(dialog->getPortCodes().indexOf(code)));
    }
    void simulateUsb(const QString& usbName)
    {
        i_sims.push_back(std::make_unique<testsupport::SimulatedPrinter>(i_dir.filePath("printer-" + usbName)));
        QString error;
        ASSERT_TRUE(i_sims.back()->start({"--port", "usb2", "--usb-name", usbName, "--model", "0133", "--sub", "02"}, &error))
            << error.toStdString();
    }
    int warnings() const
    {
        int n = 0;
        for (const auto& e : i_presenter->messages())
            n += e.kind == rip::MsgKind::Warning;
        return n;
    }

    std::shared_ptr<rip::PrinterEnv> printer;
    std::vector<std::unique_ptr<testsupport::SimulatedPrinter>> i_sims;
};

} // namespace

TEST_F(SettingDialogTest, NewPrinterOpensWithTheFirstModelItsFirstInnerModelAndItsFirstPortKind)
{
    // Every kind allowed for one model, to show their order.
    for (const char* key : {rip::AbPropModel::P_1284, rip::AbPropModel::P_USB_PARA})
        models().getModelProperty("0701", "01")->set(L(key), true);
    auto dialog = open();
    EXPECT_EQ(dialog->getModelIndex(), 0);
    EXPECT_EQ(list(dialog.get(), D::LST_MODEL)->getSelectedIndex(), 0);
    // 010201: one inner model (an empty list), IEEE 1284 and file, no cutter.
    EXPECT_EQ(entries(dialog.get(), D::LST_INER), QStringList());
    EXPECT_EQ(entries(dialog.get(), D::LST_PORT), (QStringList{"IEEE 1284", "File"}));
    EXPECT_EQ(dialog->getPortCode(), OutPortLiteral::PORT_1284);
    EXPECT_FALSE(find(dialog.get(), D::BTN_PLOTTER)->isVisibleTo(dialog.get()));

    chooseModel(dialog.get(), "070101");
    EXPECT_EQ(entries(dialog.get(), D::LST_INER).size(), 2);
    EXPECT_EQ(list(dialog.get(), D::LST_INER)->getSelectedIndex(), 0);
    EXPECT_EQ(entries(dialog.get(), D::LST_PORT), (QStringList{"USB 2.0", "IEEE 1394", "IEEE 1284", "USB Parallel", "File"}));
    EXPECT_EQ(dialog->getPortCode(), OutPortLiteral::PORT_USB2);
    // Nothing is written into the description before OK.
    EXPECT_EQ(printer->getCode(), "");
}

TEST_F(SettingDialogTest, UsbWithoutADeviceIsRefusedAndTheDialogStaysOpen)
{
    auto dialog = open();
    chooseModel(dialog.get(), "013302");
    ASSERT_EQ(dialog->getPortCode(), OutPortLiteral::PORT_USB2);
    EXPECT_EQ(entries(dialog.get(), D::LST_CNCT), QStringList());
    name(dialog.get(), "Cutter");
    i_presenter->addAnswers({0});
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(shownCount(D::MSG_NOT_SPECIFY), 1);
    EXPECT_TRUE(i_presenter->questions().isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer->getPrinterName(), "");

    // The file kind needs no device: OK asks the question and takes the values.
    choosePort(dialog.get(), OutPortLiteral::PORT_FILE);
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(i_presenter->questions().size(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer->getCode() + printer->getSubCode(), "013302");
    EXPECT_EQ(printer->getPortCode(), OutPortLiteral::PORT_FILE);
    EXPECT_EQ(printer->getPrinterName(), "Cutter");
}

TEST_F(SettingDialogTest, ADuplicateNameIsRefusedBeforeThePortChecks)
{
    writePrinterFile(1, "Left", "010201", OutPortLiteral::PORT_FILE);
    auto dialog = open();
    chooseModel(dialog.get(), "013302");
    name(dialog.get(), "LEFT");
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(shownCount(rip::AbModelControler::MSG_EXIST), 1);
    EXPECT_EQ(shownCount(D::MSG_NOT_SPECIFY), 0);
    EXPECT_EQ(warnings(), 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(SettingDialogTest, ASimulatedUsbPrinterIsListedAndOkTakesItsName)
{
    simulateUsb("VZ9");
    simulateUsb("VZ7");
    auto dialog = open();
    chooseModel(dialog.get(), "013302");
    QStringList found = entries(dialog.get(), D::LST_CNCT);
    found.sort();
    EXPECT_EQ(found, (QStringList{"VZ7", "VZ9"}));
    EXPECT_EQ(list(dialog.get(), D::LST_CNCT)->getSelectedIndex(), -1);
    list(dialog.get(), D::LST_CNCT)->setSelectedIndex(int(entries(dialog.get(), D::LST_CNCT).indexOf("VZ9")));
    name(dialog.get(), "Cut");
    i_presenter->addAnswers({1, 0});
    // No: the dialog stays open without another message.
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    ASSERT_EQ(i_presenter->questions().size(), 2);
    EXPECT_EQ(i_presenter->questions().at(0).text,
              rip::MsgLocalizer::getInstance().getFormatString(L(tovra::PrinterRegisterDialog::MSG_CONFIRM), "Cut"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer->getPortCode(), OutPortLiteral::PORT_USB2);
    EXPECT_EQ(printer->getPropUsb2()->getString(L(rip::AbPropOutPort::PRINTER_NAME)), "VZ9");

    // Opened again on that description, its device is selected.
    auto again = open();
    EXPECT_EQ(entries(again.get(), D::LST_CNCT).value(list(again.get(), D::LST_CNCT)->getSelectedIndex()), "VZ9");
}

TEST_F(SettingDialogTest, IeeeDevicesAreListedWithTheirStatusAndOneInUseIsRefused)
{
    // A driver that serves several printers, and the bus check off for two devices on one bus.
    ASSERT_TRUE(testsupport::writeFile(i_env->queryBinDir_() + rip::PropVersion::getFileName(), "FWPORT.SYS=2.10\n"));
    writeEnvFile(L(rip::PropDebug::MY_FILE_NAME), "Ignore1394BusRepetition=true\n");
    for (const char* id : {"00A0B0C0", "00A0B0C1"}) {
        i_sims.push_back(std::make_unique<testsupport::SimulatedPrinter>(i_dir.filePath(QString("fw-") + id)));
        QString error;
        ASSERT_TRUE(i_sims.back()->start({"--port", "1394", "--device-id", id, "--model", "0701", "--sub", "01",
                                          "--model-name", QString("FW-") + id},
                                         &error))
            << error.toStdString();
    }
    writePrinterFile(1, "Used", "070101", OutPortLiteral::PORT_1394);
    models().getPrinter(1)->getProp1394()->set(L(rip::PropPort1394::DEVICE_PORT_NO), QStringLiteral("00A0B0C0"));
    auto dialog = open();
    chooseModel(dialog.get(), "070101");
    choosePort(dialog.get(), OutPortLiteral::PORT_1394);
    QStringList shown = entries(dialog.get(), D::LST_CNCT);
    ASSERT_EQ(shown.size(), 2);
    shown.sort();
    // The model the device reports and its engine status.
    EXPECT_TRUE(shown.at(0).startsWith("FW-00A0B0C0 ( ")) << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(1).startsWith("FW-00A0B0C1 ( ")) << shown.at(1).toStdString();
    name(dialog.get(), "Second");
    i_presenter->addAnswers({0, 0});
    auto pick = [&](const char* model) {
        const QStringList all = entries(dialog.get(), D::LST_CNCT);
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).startsWith(model))
                list(dialog.get(), D::LST_CNCT)->setSelectedIndex(i);
    };
    pick("FW-00A0B0C0 ");
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(shownCount(rip::AbModelControler::MSG_PRINTER_USING), 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    pick("FW-00A0B0C1 ");
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer->getProp1394()->getString(L(rip::PropPort1394::DEVICE_PORT_NO)), "00A0B0C1");
}

TEST_F(SettingDialogTest, ThePlotterButtonAndFileBelongToCuttingModelsOnly)
{
    auto dialog = open();
    EXPECT_FALSE(printer->getPropPlotter());
    chooseModel(dialog.get(), "013302");
    EXPECT_TRUE(find(dialog.get(), D::BTN_PLOTTER)->isVisibleTo(dialog.get()));
    const std::shared_ptr<rip::PropPlotter> first = printer->getPropPlotter();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getString(L(rip::PropPlotter::COMMAND)), "ZGL-IIc");
    chooseModel(dialog.get(), "010201");
    EXPECT_FALSE(find(dialog.get(), D::BTN_PLOTTER)->isVisibleTo(dialog.get()));
    EXPECT_FALSE(printer->getPropPlotter());
    chooseModel(dialog.get(), "013302");
    ASSERT_TRUE(printer->getPropPlotter());
    EXPECT_NE(printer->getPropPlotter(), first);
}

TEST_F(SettingDialogTest, CancelRestoresThePlotterFileButKeepsConfirmedPortSettings)
{
    writePrinterFile(1, "Cutter", "013302", OutPortLiteral::PORT_USB2);
    printer = models().getPrinter(1)->clone();
    auto dialog = open<tovra::PrinterPropertyDialog>();
    const qint32 speed = printer->getPropPlotter()->getInteger(L(rip::PropPlotter::DEFAULT_SPEED));
    ASSERT_NE(speed, 7);

    // The plotter dialog: a new speed, confirmed.
    whenModal([](QWidget* modal) {
        ASSERT_TRUE(dynamic_cast<rip::PlotterDialog*>(modal));
        spinner(modal, rip::PlotterSetupPanel::SPI_SPEED)->setValue(7);
        click(modal, rip::AbOkDialog::BTN_OK);
    });
    click(dialog.get(), D::BTN_PLOTTER);
    EXPECT_EQ(printer->getPropPlotter()->getInteger(L(rip::PropPlotter::DEFAULT_SPEED)), 7);

    // The port dialog of the chosen kind: a new buffer size, confirmed.
    whenModal([](QWidget* modal) {
        ASSERT_TRUE(modal->findChild<QWidget*>(L(rip::AbPortDialog::PNL_USB2)));
        spinner(modal, rip::AbPortPanel::SPI_OBUF)->setValue(2048);
        click(modal, rip::AbOkDialog::BTN_OK);
    });
    click(dialog.get(), D::BTN_PORT);
    EXPECT_EQ(printer->getPropUsb2()->getInteger(L(rip::AbPropOutPort::OUT_BUF_SIZE)), 2048 * 1024);

    click(dialog.get(), rip::AbOkCancelDialog::BTN_CANCEL);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ASSERT_TRUE(printer->getPropPlotter());
    EXPECT_EQ(printer->getPropPlotter()->getInteger(L(rip::PropPlotter::DEFAULT_SPEED)), speed);
    EXPECT_EQ(printer->getPropUsb2()->getInteger(L(rip::AbPropOutPort::OUT_BUF_SIZE)), 2048 * 1024);
    // The registered printer itself is untouched: the dialogs worked on its copy.
    EXPECT_NE(models().getPrinter(1)->getPropUsb2()->getInteger(L(rip::AbPropOutPort::OUT_BUF_SIZE)), 2048 * 1024);
}

TEST_F(SettingDialogTest, EachModeEnablesItsWidgets)
{
    writePrinterFile(1, "Cutter", "013302", OutPortLiteral::PORT_FILE);
    printer = models().getPrinter(1)->clone();
    struct Case {
        int mode;
        bool modelAndName;
        bool ports;
    };
    for (const Case& c : {Case{D::MODE_NEW, true, true}, Case{D::MODE_PROP, false, true}, Case{D::MODE_ENV, false, false}}) {
        SCOPED_TRACE(c.mode);
        std::unique_ptr<D> dialog;
        if (c.mode == D::MODE_NEW)
            dialog = open<tovra::PrinterRegisterDialog>();
        else if (c.mode == D::MODE_PROP)
            dialog = open<tovra::PrinterPropertyDialog>();
        else
            dialog = open<tovra::PrinterEnvDialog>();
        EXPECT_EQ(dialog->getMode(), c.mode);
        EXPECT_EQ(find(dialog.get(), D::LST_MODEL)->isEnabled(), c.modelAndName);
        EXPECT_EQ(find(dialog.get(), D::TXT_NAME)->isEnabled(), c.modelAndName);
        for (const char* n : {D::LST_INER, D::LST_PORT, D::LST_CNCT, D::BTN_PORT, D::BTN_RFRH})
            EXPECT_EQ(find(dialog.get(), n)->isEnabled(), c.ports) << n;
        EXPECT_TRUE(find(dialog.get(), D::BTN_PLOTTER)->isEnabled());
        // The registered printer's model and port are chosen, its name shown.
        EXPECT_EQ(dialog->getPortCode(), OutPortLiteral::PORT_FILE);
        EXPECT_EQ(find<cmn::TextField>(dialog.get(), D::TXT_NAME)->text(), "Cutter");
    }
    // Environment mode still asks its question and writes the shown values.
    auto env = open<tovra::PrinterEnvDialog>();
    i_presenter->addAnswers({0});
    click(env.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(env->result(), QDialog::Accepted);
    ASSERT_EQ(i_presenter->questions().size(), 1);
    EXPECT_TRUE(i_presenter->questions().at(0).text.endsWith(rip::MsgLocalizer::getInstance().getString(L(D::MSG_CONFIRM_OK))));
    EXPECT_EQ(printer->getPrinterName(), "Cutter");
}

TEST_F(SettingDialogTest, WithoutASupportedModelTheErrorIsShownAndTheProgramGoesOn)
{
    rip::AppStat::getInstance().addTargetCode(QStringLiteral("9999"));
    models();
    const auto dialog = rip::AbOkDialog::open<tovra::PrinterRegisterDialog>(nullptr, printer);
    EXPECT_EQ(shownCount(D::MSG_NO_MODEL), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->getButtons().isEmpty());
    EXPECT_EQ(i_nAbnormalEnds, 0);
    EXPECT_EQ(i_nNormalEnds, 0);
}

// Run by the test below in a child under a display server of its own: the registration
// dialog with a simulated USB 2.0 cutter found, saved as a picture.
TEST_F(SettingDialogTest, DISABLED_RegistrationDialogPicture)
{
    simulateUsb("VZ-CUT");
    ASSERT_FALSE(HasFatalFailure());
    auto dialog = open();
    chooseModel(dialog.get(), "013302");
    list(dialog.get(), D::LST_CNCT)->setSelectedIndex(0);
    name(dialog.get(), "Cutter 2");
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(200);
    ASSERT_TRUE(dialog->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(RegistrationDialogPictureTest, IsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("SettingDialogTest.DISABLED_RegistrationDialogPicture"),
                                                      QStringLiteral("registration-dialog.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), D::WIDTH * picture.devicePixelRatio());
}
