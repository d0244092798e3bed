/*
 * Checks how a logger is configured from log settings and what becomes of its file when it is
 * configured again or disposed. The first four tests hand settings built here straight to
 * _initLogger and read the written files back. The job and program-wide tests go through the
 * logger classes instead, whose settings are registered once, before the first test runs. Captured
 * lines of the application log are shared by the whole suite, so they are cleared before each
 * test.
 */
#include "cmn/logging/FileHandler.h"
#include "cmn/logging/Logger.h"
#include "rip/logging/AbLogger.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/CutLogger.h"
#include "rip/logging/JobLogger.h"
#include "rip/logging/LogCapture.h"
#include "rip/logging/LoggerUtil.h"
#include "rip/logging/PrintLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Reaches the configuration step of the loggers.
struct ConfigurableLogger : rip::AbLogger
{
    using rip::AbLogger::_initLogger;
};

// A null level gives a null QString, whereas "" gives an empty one that is not null, and the tests
// expect different results: null ends the configuration with a report and leaves the level alone,
// while "" filters out all four records. Console output stays off in both cases.
rip::LogSettings settings(const char* level, bool file = true, qint32 size = 0, qint32 count = 1)
{
    rip::LogSettings s;
    s.consoleOutput = false;
    s.fileOutput = file;
    s.fileSize = size;
    s.fileCount = count;
    s.level = level ? QString::fromLatin1(level) : QString();
    return s;
}

// A file that cannot be opened reads as empty text, so a check that something is absent also
// passes when the file is missing. Loggers still hold their files during these reads, so a record
// has to reach the file without waiting for a close.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Whether this process holds a file descriptor on the path.
bool isOpenByProcess(const QString& path)
{
    // The comparison is textual and /proc reports resolved paths, while absoluteFilePath keeps
    // symbolic links as they are. A match therefore needs a temporary folder that is reached
    // without links.
    const QString target = QFileInfo(path).absoluteFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // The System filter also lists descriptors whose link leads to no existing file, such as pipes
    // and sockets; their targets simply never equal the path.
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    }
    return false;
}

class LoggerSetupTest : public ::testing::Test
{
protected:
    // One folder for the whole suite, created on first use. Program-wide loggers outlive a single
    // test, so their files cannot live in i_dir, which goes away with each test's fixture object.
    static QTemporaryDir& logDir()
    {
        static QTemporaryDir c_dir;
        return c_dir;
    }

    static void SetUpTestSuite()
    {
        rip::LogSettings process = testlog::testDefaults(QStringLiteral("PropProcessLog"));
        testlog::fileSettings().insert(QStringLiteral("PropProcessLog"), process);
        rip::LogSettings job = testlog::testDefaults(QStringLiteral("PropJobLog"));
        testlog::fileSettings().insert(QStringLiteral("PropJobLog"), job);
        testlog::fileSettings().insert(QStringLiteral("PropPrintLog"),
                                       testlog::testDefaults(QStringLiteral("PropPrintLog")));
        testlog::fileSettings().insert(QStringLiteral("PropCutLog"),
                                       testlog::testDefaults(QStringLiteral("PropCutLog")));
        testlog::installFoundation(logDir().path());
    }

    void SetUp() override { testlog::appLog()->clear(); }

    QTemporaryDir i_dir;
};

} // namespace

