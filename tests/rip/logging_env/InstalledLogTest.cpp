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
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

// The loggers of an installed program: configured by the log settings files of the Env folder.
// A program-wide log is set up once, on its first use in the process: each test runs in a new
// process of its own (a death test's child), whatever ran before it.
namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs the body in a new process of this program; it passes when the body finds nothing
// wrong, else it fails with the body's findings.
void inNewProcess(const std::function<QStringList()>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(20);
            const QStringList wrong = body();
            for (const QString& line : wrong)
                std::fprintf(stderr, "%s\n", qPrintable(line));
            std::exit(wrong.isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

TEST(InstalledLogTest, LoggersFollowTheSettingsFilesOfTheInstallation)
{
    inNewProcess([] {
        QStringList wrong;
        const auto check = [&wrong](bool ok, const QString& what) {
            if (!ok)
                wrong << what;
        };
        QTemporaryDir install;
        const QString root = install.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });

        // Before the environment document exists nothing is known: the application log stays off.
        check(!rip::FoundationEnv::isEnvLoaded(), QStringLiteral("the environment counts as loaded before it is"));
        check(rip::FoundationEnv::getLogSettings(QStringLiteral("PropAppLog")).level.isNull(),
              QStringLiteral("the application log has a level before the environment is loaded"));

        auto env = std::make_shared<rip::XmlEnv>();
        check(rip::XmlEnv::getInstance() == env.get(), QStringLiteral("the new environment is not the program's"));
        check(rip::FoundationEnv::isEnvLoaded(), QStringLiteral("the environment does not count as loaded"));
        const QString envDir = rip::XmlEnv::getInstance()->queryEnvDir_();
        QDir().mkpath(envDir);
        QDir().mkpath(env->queryAppLogDir());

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
        check(readText(appFile).endsWith(QLatin1String(" program started\n")), appFile + QStringLiteral(" lacks the line"));
        check(QFile::exists(envDir + QStringLiteral("AppLog.properties")), QStringLiteral("no AppLog.properties"));

        const QString jobDir = root + QStringLiteral("/job");
        QDir().mkpath(jobDir);
        const QString ripLog = jobDir + QStringLiteral("/Rip.log");
        auto rip = rip::JobLogger(ripLog).getLogger();
        rip->info(QStringLiteral("dropped"));
        rip->warning(QStringLiteral("kept"));
        rip::LoggerUtil::disposeLogger(rip);
        check(!readText(ripLog).contains(QLatin1String("dropped")), QStringLiteral("the job log kept an INFO line"));
        check(readText(ripLog).endsWith(QLatin1String(" kept\n")), QStringLiteral("the job log lost its WARNING line"));
        return wrong;
    });
}

TEST(InstalledLogTest, DamagedApplicationLogSettingsReadFirstDoNotHangTheProgram)
{
    // The settings of the application log are read before that log exists, and the file is
    // damaged: reporting the damage sets the application log up, which asks for the very
    // settings being read. The report must go on with the log's defaults.
    inNewProcess([] {
        QTemporaryDir install;
        const QString root = install.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        auto env = std::make_shared<rip::XmlEnv>();
        const QString envDir = env->queryEnvDir_();
        QDir().mkpath(envDir);
        QDir().mkpath(env->queryAppLogDir());
        QFile damaged(envDir + QStringLiteral("AppLog.properties"));
        if (!damaged.open(QIODevice::WriteOnly))
            return QStringList{QStringLiteral("cannot write ") + damaged.fileName()};
        damaged.write("#Application log setting\n_VERSION=2.00\nLevel=\\uZZZZ\n");
        damaged.close();

        const rip::LogSettings settings = rip::PropAppLog::getInstance().getLogSettings();
        if (settings.fileName != QStringLiteral("APPLICATION.log"))
            return QStringList{QStringLiteral("the log's file is ") + settings.fileName};
        return QStringList{};
    });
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
