// The port dialogs: the buffer spinner in kilobytes, the parallel-port modes, the driver
// settings written to the registry on OK, and Cancel leaving the description as it was.

#include "EnvTestSupport.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/env/port/AbPortPanel.h"
#include "rip/env/port/Port1284Dialog.h"
#include "rip/env/port/Port1284Panel.h"
#include "rip/env/port/Port1394Dialog.h"
#include "rip/env/port/Port1394Panel.h"
#include "rip/env/port/PortUsb2Dialog.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortUsb2.h"

#include <QTabWidget>

using envtest::L;
using rip::AbPortPanel;
using rip::OutPortLiteral;

namespace {

class PortDialogTest : public envtest::EnvTest {
protected:
    void SetUp() override
    {
        EnvTest::SetUp();
        printer = std::make_shared<rip::PrinterEnv>();
        printer->createDefaultPortProperties();
    }

    template <class D>
    std::unique_ptr<D> build()
    {
        auto dialog = std::make_unique<D>(nullptr, printer);
        EXPECT_TRUE(dialog->build());
        return dialog;
    }

    std::shared_ptr<rip::PrinterEnv> printer;
};

} // namespace

TEST_F(PortDialogTest, BufferSpinnerShowsWholeKilobytesAndStoresBytesOnOk)
{
    printer->getPropUsb2()->set(L(rip::AbPropOutPort::OUT_BUF_SIZE), qint32(1500));
    printer->getPropUsb2()->set(L(rip::AbPropOutPort::OUT_BUF_MIN), qint32(1024));
    printer->getPropUsb2()->set(L(rip::AbPropOutPort::OUT_BUF_MAX), qint32(8 * 1024));
    auto dialog = build<rip::PortUsb2Dialog>();
    // One page of its kind in the tabbed pane, titled by its name.
    auto* tabs = find<QTabWidget>(dialog.get(), rip::AbPortDialog::TAB_PROP);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->widget(0)->objectName(), rip::AbPortDialog::PNL_USB2);
    EXPECT_EQ(tabs->tabText(0), "USB 2.0");

    EXPECT_EQ(value(dialog.get(), AbPortPanel::SPI_OBUF), 1);
    EXPECT_EQ(spinner(dialog.get(), AbPortPanel::SPI_OBUF)->getMaximum(), 8);
    EXPECT_TRUE(spinner(dialog.get(), AbPortPanel::SPI_OBUF)->isEnabled());
    spinner(dialog.get(), AbPortPanel::SPI_OBUF)->setValue(2);
    // The time-out is shown in seconds and stored in milliseconds.
    spinner(dialog.get(), AbPortPanel::SPI_OOUT)->setValue(30);
    // Only the copy has changed so far.
    EXPECT_EQ(printer->getPropUsb2()->getInteger(L(rip::AbPropOutPort::OUT_BUF_SIZE)), 1500);
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(printer->getPropUsb2()->getInteger(L(rip::AbPropOutPort::OUT_BUF_SIZE)), 2048);
    EXPECT_EQ(printer->getPropUsb2()->getInteger(L(rip::AbPropOutPort::WRITE_TM_OUT)), 30000);
}

TEST_F(PortDialogTest, BufferSpinnerIsDisabledWhenItsLimitsAreEqualInKilobytes)
{
    printer->getPropUsb2()->set(L(rip::AbPropOutPort::OUT_BUF_MIN), qint32(4096));
    printer->getPropUsb2()->set(L(rip::AbPropOutPort::OUT_BUF_MAX), qint32(4096 + 1000));
    auto dialog = build<rip::PortUsb2Dialog>();
    EXPECT_FALSE(spinner(dialog.get(), AbPortPanel::SPI_OBUF)->isEnabled());
}

