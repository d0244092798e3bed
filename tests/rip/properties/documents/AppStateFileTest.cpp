#include "SettingsTestSupport.h"

#include "rip/literal/VersionLiteral.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropVersion.h"
#include "rip/stat/AppStat.h"

#include <QFileInfo>

#include <map>

using namespace rip;

class PropVersionTest : public SettingsTest {
protected:
    void TearDown() override
    {
        PropVersion::disposeInstance();
        PropVersion::setFileVersionSource({});
        PropVersion::setWindowsValueSource({});
        AppStat::getInstance().setSubTitle(QString());
        AppStat::getInstance().setDocumentMode(false);
        SettingsTest::TearDown();
    }
};

TEST_F(PropVersionTest, MissingFileKeepsDefaultsInMemoryUntilSaved)
{
    PropVersion& v = PropVersion::getInstance();
    EXPECT_EQ(v.getPath(), binFile("Version.properties"));
    EXPECT_FALSE(QFileInfo::exists(v.getPath()));
    EXPECT_EQ(v.getProduct(), "Quillon");
    EXPECT_EQ(v.getString("Version"), "");
    EXPECT_EQ(v.getString("Build"), "");
    EXPECT_FALSE(v.containsKey("QN3.EXE"));
    ASSERT_TRUE(v.saveProperty());
    EXPECT_TRUE(read(v.getPath()).startsWith("#Quillon Versions"));
}