TEST_F(LoggerSetupTest, LevelSettingFiltersRecords)
{
    struct Case { const char* level; bool severe, warning, info, fine; };
    // Each row gives the level and which records must reach the file: WARNING lets severe and
    // warning through and drops info and fine. Level names are case-sensitive, so "warning" logs
    // nothing, just like OFF.
    const Case cases[] = {
        {"WARNING", true, true, false, false},
        {"warning", false, false, false, false},
        {"ALL", true, true, true, true},
        {"INFO", true, true, true, false},
        {"SEVERE", true, false, false, false},
        {"OFF", false, false, false, false},
        {"", false, false, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The path doubles as the logger's name, so the counter gives each case a logger and a
        // file of its own, level0.log to level6.log, and no case sees another's records.
        const QString path = i_dir.filePath(QStringLiteral("level%1.log").arg(n++));
        auto logger = cmn::Logger::getLogger(path);
        ConfigurableLogger::_initLogger(logger, settings(c.level), path);
        logger->severe(QStringLiteral("s"));
        logger->warning(QStringLiteral("w"));
        logger->info(QStringLiteral("i"));
        logger->fine(QStringLiteral("f"));
        const QString text = readText(path);
        EXPECT_EQ(text.contains(QLatin1String("[SEVERE]")), c.severe);
        EXPECT_EQ(text.contains(QLatin1String("[WARNING]")), c.warning);
        EXPECT_EQ(text.contains(QLatin1String("[INFO]")), c.info);
        EXPECT_EQ(text.contains(QLatin1String("[FINE]")), c.fine);
        rip::LoggerUtil::disposeLogger(logger);
    }
}

TEST_F(LoggerSetupTest, NoOutputWritesNowhereYetAcceptsRecords)
{
    const QString path = i_dir.filePath(QStringLiteral("quiet.log"));
    auto logger = cmn::Logger::getLogger(path);
    ConfigurableLogger::_initLogger(logger, settings("ALL", false), path);
    logger->info(QStringLiteral("nobody reads this"));
    EXPECT_TRUE(logger->getHandlers().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // The level is applied even without handlers: isLoggable answers from the level alone, not
    // from whether a record ends up anywhere.
    EXPECT_TRUE(logger->isLoggable(cmn::Level::FINEST));
}

TEST_F(LoggerSetupTest, FailuresAreReportedAndEndTheConfiguration)
{
    // A missing level: the file handler stays, the level is not set, the failure is logged.
    const QString path = i_dir.filePath(QStringLiteral("nolevel.log"));
    auto logger = cmn::Logger::getLogger(path);
    // OFF serves as a marker: finding it again after the failed configuration shows that the level
    // was never touched.
    logger->setLevel(cmn::Level::OFF);
    ConfigurableLogger::_initLogger(logger, settings(nullptr), path);
    EXPECT_EQ(logger->getHandlers().size(), 1);
    EXPECT_EQ(logger->getLevel(), cmn::Level::OFF);
    // Must stop the test when nothing was captured, because at(0) below needs at least one line.
    ASSERT_FALSE(testlog::appLog()->lines().isEmpty());
    EXPECT_TRUE(testlog::appLog()->lines().at(0).startsWith(QLatin1String("[WARNING] EXCEPTION WAS HANDLED\n")));
    rip::LoggerUtil::disposeLogger(logger);

    // A file that cannot be opened.
    testlog::appLog()->clear();
    // The parent folders do not exist, so opening fails; no handler may remain and exactly one
    // report is expected.
    const QString bad = i_dir.filePath(QStringLiteral("no/such/folder/x.log"));
    auto other = cmn::Logger::getLogger(bad);
    ConfigurableLogger::_initLogger(other, settings("ALL"), bad);
    EXPECT_TRUE(other->getHandlers().isEmpty());
    EXPECT_EQ(testlog::appLog()->lines().size(), 1);
}

TEST_F(LoggerSetupTest, ReconfiguringReleasesTheReplacedFile)
{
    const QString first = i_dir.filePath(QStringLiteral("first.log"));
    const QString second = i_dir.filePath(QStringLiteral("second.log"));
    // A fixed name rather than the path, so that both configurations act on the same logger while
    // the file changes.
    auto logger = cmn::Logger::getLogger(QStringLiteral("test.reconfigure"));
    ConfigurableLogger::_initLogger(logger, settings("ALL"), first);
    logger->info(QStringLiteral("one"));
    // Proves that the descriptor search finds the file while it is open; otherwise the later check
    // that it was released could pass for nothing.
    ASSERT_TRUE(isOpenByProcess(first));

    ConfigurableLogger::_initLogger(logger, settings("ALL"), second);
    logger->info(QStringLiteral("two"));

    EXPECT_FALSE(isOpenByProcess(first));
    EXPECT_EQ(logger->getHandlers().size(), 1);
    EXPECT_TRUE(readText(first).contains(QLatin1String("one")));
    EXPECT_FALSE(readText(first).contains(QLatin1String("two")));
    EXPECT_TRUE(readText(second).contains(QLatin1String("two")));
    rip::LoggerUtil::disposeLogger(logger);
}

TEST_F(LoggerSetupTest, JobLoggersWriteIntoTheFolderAndDisposeReleasesThem)
{
    const QString jobDir = i_dir.filePath(QStringLiteral("20240131_235959_999"));
    ASSERT_TRUE(QDir().mkpath(jobDir));
    const QString ripLog = jobDir + QLatin1Char('/') + rip::JobLogger::getRipLogFileName();
    const QString printLog = jobDir + QLatin1Char('/') + rip::PrintLogger::getLogFileName();
    const QString cutLog = jobDir + QLatin1Char('/') + rip::CutLogger::getLogFileName();
    EXPECT_EQ(rip::JobLogger::getPreRipLogFileName(), QStringLiteral("PreRip.log"));
    EXPECT_EQ(rip::JobLogger::getVxlLogFileName(), QStringLiteral("Vxl.log"));

    // This variable does not get in the way of rip:: below, since a name before :: is looked up
    // only among namespaces, types and templates.
    auto rip = rip::JobLogger(ripLog).getLogger();
    auto print = rip::PrintLogger(printLog).getLogger();
    auto cut = rip::CutLogger(cutLog).getLogger();
    rip->info(QStringLiteral("rip started"));
    rip->fine(QStringLiteral("below INFO"));
    print->info(QStringLiteral("printing"));
    cut->warning(QStringLiteral("cutting"));

    // Same path, same logger: a second object reconfigures it without a second file handler.
    EXPECT_EQ(rip::JobLogger(ripLog).getLogger().get(), rip.get());
    EXPECT_EQ(rip->getHandlers().size(), 1);

    EXPECT_TRUE(readText(ripLog).contains(QLatin1String("] ")));
    EXPECT_TRUE(readText(ripLog).endsWith(QLatin1String(" rip started\n")));
    EXPECT_FALSE(readText(ripLog).contains(QLatin1String("below INFO")));
    EXPECT_TRUE(readText(printLog).startsWith(QLatin1String("[INFO] ")));
    EXPECT_TRUE(readText(cutLog).startsWith(QLatin1String("[WARNING] ")));
    EXPECT_TRUE(isOpenByProcess(ripLog));

    for (const auto& l : {rip, print, cut})
        rip::LoggerUtil::disposeLogger(l);
    // Disposing a null logger has to be harmless.
    rip::LoggerUtil::disposeLogger(nullptr);
    EXPECT_FALSE(isOpenByProcess(ripLog));
    EXPECT_FALSE(isOpenByProcess(printLog));
    EXPECT_FALSE(isOpenByProcess(cutLog));
    // The logger object outlives its disposal because it is still held here; records sent to it
    // now must not reopen or extend the file.
    rip->info(QStringLiteral("after dispose"));
    EXPECT_FALSE(readText(ripLog).contains(QLatin1String("after dispose")));
    EXPECT_TRUE(QDir(jobDir).removeRecursively());
}

TEST_F(LoggerSetupTest, ProgramWideLoggerIsMadeOnceInTheLogFolder)
{
    auto a = rip::ProcessLogger::getLogger();
    EXPECT_EQ(a.get(), rip::ProcessLogger::getLogger().get());
    EXPECT_EQ(a->getName(), QStringLiteral("rip::ProcessLogger"));
    // The program-wide logger is registered under its own name, so a lookup by that name yields
    // the same object.
    EXPECT_EQ(a.get(), cmn::Logger::getLogger(QStringLiteral("rip::ProcessLogger")).get());
    EXPECT_NE(a.get(), rip::GcLogger::getLogger().get());
    a->finest(QStringLiteral("process count"));
    // Program-wide logs go to a numbered file, unlike the job logs above, whose path is used as
    // given; the plain Process.log must not appear.
    const QString file = QDir(logDir().path()).filePath(QStringLiteral("Process.log.0"));
    EXPECT_TRUE(readText(file).endsWith(QLatin1String(" process count\n")));
    EXPECT_FALSE(QFile::exists(QDir(logDir().path()).filePath(QStringLiteral("Process.log"))));
}