TEST_F(PortDialogTest, EcpControlsDmaAndDmaControlsTheChannel)
{
    const auto port = printer->getProp1284();
    port->set(L(rip::PropPort1284::USE_ECP), true);
    port->set(L(rip::PropPort1284::USE_DMA), true);
    auto dialog = build<rip::Port1284Dialog>();
    auto* ecp = find<cmn::StoppableCheckBox>(dialog.get(), rip::Port1284Panel::CHK_ECP);
    auto* dma = find<cmn::StoppableCheckBox>(dialog.get(), rip::Port1284Panel::CHK_DMA);
    auto* channel = find<cmn::StoppableComboBox>(dialog.get(), rip::Port1284Panel::CMB_DMA_CH);
    const auto copy = dialog->getClone()->getProp1284();
    auto state = [&] { return std::make_tuple(dma->isChecked(), dma->isEnabled(), channel->isEnabled()); };

    EXPECT_EQ(state(), std::make_tuple(true, true, true));
    ecp->click();
    // Unticking ECP also turns DMA off.
    EXPECT_FALSE(copy->getBoolean(L(rip::PropPort1284::USE_ECP)));
    EXPECT_FALSE(copy->getBoolean(L(rip::PropPort1284::USE_DMA)));
    EXPECT_EQ(state(), std::make_tuple(false, false, false));
    ecp->click();
    EXPECT_EQ(state(), std::make_tuple(false, true, false));
    dma->click();
    EXPECT_TRUE(copy->getBoolean(L(rip::PropPort1284::USE_DMA)));
    EXPECT_EQ(state(), std::make_tuple(true, true, true));
}

TEST_F(PortDialogTest, CancelLeavesTheDescriptionAndTheRegistryAsTheyWere)
{
    const auto before = printer->clone();
    registry().setDwordEntry(rip::RegistryAccess::HKEY_LOCAL_MACHINE, L(rip::RegistryLiteral::RKEY_FWPORT),
                             L(rip::PropPort1394::WRITE_DATA_TIME_OUT), 123);
    auto dialog = build<rip::Port1394Dialog>();
    EXPECT_DOUBLE_EQ(value(dialog.get(), rip::Port1394Panel::SPI_DTMOUT), 12.3);
    spinner(dialog.get(), AbPortPanel::SPI_OBUF)->setValue(1024);
    spinner(dialog.get(), rip::Port1394Panel::SPI_DTMOUT)->setValue(99.9);
    EXPECT_FALSE(dialog->getClone()->equals(before.get()));
    click(dialog.get(), rip::AbOkCancelDialog::BTN_CANCEL);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(printer->equals(before.get()));
    EXPECT_DOUBLE_EQ(printer->getProp1394()->getWriteDataTmout(), 12.3);
}

TEST_F(PortDialogTest, OkWritesTheDriverSettingsShownEvenWhenUnchanged)
{
    const int hklm = rip::RegistryAccess::HKEY_LOCAL_MACHINE;
    ASSERT_EQ(registry().delEntry(hklm, L(rip::RegistryLiteral::RKEY_FWPORT), L(rip::PropPort1394::WRITE_DATA_TIME_OUT)), 0);
    auto fw = build<rip::Port1394Dialog>();
    click(fw.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(fw->result(), QDialog::Accepted);
    EXPECT_TRUE(registry().isExistEntry(hklm, L(rip::RegistryLiteral::RKEY_FWPORT), L(rip::PropPort1394::WRITE_DATA_TIME_OUT)));

    // The DMA channel chosen is written for the port number shown.
    printer->getProp1284()->set(L(rip::PropPort1284::PORT_NO), qint32(2));
    auto lpt = build<rip::Port1284Dialog>();
    auto* channel = find<cmn::StoppableComboBox>(lpt.get(), rip::Port1284Panel::CMB_DMA_CH);
    channel->setCurrentIndex(channel->findText("1"));
    click(lpt.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(lpt->result(), QDialog::Accepted);
    EXPECT_EQ(printer->getProp1284()->getDmaChannel(2), 1);
}

TEST_F(PortDialogTest, AFailedRegistryWriteIsShownAndKeepsTheDialogOpenWithNothingTaken)
{
    // The registry store lies below a plain file, so it cannot be written.
    ASSERT_TRUE(testsupport::writeFile(i_dir.filePath("blocked"), "x"));
    rip::RegistryAccess::setStoreFile(i_dir.filePath("blocked/registry.json"));
    const auto before = printer->clone();
    auto dialog = build<rip::Port1394Dialog>();
    dialog->show();
    spinner(dialog.get(), AbPortPanel::SPI_OBUF)->setValue(2048);
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(shownCount(rip::AbSinglePortDialog::MSG_REGISTRY), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(printer->equals(before.get()));
}
