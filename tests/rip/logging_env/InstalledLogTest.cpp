#include "cmn/logging/Logger.h"
#include "cmn/util/SortedProperties.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/logging/JobLogger.h"
#include "rip/logging/LoggerUtil.h"
#include "rip/properties/PropAppLog.h"
#include "rip/properties/XmlEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include <unistd.h>

// The loggers of an installed program: configured by the log settings files of the Env folder.
namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(InstalledLogTest, LoggersFollowTheSettingsFilesOfTheInstallation)
{
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QString root = install.path();
    rip::XmlEnv::setInstallDirSource([root] { return root; });

    // Before the environment document exists nothing is known: the application log stays off.
    EXPECT_FALSE(rip::FoundationEnv::isEnvLoaded());
    EXPECT_TRUE(rip::FoundationEnv::getLogSettings(QStringLiteral("PropAppLog")).level.isNull());

    auto env = std::make_shared<rip::XmlEnv>();
    ASSERT_EQ(rip::XmlEnv::getInstance(), env.get());
    EXPECT_TRUE(rip::FoundationEnv::isEnvLoaded());
    const QString envDir = rip::XmlEnv::getInstance()->queryEnvDir_();
    ASSERT_TRUE(QDir().mkpath(envDir));
    ASSERT_TRUE(QDir().mkpath(env->queryAppLogDir()));

    // A job log setting of level WARNING, written before the settings are first read.
    cmn::SortedProperties jobLog;
    jobLog.putAll({{QStringLiteral("_VERSION"), QStringLiteral("2.00")},
                   {QStringLiteral("ConsoleOutput"), QStringLiteral("false")},
                   {QStringLiteral("FileOutput"), QStringLiteral("true")},
                   {QStringLiteral("FileSize"), QStringLiteral("10485760")},
                   {QStringLiteral("FileCount"), QStringLiteral("1")},
                   {QStringLiteral("Level"), QStringLiteral("WARNING")}});
    jobLog.storeFile(envDir + QStringLiteral("JobLog.properties"), QStringLiteral("Job log setting"));

    auto app = rip::AppLogger::getLogger();
    app->info(QStringLiteral("program started"));
    const QString appFile = rip::XmlEnv::getInstance()->queryAppLogDir_() + QStringLiteral("APPLICATION.log.0");
    EXPECT_TRUE(readText(appFile).endsWith(QLatin1String(" program started\n"))) << appFile.toStdString();
    EXPECT_TRUE(QFile::exists(envDir + QStringLiteral("AppLog.properties")));

    const QString jobDir = root + QStringLiteral("/job");
    ASSERT_TRUE(QDir().mkpath(jobDir));
    const QString ripLog = jobDir + QStringLiteral("/Rip.log");
    auto rip = rip::JobLogger(ripLog).getLogger();
    rip->info(QStringLiteral("dropped"));
    rip->warning(QStringLiteral("kept"));
    rip::LoggerUtil::disposeLogger(rip);
    EXPECT_FALSE(readText(ripLog).contains(QLatin1String("dropped")));
    EXPECT_TRUE(readText(ripLog).endsWith(QLatin1String(" kept\n")));

    env.reset();
    rip::XmlEnv::disposeInstance();
    rip::XmlEnv::setInstallDirSource(nullptr);
}

TEST(InstalledLogTest, DamagedApplicationLogSettingsReadFirstDoNotHangTheProgram)
{
    // The settings of the application log are read before that log exists, and the file is
    // damaged: reporting the damage sets the application log up, which asks for the very
    // settings being read. The report must go on with the log's defaults.
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QString root = install.path();
    rip::XmlEnv::setInstallDirSource([root] { return root; });
    auto env = std::make_shared<rip::XmlEnv>();
    const QString envDir = env->queryEnvDir_();
    ASSERT_TRUE(QDir().mkpath(envDir));
    ASSERT_TRUE(QDir().mkpath(env->queryAppLogDir()));
    QFile damaged(envDir + QStringLiteral("AppLog.properties"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("#Application log setting\n_VERSION=2.00\nLevel=\\uZZZZ\n");
    damaged.close();

    const rip::LogSettings settings = rip::PropAppLog::getInstance().getLogSettings();
    EXPECT_EQ(settings.fileName, QStringLiteral("APPLICATION.log"));

    rip::PropAppLog::disposeInstance();
    env.reset();
    rip::XmlEnv::disposeInstance();
    rip::XmlEnv::setInstallDirSource(nullptr);
}

// The same damaged file, but now the application log is first used afterwards: it was set up
// while its settings were being read, and must write with its defaults, not stay off.
TEST(InstalledLogTest, ApplicationLogSetUpWhileItsSettingsAreReadTakesTheDefaults)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(20);
            QTemporaryDir install;
            const QString root = install.path();
            rip::XmlEnv::setInstallDirSource([root] { return root; });
            auto env = std::make_shared<rip::XmlEnv>();
            const QString envDir = env->queryEnvDir_();
            QDir().mkpath(envDir);
            QDir().mkpath(env->queryAppLogDir());
            QFile damaged(envDir + QStringLiteral("AppLog.properties"));
            if (!damaged.open(QIODevice::WriteOnly))
                std::exit(2);
            damaged.write("#Application log setting\n_VERSION=2.00\nLevel=\\uZZZZ\n");
            damaged.close();

            (void)rip::PropAppLog::getInstance();
            rip::AppLogger::getLogger()->info(QStringLiteral("after the damage"));
            const QString log = readText(env->queryAppLogDir_() + QStringLiteral("APPLICATION.log.0"));
            // The question asked while reading the file is in the log, and so is the later line.
            std::exit(log.contains(QLatin1String("EJ1_FLE000_READ")) && log.endsWith(QLatin1String(" after the damage\n"))
                          ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
