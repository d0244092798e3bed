#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AbPropLog.h"
#include "rip/properties/PropAppLog.h"
#include "rip/properties/PropCutLog.h"
#include "rip/properties/PropFileIoLog.h"
#include "rip/properties/PropGcLog.h"
#include "rip/properties/PropJobLog.h"
#include "rip/properties/PropPrintLog.h"
#include "rip/properties/PropPrinterDriverLog.h"
#include "rip/properties/PropPrnCmdLog.h"
#include "rip/properties/PropPrnStatLog.h"
#include "rip/properties/PropProcessLog.h"
#include "rip/properties/PropProfileDbLog.h"
#include "rip/properties/PropServiceLog.h"
#include "rip/properties/XmlEnv.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace rip;

namespace {

class LogSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_install.isValid());
        QDir(i_install.path()).mkpath("Localize");
        FoundationEnv::setLocalizeDir(i_install.filePath("Localize"));
        FoundationEnv::setEnvLoaded(false); // nothing in these tests writes a log
        XmlEnv::setInstallDirSource([path = i_install.path()] { return path; });
        i_env = std::make_unique<XmlEnv>();
        ASSERT_EQ(XmlEnv::getInstance(), i_env.get());
        QDir().mkpath(i_env->queryEnvDir());
        i_presenter = std::make_shared<ScriptedMsgPresenter>();
        i_old = MsgIssue::setPresenter(i_presenter);
    }
    void TearDown() override
    {
        PropAppLog::disposeInstance();
        PropPrnStatLog::disposeInstance();
        PropFileIoLog::disposeInstance();
        PropPrnCmdLog::disposeInstance();
        PropJobLog::disposeInstance();
        PropCutLog::disposeInstance();
        PropGcLog::disposeInstance();
        PropPrinterDriverLog::disposeInstance();
        PropProcessLog::disposeInstance();
        PropProfileDbLog::disposeInstance();
        PropServiceLog::disposeInstance();
        PropPrintLog::disposeInstance();
        MsgIssue::setPresenter(i_old);
        i_env.reset();
        XmlEnv::setInstallDirSource({});
        FoundationEnv::resetOverrides();
    }
    QString envFile(const char* name) const { return i_env->queryEnvDir_() + QString::fromLatin1(name); }

    QTemporaryDir i_install;
    std::unique_ptr<XmlEnv> i_env;
    std::shared_ptr<ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<IfMsgPresenter> i_old;
};

TEST_F(LogSettingsTest, NewFilesGetTheirDefaults)
{
    struct Case {
        std::function<LogSettings()> settings;
        const char* file;
        const char* header;
        const char* fileName; // null: no "FileName"
        const char* level;
        qint32 size;
        qint32 count;
    };
    const Case cases[] = {
        {[] { return PropAppLog::getInstance().getLogSettings(); }, "AppLog.properties", "Application log setting", "APPLICATION.log", "INFO", 10485760, 2},
        {[] { return PropFileIoLog::getInstance().getLogSettings(); }, "FileIoLog.properties", "File access log setting", "FileIo.log", "ALL", 5242880, 2},
        {[] { return PropGcLog::getInstance().getLogSettings(); }, "GcLog.properties", "GC log setting", "GC.log", "ALL", 5242880, 2},
        {[] { return PropPrinterDriverLog::getInstance().getLogSettings(); }, "PrinterDriverLog.properties", "Printer driver log setting", "PrinterDriver.log", "ALL", 5242880, 2},
        {[] { return PropPrnCmdLog::getInstance().getLogSettings(); }, "PrnCmdLog.properties", "Printer command execution log setting", "PrinterCommand.log", "ALL", 1048576, 2},
        {[] { return PropPrnStatLog::getInstance().getLogSettings(); }, "PrnStatLog.properties", "Printer status log setting", "PrinterStatus.log", "INFO", 5242880, 2},
        {[] { return PropProcessLog::getInstance().getLogSettings(); }, "ProcessLog.properties", "Process control log setting", "Process.log", "ALL", 5242880, 2},
        {[] { return PropProfileDbLog::getInstance().getLogSettings(); }, "ProfileDbLog.properties", "Profile DB access log setting", "ProfileDB.log", "ALL", 5242880, 2},
        {[] { return PropServiceLog::getInstance().getLogSettings(); }, "ServiceLog.properties", "Service control log setting", "Service.log", "ALL", 5242880, 2},
        {[] { return PropJobLog::getInstance().getLogSettings(); }, "JobLog.properties", "Job log setting", nullptr, "INFO", 10485760, 1},
        {[] { return PropPrintLog::getInstance().getLogSettings(); }, "PrintLog.properties", "Print log setting", nullptr, "INFO", 10485760, 1},
        {[] { return PropCutLog::getInstance().getLogSettings(); }, "CutLog.properties", "Cut log setting", nullptr, "INFO", 10485760, 1},
    };
    for (const Case& c : cases) {
        const LogSettings s = c.settings();
        EXPECT_EQ(s.consoleOutput, false) << c.file;
        EXPECT_EQ(s.fileOutput, true) << c.file;
        EXPECT_EQ(s.fileSize, c.size) << c.file;
        EXPECT_EQ(s.fileCount, c.count) << c.file;
        EXPECT_EQ(s.level, c.level) << c.file;
        if (c.fileName)
            EXPECT_EQ(s.fileName, c.fileName) << c.file;
        else
            EXPECT_TRUE(s.fileName.isNull()) << c.file;
        const QByteArray bytes = testsupport::readFile(envFile(c.file));
        EXPECT_TRUE(bytes.contains("_VERSION=2.00")) << c.file;
        EXPECT_TRUE(bytes.startsWith(QByteArray("#") + c.header + cmn::SortedProperties::LINE_SEPARATOR)) << c.file;
    }
    EXPECT_TRUE(i_presenter->entries().isEmpty());
}

