#include "cmn/dll/IfNativeTarget.h"
#include "cmn/dll/NativeErrorConverter.h"
#include "cmn/dll/NativeErrorLiteral.h"
#include "cmn/dll/NativeMessage.h"
#include "cmn/lang/Installed.h"
#include "cmn/logging/IfAppLog.h"
#include "cmn/util/IfMessageText.h"
#include "rip/instance/FoundationServices.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>

using cmn::NativeErrorConverter;
using cmn::NativeErrorLiteral;

namespace {

class Printer final : public cmn::IfNativeTarget
{
public:
    QString getPrinterName() const override { return QStringLiteral("P1"); }
};

class NativeErrorConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        ASSERT_TRUE(testsupport::writeFile(i_dir.filePath(QStringLiteral("Message.properties")),
                                           "EN0_DRV_002=Driver failure.\n"
                                           "EN0_ZVK_005=Library failure.\n"
                                           "EN0_DRV_10a=Port busy.\n"
                                           "EN0__001=No origin.\n"
                                           "EN0_DRV_101=Disconnected.\n"
                                           "EN0_DRV_FWPORT_20070005=FW detail.\n"
                                           "EN0_DRV_ZVUSB_20080001=USB detail.\n"
                                           "EN1_CMN_EXCP_7B=Code {0} unknown.\n"
                                           "AJ0_PRN000_DISCONNECT=Check the cable.\n"
                                           "AJ0_PRN001_USING_CANT_EXEC=The printer is in use.\n"));
        rip::FoundationEnv::setLocalizeDir(i_dir.path() + QLatin1Char('/'));
        rip::MsgLocalizer::disposeInstance();
    }

    void TearDown() override
    {
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
    }

    QTemporaryDir i_dir;
};

constexpr qint32 DRV = NativeErrorLiteral::DRV_ERR;
constexpr qint32 ZVK = NativeErrorLiteral::ZVK_ERR;

} // namespace

TEST(NativeErrorLiteralTest, SplitsIdentifierAndNamesOrigins)
{
    const qint32 id = static_cast<qint32>(0x4008810Au);
    EXPECT_EQ(NativeErrorLiteral::getErrorDesc(id), NativeErrorLiteral::W32_ERR);
    EXPECT_EQ(NativeErrorLiteral::getErrorCodeKind(id), NativeErrorLiteral::CD_W32);
    EXPECT_EQ(NativeErrorLiteral::getErrorAddKind(id), NativeErrorLiteral::INF_UNI);
    EXPECT_EQ(NativeErrorLiteral::getErrorNumber(id), 0x10A);

    const struct { qint32 origin; const char* tag; } tags[] = {
        {NativeErrorLiteral::DDK_ERR, "DDK"}, {NativeErrorLiteral::KIV_ERR, "KIV"}, {NativeErrorLiteral::DRV_ERR, "DRV"},
        {NativeErrorLiteral::ZVK_ERR, "ZVK"}, {NativeErrorLiteral::CMN_ERR, "CMN"}, {NativeErrorLiteral::ANS_ERR, "ANS"},
        {NativeErrorLiteral::W32_ERR, "W32"}, {NativeErrorLiteral::ADO_ERR, "ADO"}, {NativeErrorLiteral::PSR_ERR, ""},
        {0, ""}, {DRV | ZVK, ""},
    };
    for (const auto& t : tags)
        EXPECT_EQ(NativeErrorLiteral::getErrorDescString(t.origin | 0x12345), QString::fromLatin1(t.tag)) << t.tag;
}

