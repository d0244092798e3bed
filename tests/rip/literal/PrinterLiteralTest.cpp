#include "LiteralBundleFixture.h"

#include "rip/literal/ModelLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/PcMaclanLiteral.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/literal/ProfileLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/unit/UnitUtil.h"

#include <QSet>

#include <limits>

using rip::AppStat;
using rip::ModelLiteral;
using rip::OutPortLiteral;
using rip::PcMaclanLiteral;
using rip::PrnStatLiteral;
using rip::ProfileLiteral;
using rip::RegistryLiteral;

namespace {

class PrinterLiteralTest : public LiteralBundleFixture {
protected:
    void SetUp() override
    {
        LiteralBundleFixture::SetUp();
        writeBundle({"c501", "c502", "c503", "c504", "c505", "c507", "c508", "c326", "s000", "s001",
                     "s002", "s003", "s004", "s005", "s006", "s007", "s008", "s042", "s043", "s044",
                     "s050", "s051"});
    }
};

const char* const CLASS_ID = "{af8006d1-a63f-11d4-a2c5-0090cc0b07a7}";

} // namespace

TEST_F(PrinterLiteralTest, PortCodesGiveDescriptionAndNameAndUnknownCodesNone)
{
    const struct {
        qint32 port;
        const char* desc;    // null: none
        QString name;        // null: none
    } cases[] = {
        {OutPortLiteral::PORT_NULL, "Null", QStringLiteral("Null")},
        {12840000, "1284", lit("c502")},
        {13940000, "1394", lit("c501")},
        {41730000, "File", lit("c505")},
        {65800000, "Usb", lit("c503")},
        {65800002, "Usb2", lit("c507")},
        {65801284, "UsbPara", lit("c504")},
        {95080000, "Psvr", lit("c508")},
        {OutPortLiteral::PORT_NONE, nullptr, QString()},
        {OutPortLiteral::PORT_USB + 1, nullptr, QString()},
        {1284, nullptr, QString()},
        {std::numeric_limits<qint32>::max(), nullptr, QString()},
        {std::numeric_limits<qint32>::min(), nullptr, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        const QString desc = OutPortLiteral::getOutPortDesc(c.port);
        if (c.desc == nullptr)
            EXPECT_TRUE(desc.isNull());
        else
            EXPECT_EQ(desc, QLatin1String(c.desc));
        const QString name = OutPortLiteral::getOutPortName(c.port);
        EXPECT_EQ(name.isNull(), c.name.isNull());
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(PrinterLiteralTest, DevicePathsOf1394EndInTheIdentifierAndTheBracedClassId)
{
    EXPECT_EQ(OutPortLiteral::get1394PlotPath(QStringLiteral("0001A2")),
              QStringLiteral(R"(\\?\1394#ZORVIK&Printer#0001A2#)") + QLatin1String(CLASS_ID));
    EXPECT_EQ(OutPortLiteral::get1394StatusPath(QStringLiteral("0001A2")),
              QStringLiteral(R"(\\?\1394#ZORVIK&Printer_Status#0001A2#)") + QLatin1String(CLASS_ID));
    // The identifier is an argument, never part of the pattern.
    EXPECT_EQ(OutPortLiteral::get1394PlotPath(QStringLiteral("a'{1}'b")),
              QStringLiteral(R"(\\?\1394#ZORVIK&Printer#a'{1}'b#)") + QLatin1String(CLASS_ID));
}

TEST_F(PrinterLiteralTest, EngineStatusTestsTheBitsInOrderAndNamesTheLineStates)
{
    const struct {
        qint32 status;
        QString text;
    } cases[] = {
        {0, lit("s000")},     {1, lit("s001")},     {2, lit("s002")},  {4, lit("s003")},
        {3, lit("s001")},     {5, lit("s001")},     {6, lit("s003")},  {8, lit("s000")},
        {0xF, lit("s001")},   {0x10, lit("s004")},  {0x11, lit("s005")}, {0x12, QStringLiteral("")},
        {0x1F, QStringLiteral("")}, {0x20, lit("s006")}, {0x21, lit("s007")}, {0x22, lit("s008")},
        {0x23, QStringLiteral("")}, {0x30, QStringLiteral("")},
        {std::numeric_limits<qint32>::max(), QStringLiteral("")},
        // Below 0x10 all bits of a negative value are tested like any other.
        {-1, lit("s001")},    {-2, lit("s003")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const QString text = PrnStatLiteral::getEngineStatus(c.status);
        EXPECT_FALSE(text.isNull());
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(PrinterLiteralTest, HeaterAndWiperStatesLookUnknownValuesUpWithTheEmptyKey)
{
    const struct {
        qint32 status;
        QString heater;
        QString wiper;
    } cases[] = {
        {0, lit("s050"), lit("s050")},
        {1, lit("s042"), lit("s051")},
        {2, lit("s043"), undefined("")},
        {3, lit("s044"), undefined("")},
        {4, undefined(""), undefined("")},
        {-1, undefined(""), undefined("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(PrnStatLiteral::getHeaterStatus(c.status), c.heater);
        EXPECT_EQ(PrnStatLiteral::getWiperStatus(c.status), c.wiper);
    }
}

TEST_F(PrinterLiteralTest, LineStateAndRollMedia)
{
    const struct {
        qint32 status;
        bool local;
        bool remote;
    } cases[] = {
        {0x10, true, false},  {0x11, true, false},  {0x1F, true, false}, {0x110, true, false},
        {0x20, false, true},  {0x22, false, true},  {0x00, false, false}, {0x04, false, false},
        {0x30, false, false}, {-1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(PrnStatLiteral::isLocal(c.status), c.local);
        EXPECT_EQ(PrnStatLiteral::isRemote(c.status), c.remote);
    }
    EXPECT_TRUE(PrnStatLiteral::isRollMedia(-1));
    EXPECT_FALSE(PrnStatLiteral::isRollMedia(0));
    EXPECT_FALSE(PrnStatLiteral::isRollMedia(-2));
    EXPECT_FALSE(PrnStatLiteral::isRollMedia(std::numeric_limits<qint64>::min()));
}

TEST_F(PrinterLiteralTest, MediaHeightOfRollMediaIsTheRollText)
{
    EXPECT_EQ(PrnStatLiteral::getMediaHeightString(-1.0), lit("c326"));
    EXPECT_EQ(PrnStatLiteral::getMediaHeightString(1200.5), rip::UnitUtil::getLengthString(1200.5));
    EXPECT_EQ(PrnStatLiteral::getMediaWidthString(-1.0), rip::UnitUtil::getLengthString(-1.0));
}

TEST_F(PrinterLiteralTest, RootKeyFollowsTheRegistryRootOfTheCommandLine)
{
    const struct {
        QString root;
        const char* key;
    } cases[] = {
        {QString(), R"(Software\Zorvik\VuzadIziriRIZ)"},
        {QStringLiteral(""), R"(Software\Zorvik\VuzadIziriRIZ)"},
        {QStringLiteral("Test"), R"(Software\Zorvik\Test)"},
        {QStringLiteral(R"(Test\Sub)"), R"(Software\Zorvik\Test\Sub)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root.toStdString());
        AppStat::getInstance().setRegRootKey(c.root);
        EXPECT_EQ(RegistryLiteral::getRootKey(), QLatin1String(c.key));
        EXPECT_EQ(RegistryLiteral::getRootKey_(), QLatin1String(c.key) + QLatin1Char('\\'));
    }
}

TEST(RegistryKeyTest, TrailingBackslashTwinsNameTheSameKeys)
{
    const struct {
        const char* key;
        const char* key_;
    } twins[] = {
        {RegistryLiteral::RKEY_MP_ROOT, RegistryLiteral::RKEY_MP_ROOT_},
        {RegistryLiteral::RKEY_SP_ROOT, RegistryLiteral::RKEY_SP_ROOT_},
        {RegistryLiteral::RKEY_NT_CURRENT, RegistryLiteral::RKEY_NT_CURRENT_},
        {RegistryLiteral::RKEY_INSTALLER, RegistryLiteral::RKEY_INSTALLER_},
        {RegistryLiteral::RKEY_FWPORT, RegistryLiteral::RKEY_FWPORT_},
        {RegistryLiteral::RKEY_PAR1284, RegistryLiteral::RKEY_PAR1284_},
        {RegistryLiteral::RKEY_PRINTER, RegistryLiteral::RKEY_PRINTER_},
        {RegistryLiteral::RKEY_ICS, RegistryLiteral::RKEY_ICS_},
        {RegistryLiteral::RKEY_ICS_DOMAIN_APP_LIST, RegistryLiteral::RKEY_ICS_DOMAIN_APP_LIST_},
        {RegistryLiteral::RKEY_ICS_STANDARD_APP_LIST, RegistryLiteral::RKEY_ICS_STANDARD_APP_LIST_},
        {PcMaclanLiteral::RKEY_ROOT, PcMaclanLiteral::RKEY_ROOT_},
        {PcMaclanLiteral::RKEY_INSTALL, PcMaclanLiteral::RKEY_INSTALL_},
        {PcMaclanLiteral::RKEY_FOLDER, PcMaclanLiteral::RKEY_FOLDER_},
        {PcMaclanLiteral::RKEY_SERVER_NAME, PcMaclanLiteral::RKEY_SERVER_NAME_},
        {PcMaclanLiteral::RKEY_AFP_LOGIN_MESSAGE, PcMaclanLiteral::RKEY_AFP_LOGIN_MESSAGE_},
        {PcMaclanLiteral::RKEY_ALLOW_SAVE_PASSWORD, PcMaclanLiteral::RKEY_ALLOW_SAVE_PASSWORD_},
        {PcMaclanLiteral::RKEY_ALWAYS_REBUILD_DATABASE, PcMaclanLiteral::RKEY_ALWAYS_REBUILD_DATABASE_},
        {PcMaclanLiteral::RKEY_ENCRYPTED_LOGINS_ENABLED, PcMaclanLiteral::RKEY_ENCRYPTED_LOGINS_ENABLED_},
        {PcMaclanLiteral::RKEY_SPOOLERS32, PcMaclanLiteral::RKEY_SPOOLERS32_},
    };
    for (const auto& t : twins) {
        SCOPED_TRACE(t.key);
        const QString key = QLatin1String(t.key);
        EXPECT_FALSE(key.endsWith(QLatin1Char('\\')));
        EXPECT_EQ(QLatin1String(t.key_), key + QLatin1Char('\\'));
    }
    // The installation's key lies under the vendor's base key.
    EXPECT_TRUE(QLatin1String(RegistryLiteral::RKEY_MP_ROOT).startsWith(QLatin1String(RegistryLiteral::RKEY_BASE)));
    // Windows hives keep their published 32-bit values in an int.
    EXPECT_EQ(static_cast<quint32>(RegistryLiteral::HKEY_LOCAL_MACHINE), 0x80000002u);
}

TEST(ProfileLiteralTest, ProfileDescriptionIsEmptyForOtherTypes)
{
    EXPECT_EQ(ProfileLiteral::getProfileDesc(ProfileLiteral::TYPE_INPUT), QStringLiteral("Input"));
    EXPECT_EQ(ProfileLiteral::getProfileDesc(ProfileLiteral::TYPE_DEVICE), QStringLiteral("Device"));
    for (qint32 type : {ProfileLiteral::TYPE_UNDEF, 3, -1}) {
        SCOPED_TRACE(type);
        const QString desc = ProfileLiteral::getProfileDesc(type);
        EXPECT_FALSE(desc.isNull());
        EXPECT_TRUE(desc.isEmpty());
    }
    EXPECT_EQ(ProfileLiteral::getTintbookModuleName(), QStringLiteral("Tintbook3.exe"));
}

TEST(ModelLiteralTest, EveryCodeBelongsToAListedSeriesAndLine)
{
    const char* const lines[] = {ModelLiteral::SERIES_01, ModelLiteral::SERIES_02, ModelLiteral::SERIES_03,
                                 ModelLiteral::SERIES_04, ModelLiteral::SERIES_05, ModelLiteral::SERIES_06,
                                 ModelLiteral::SERIES_07};
    const char* const models[] = {
        ModelLiteral::MODEL_0102, ModelLiteral::MODEL_0103, ModelLiteral::MODEL_0104, ModelLiteral::MODEL_0105,
        ModelLiteral::MODEL_0122, ModelLiteral::MODEL_0133, ModelLiteral::MODEL_0202, ModelLiteral::MODEL_0203,
        ModelLiteral::MODEL_0205, ModelLiteral::MODEL_0302, ModelLiteral::MODEL_0402, ModelLiteral::MODEL_0501,
        ModelLiteral::MODEL_0502, ModelLiteral::MODEL_0601, ModelLiteral::MODEL_0602, ModelLiteral::MODEL_0701};
    const char* const codes[] = {
        ModelLiteral::MODELS_010201, ModelLiteral::MODELS_010301, ModelLiteral::MODELS_010302,
        ModelLiteral::MODELS_010401, ModelLiteral::MODELS_010501, ModelLiteral::MODELS_010502,
        ModelLiteral::MODELS_010503, ModelLiteral::MODELS_012201, ModelLiteral::MODELS_013301,
        ModelLiteral::MODELS_013302, ModelLiteral::MODELS_013303, ModelLiteral::MODELS_020201,
        ModelLiteral::MODELS_020202, ModelLiteral::MODELS_020203, ModelLiteral::MODELS_020301,
        ModelLiteral::MODELS_020501, ModelLiteral::MODELS_030201, ModelLiteral::MODELS_030202,
        ModelLiteral::MODELS_030203, ModelLiteral::MODELS_030204, ModelLiteral::MODELS_040201,
        ModelLiteral::MODELS_040202, ModelLiteral::MODELS_040203, ModelLiteral::MODELS_050101,
        ModelLiteral::MODELS_050201, ModelLiteral::MODELS_060101, ModelLiteral::MODELS_060102,
        ModelLiteral::MODELS_060103, ModelLiteral::MODELS_060104, ModelLiteral::MODELS_060105,
        ModelLiteral::MODELS_060106, ModelLiteral::MODELS_060201, ModelLiteral::MODELS_070101};

    QSet<QString> lineSet;
    for (const char* line : lines) {
        EXPECT_EQ(QLatin1String(line).size(), ModelLiteral::getSeriesLength()) << line;
        lineSet.insert(QLatin1String(line));
    }
    QSet<QString> modelSet;
    for (const char* model : models) {
        const QString m = QLatin1String(model);
        EXPECT_EQ(m.size(), ModelLiteral::getModelLength()) << model;
        EXPECT_TRUE(lineSet.contains(m.left(ModelLiteral::getSeriesLength()))) << model;
        EXPECT_FALSE(modelSet.contains(m)) << model;
        modelSet.insert(m);
    }
    QSet<QString> codeSet;
    for (const char* code : codes) {
        const QString c = QLatin1String(code);
        EXPECT_EQ(c.size(), ModelLiteral::getModelsLength()) << code;
        EXPECT_TRUE(modelSet.contains(c.left(ModelLiteral::getModelLength()))) << code;
        EXPECT_FALSE(codeSet.contains(c)) << code;
        codeSet.insert(c);
    }
}