TEST_F(LogSettingsTest, OldApplicationLogIsUpgraded)
{
    ASSERT_TRUE(testsupport::writeFile(envFile("AppLog.properties"),
                                       "ConsoleOutput=true\nFileCount=5\nLevel=ALL\n_VERSION=1.00\n"));
    const PropAppLog& p = PropAppLog::getInstance();
    EXPECT_EQ(p.getLevel(), "INFO");
    EXPECT_EQ(p.getFileCount(), 2);
    EXPECT_TRUE(p.isConsoleOutput()); // kept
    EXPECT_EQ(p.getFileSize(), 10485760); // filled in
    const QByteArray stored = testsupport::readFile(envFile("AppLog.properties"));
    EXPECT_TRUE(stored.contains("_VERSION=2.00"));
    EXPECT_TRUE(stored.contains("Level=INFO"));
    EXPECT_TRUE(stored.contains("FileCount=2"));
}

TEST_F(LogSettingsTest, PrinterStatusLogOf102KeepsItsLevel)
{
    ASSERT_TRUE(testsupport::writeFile(envFile("PrnStatLog.properties"),
                                       "FileCount=9\nFileSize=100\nLevel=FINE\n_VERSION=1.02\n"));
    const PropPrnStatLog& p = PropPrnStatLog::getInstance();
    EXPECT_EQ(p.getLevel(), "FINE");
    EXPECT_EQ(p.getFileSize(), 5242880);
    EXPECT_EQ(p.getFileCount(), 2);

    // The other logs have no 1.03 step.
    ASSERT_TRUE(testsupport::writeFile(envFile("FileIoLog.properties"), "FileCount=9\nLevel=FINE\n_VERSION=1.02\n"));
    EXPECT_EQ(PropFileIoLog::getInstance().getFileCount(), 9);
}

TEST_F(LogSettingsTest, LogfilePathAndLookupByClassName)
{
    EXPECT_EQ(PropAppLog::getInstance().getLogfilePath(), i_env->queryAppLogDir_() + "APPLICATION.log");
    EXPECT_TRUE(PropJobLog::getInstance().getLogfilePath().isNull());
    const auto s = AbPropLog::querySettings("PropPrnCmdLog");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->fileName, "PrinterCommand.log");
    EXPECT_FALSE(AbPropLog::querySettings("PropNoSuchLog").has_value());
    EXPECT_EQ(AbPropLog::settingsClassNames().size(), 12);
}

TEST_F(LogSettingsTest, WithoutEnvironmentTheDefaultsAreUsedInMemory)
{
    i_env.reset();
    ASSERT_EQ(XmlEnv::getInstance(), nullptr);
    const LogSettings s = PropAppLog::getInstance().getLogSettings();
    EXPECT_EQ(s.level, "INFO");
    EXPECT_EQ(s.fileName, "APPLICATION.log");
    EXPECT_TRUE(PropAppLog::getInstance().getPath().isEmpty());
}

} // namespace