TEST_F(NativeErrorConverterTest, BuildsOperatorTexts)
{
    const Printer printer;
    const QString sys1906 = cmn::NativeMessage::getInstance().getNativeMsg(1906).trimmed();
    ASSERT_FALSE(sys1906.isEmpty());
    const QString enoent = QString::fromLocal8Bit(std::strerror(2));

    const struct {
        const char* what;
        qint32 id;
        qint32 code;
        QString info;
        const cmn::IfNativeTarget* target;
        QString expected;
    } cases[] = {
        {"driver error 317 becomes 1906 with the printer's name", 0x02088002, 317, QStringLiteral("usb0"), &printer,
         QStringLiteral("P1 : Driver failure.  < ") + sys1906 + QStringLiteral(" { 1906 } > - [ usb0 ] - ( 0x02088002 )")},
        {"own code of a library: empty detail, the decimal code", ZVK | NativeErrorLiteral::CD_ORG | 5, 77, QString(), &printer,
         QStringLiteral("Library failure.  < { 77 } > - ( 0x08010005 )")},
        {"number 0x10a in lower case, no detail", DRV | 0x10A, 0, QString(), nullptr,
         QStringLiteral("Port busy.  ( 0x0200010a )")},
        {"no origin bit: empty tag", 0x001, 0, QString(), nullptr, QStringLiteral("No origin.  ( 0x00000001 )")},
        {"empty text adds no bracket", ZVK | NativeErrorLiteral::INF_UNI | 5, 0, QStringLiteral(""), nullptr,
         QStringLiteral("Library failure.  ( 0x08008005 )")},
        {"missing text is shown as the face", ZVK | NativeErrorLiteral::INF_ASC | 5, 0, QString(), nullptr,
         QStringLiteral("Library failure.  [ w(~.~)w ] - ( 0x08004005 )")},
        {"C run-time number gets its trimmed text and a blank", ZVK | NativeErrorLiteral::CD_ERRNO | 5, 2, QString(), nullptr,
         QStringLiteral("Library failure.  < ") + enoent + QStringLiteral(" { 2 } > - ( 0x08040005 )")},
        {"unknown system code with a bundle text", ZVK | NativeErrorLiteral::CD_W32 | 5, 123, QString(), nullptr,
         QStringLiteral("Library failure.  < Code 7B unknown.{ 123 } > - ( 0x08080005 )")},
        {"unknown system code without a bundle text", ZVK | NativeErrorLiteral::CD_W32 | 5, 124, QString(), nullptr,
         QStringLiteral("Library failure.  < 0000007C{ 124 } > - ( 0x08080005 )")},
        {"1394 port driver detail", DRV | NativeErrorLiteral::CD_ORG | 2, 0x20070005, QString(), nullptr,
         QStringLiteral("Driver failure.  < FW detail.{ 537329669 } > - ( 0x02010002 )")},
        {"USB driver detail", DRV | NativeErrorLiteral::CD_ORG | 2, 0x20080001, QString(), nullptr,
         QStringLiteral("Driver failure.  < USB detail.{ 537395201 } > - ( 0x02010002 )")},
        {"excepted 1394 code has no detail", DRV | NativeErrorLiteral::CD_ORG | 2, static_cast<qint32>(0xE007000Du),
         QString(), nullptr, QStringLiteral("Driver failure.  < { -536412147 } > - ( 0x02010002 )")},
        {"missing main key gives the undefined text", NativeErrorLiteral::KIV_ERR | 1, 0, QString(), nullptr,
         QStringLiteral("w(~.~)w  Undefined [EN0_KIV_001]  ( 0x01000001 )")},
        {"printer name only for driver errors", ZVK | 5, 0, QString(), &printer,
         QStringLiteral("Library failure.  ( 0x08000005 )")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativeErrorConverter::buildMessage(c.id, c.code, c.info, c.target), c.expected) << c.what;
}

TEST_F(NativeErrorConverterTest, AdvisesOnlyForDriverDisconnectAndBusy)
{
    EXPECT_EQ(NativeErrorConverter::createAdviceMessage(DRV | 0x101, 0), QStringLiteral("Check the cable."));
    EXPECT_EQ(NativeErrorConverter::createAdviceMessage(DRV | NativeErrorLiteral::CD_W32 | 0x103, 5),
              QStringLiteral("The printer is in use."));
    EXPECT_TRUE(NativeErrorConverter::createAdviceMessage(DRV | 0x102, 0).isNull());
    EXPECT_TRUE(NativeErrorConverter::createAdviceMessage(ZVK | 0x101, 0).isNull());
}

TEST(NativeMessageTest, GivesSystemTextsOfKnownCodes)
{
    cmn::NativeMessage& nm = cmn::NativeMessage::getInstance();
    EXPECT_EQ(nm.getNativeMsg(2).trimmed(), QString::fromLocal8Bit(std::strerror(2)) + QLatin1Char('.'));
    EXPECT_EQ(nm.getAnsiMsg(13), QString::fromLocal8Bit(std::strerror(13)));
    EXPECT_TRUE(nm.getNativeMsg(999999).isNull());
}

// Without the application's services the foundation still builds the operator text: the keys
// stand for their texts and nothing is logged.
TEST_F(NativeErrorConverterTest, WithoutTheApplicationsServicesKeysStandForTheirTexts)
{
    cmn::Installed<cmn::IfAppLog>::install(nullptr);
    cmn::Installed<cmn::IfMessageText>::install(nullptr);
    const QString text = NativeErrorConverter::buildMessage(ZVK | NativeErrorLiteral::CD_ORG | 5, 9, QString(), nullptr);
    const QString advice = NativeErrorConverter::createAdviceMessage(DRV | 0x101, 0);
    rip::FoundationServices::install();

    EXPECT_EQ(text, QStringLiteral("EN0_ZVK_005  < { 9 } > - ( 0x08010005 )"));
    EXPECT_EQ(advice, QStringLiteral("AJ0_PRN000_DISCONNECT"));
    EXPECT_TRUE(NativeErrorConverter::buildMessage(ZVK | 5, 0, QString(), nullptr).startsWith("Library failure."));
}