TEST_F(PropVersionTest, AppVersionHistory)
{
    struct Case { const char* stored; const char* now; bool changed; bool first; bool upgraded; float last; float current; };
    const Case cases[] = {
        {nullptr, "1.32", true, true, false, 0.0f, 1.32f},     // first run ever
        {"1.31", "1.32", true, false, true, 1.31f, 1.32f},     // upgrade
        {"1.32", "1.30", true, false, false, 1.32f, 1.30f},    // downgrade
        {"1.32", "1.32", false, false, false, 1.32f, 1.32f},
        {"x.1", "1.32", false, true, false, 0.0f, 0.0f},       // malformed stored value
        {"1.31", "bad", false, true, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        PropVersion& v = PropVersion::getInstance();
        if (c.stored) v.set(QString("QN3.EXE"), QString(c.stored));
        EXPECT_EQ(v.setAppVersion(c.now), c.changed);
        EXPECT_EQ(v.isFirstStartup(), c.first);
        EXPECT_EQ(v.isUpgraded(), c.upgraded);
        EXPECT_FLOAT_EQ(v.getLastAppVersion(), c.last);
        EXPECT_FLOAT_EQ(v.getCurrentAppVersion(), c.current);
        PropVersion::disposeInstance();
    }
    // This build's application version is its major and minor version, a number.
    PropVersion& v = PropVersion::getInstance();
    const QString app = QString::fromLatin1(rip::VersionLiteral::getAppVersion());
    EXPECT_TRUE(QString::fromLatin1(rip::VersionLiteral::getVersion()).startsWith(app + '.')) << app.toStdString();
    v.setAppVersion(app);
    EXPECT_EQ(v.getString("QN3.EXE"), app);
    EXPECT_FLOAT_EQ(v.getAppVersion(), app.toFloat());
    EXPECT_GT(v.getAppVersion(), 0.0f);
}

TEST_F(PropVersionTest, ProductNamesAndVersionText)
{
    PropVersion& v = PropVersion::getInstance();
    v.set(QString("Version"), QString("3.1.0"));
    EXPECT_EQ(v.getAppVersionString(), "v3.1.0");
    AppStat::getInstance().setSubTitle(" Pro");
    EXPECT_EQ(v.getProductFullName(), "Quillon Pro");
    EXPECT_EQ(v.getProductName(), "Quillon Pro");
    AppStat::getInstance().setDocumentMode(true);
    EXPECT_EQ(v.getProductName(), "Quillon");
}

TEST_F(PropVersionTest, WindowsVersionsAndServicePack)
{
    struct Case { std::map<QString, QString> values; const char* version; std::optional<qint32> pack; bool xpSp2; };
    const Case cases[] = {
        {{{"ProductName", "Windows XP"}, {"CurrentVersion", "5.1"}, {"CSDVersion", "Service Pack 2"}}, "5.1", 2, true},
        {{{"CurrentVersion", "5.1"}, {"CSDVersion", "Service Pack 1"}}, "5.1", 1, false},
        {{{"CurrentVersion", "5.1"}, {"CSDVersion", "Service Pack two"}}, "5.1", 0, false},
        {{{"CurrentVersion", "5.1"}, {"CSDVersion", ""}}, "5.1", 0, false},
        {{{"CurrentVersion", "5.1"}}, "5.1", std::nullopt, false},
        {{{"CurrentVersion", "6.0"}}, "6.0", std::nullopt, true},
        {{{"CurrentVersion", "5.0"}, {"CSDVersion", "Service Pack 4"}}, "5.0", 4, false},
    };
    for (const Case& c : cases) {
        const std::map<QString, QString> values = c.values;
        PropVersion::setWindowsValueSource([values](const QString& name) -> std::optional<QString> {
            const auto it = values.find(name);
            return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
        });
        PropVersion& v = PropVersion::getInstance();
        EXPECT_TRUE(v.setWindowsVersions());
        EXPECT_EQ(v.getString("WIN_VERSION"), c.version);
        EXPECT_EQ(v.containsKey("WIN_SERVICE_PACK"), c.pack.has_value());
        if (c.pack) {
            EXPECT_EQ(v.getInteger("WIN_SERVICE_PACK"), *c.pack);
        }
        EXPECT_EQ(v.isWindowsXpSp2orLater(), c.xpSp2) << c.version;
        EXPECT_EQ(v.containsKey("WIN_PRODUCT_NAME"), values.count("ProductName") == 1);
        EXPECT_FALSE(v.containsKey("WIN_SUB_VERSION"));
        PropVersion::disposeInstance();
    }
}

TEST_F(PropVersionTest, ComponentVersionsOfBinAndDriverFolders)
{
    for (const char* f : {"Install/Bin/tovra.exe", "Install/Bin/Kiv.Dll", "Install/Bin/readme.txt",
                          "Install/Bin/QN3.EXE", "Install/Bin/HideRun.exe", "Install/Bin/noext",
                          "Install/Bin/broken.dll", "Install/Bin/printers/p010201.dll",
                          "windows/system32/QnpMon.dll", "windows/system32/drivers/FWPort.sys",
                          "windows/system32/spool/drivers/w32x86/3/PS5UI.dll"})
        ASSERT_TRUE(write(i_dir.filePath(QString(f).replace("Install", "install")), "x"));
    PropVersion::setFileVersionSource([](const QString& path) {
        return path.endsWith("broken.dll") ? QString() : QString("1.2.3.4");
    });
    PropVersion& v = PropVersion::getInstance();
    EXPECT_TRUE(v.setBinVersions());
    EXPECT_TRUE(v.setDriverVersions());
    const std::map<QString, QString> expected = {
        {"TOVRA.EXE", "1.2.3.4"}, {"KIV.DLL", "1.2.3.4"}, {"BROKEN.DLL", ""}, {"P010201.DLL", "1.2.3.4"},
        {"QNPMON.DLL", "1.2.3.4"}, {"FWPORT.SYS", "1.2.3.4"}, {"PS5UI.DLL", "1.2.3.4"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(v.getString(key), value) << key.toStdString();
    for (const char* absent : {"README.TXT", "QN3.EXE", "HIDERUN.EXE", "NOEXT", "QNPMONUI.DLL",
                               "ZVKRIPMON.DLL", "ZVUSB20D.SYS", "PSCRIPT5.DLL"})
        EXPECT_FALSE(v.containsKey(absent)) << absent;

    const QString server = i_dir.filePath("server");
    ASSERT_TRUE(QDir().mkpath(server));
    ASSERT_TRUE(write(server + "/macsrv.exe", "x"));
    EXPECT_TRUE(v.setPcMaclanVersions(server));
    EXPECT_EQ(v.getString("MACSRV.EXE"), "1.2.3.4");
}

TEST_F(PropVersionTest, UpgradeBefore200ForcesTheProductName)
{
    ASSERT_TRUE(write(binFile("Version.properties"), "_VERSION=1.04\nProduct=Other\nVersion=1.0\n"));
    PropVersion& v = PropVersion::getInstance();
    EXPECT_EQ(v.getProduct(), "Quillon");
    EXPECT_EQ(v.getString("Version"), "1.0");
    EXPECT_EQ(v.getString("_VERSION"), "2.00");
    const QByteArray text = read(binFile("Version.properties"));
    EXPECT_TRUE(text.contains("_VERSION=2.00"));
    EXPECT_TRUE(text.contains("Product=Quillon"));
    PropVersion::disposeInstance();

    ASSERT_TRUE(write(binFile("Version.properties"), "_VERSION=2.00\nProduct=Other\n"));
    EXPECT_EQ(PropVersion::getInstance().getProduct(), "Other");
}

using PropAppValueTest = SettingsTest;

TEST_F(PropAppValueTest, MissingFileIsCreatedWithEveryDefault)
{
    PropAppValue& a = PropAppValue::getInstance();
    const QString path = envFile("CurrentMode.properties");
    EXPECT_EQ(a.getPath(), path);
    ASSERT_TRUE(QFileInfo::exists(path));
    const std::map<QString, QString> expected = {
        {"Method", "0"}, {"ConditionCl", ""}, {"ConditionAp", ""}, {"ConditionRp", ""}, {"InputDir", ""},
        {"DeleteOnSpoolError", "true"}, {"ForceFileCopy", "true"}, {"AutoPrinterStatusUpdate", "false"},
        {"BackupDir", ""}, {"BackupRipData", "false"}, {"DeleteAfterBackup", "false"}, {"RestoreDir", ""},
        {"RestoreRipData", "false"}, {"RestoreFileFilter", "qnaj3"}, {"DeleteTmpAfterRestore", "true"},
        {"EnableGradationInterpolation", "false"}, {"_VERSION", "2.00"}};
    PropAppValue::disposeInstance();
    const QByteArray text = read(path);
    EXPECT_TRUE(text.startsWith("#Current application value setting"));
    PropAppValue& again = PropAppValue::getInstance();
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(again.containsKey(key)) << key.toStdString();
        EXPECT_EQ(again.getString(key), value) << key.toStdString();
    }
    EXPECT_FALSE(again.containsKey(PropAppValue::FILE_FILTER));
    PropAppValue::disposeInstance();
}

TEST_F(PropAppValueTest, EveryChangeIsWrittenAtOnce)
{
    PropAppValue& a = PropAppValue::getInstance();
    a.set(QString(PropAppValue::METHOD), qint32(3));
    a.set(QString(PropAppValue::FILE_FILTER), QString("ps"));
    a.set(QString(PropAppValue::BACKUP_RIP_DATA), true);
    const QByteArray text = read(envFile("CurrentMode.properties"));
    EXPECT_TRUE(text.contains("Method=3"));
    EXPECT_TRUE(text.contains("FileFilter=ps"));
    EXPECT_TRUE(text.contains("BackupRipData=true"));
    PropAppValue::disposeInstance();
    EXPECT_EQ(PropAppValue::getInstance().getInteger(PropAppValue::METHOD), 3);
    PropAppValue::disposeInstance();
}

using PropDebugTest = SettingsTest;

TEST_F(PropDebugTest, DefaultsStayInMemoryAndNoFileIsWritten)
{
    PropDebug& d = PropDebug::getInstance();
    EXPECT_EQ(d.getInteger(PropDebug::MAX_PRINTER), 4);
    for (const char* k : {PropDebug::ENABLE_JOB_BACKUP, PropDebug::IGNORE_1394_BUS_REPETITION,
                          PropDebug::ENABLE_NULL_PORT, PropDebug::ENABLE_PSVR_PORT}) {
        EXPECT_TRUE(d.containsKey(k)) << k;
        EXPECT_FALSE(d.getBoolean(k)) << k;
    }
    EXPECT_TRUE(d.saveProperty());
    EXPECT_FALSE(QFileInfo::exists(envFile("Debug.properties")));
    PropDebug::disposeInstance();
}

TEST_F(PropDebugTest, AnEngineersFileIsReadAndNeverRewritten)
{
    const QByteArray text = "#Debug setting\nMaxPrinter=8\nEnableNullPort=TRUE\n_VERSION=1.00\n";
    ASSERT_TRUE(write(envFile("Debug.properties"), text));
    PropDebug& d = PropDebug::getInstance();
    EXPECT_EQ(d.getInteger(PropDebug::MAX_PRINTER), 8);
    EXPECT_TRUE(d.getBoolean(PropDebug::ENABLE_NULL_PORT));
    EXPECT_FALSE(d.getBoolean(PropDebug::ENABLE_PSVR_PORT));
    EXPECT_TRUE(d.containsKey(PropDebug::ENABLE_PSVR_PORT));
    EXPECT_EQ(read(envFile("Debug.properties")), text);
    PropDebug::disposeInstance();
}

TEST_F(PropDebugTest, JobBackupIsOfferedWithTheKivCore)
{
    AppStat::getInstance().setCoreDesc("Kiv");
    EXPECT_TRUE(PropDebug::getInstance().isJobBackuppable());
    PropDebug::disposeInstance();
}

TEST_F(PropVersionTest, FileWithoutVersionKeyLoadsWithoutWaitingOnItself)
{
    // The failed-load message names the product, which this very file holds: the load must
    // answer it from its own table and not ask for the singleton that is being built.
    ASSERT_TRUE(write(binFile("Version.properties"), "#Quillon Versions\nProduct=Quillon\n"));
    PropVersion& v = PropVersion::getInstance();
    EXPECT_EQ(v.getProduct(), "Quillon");
}
