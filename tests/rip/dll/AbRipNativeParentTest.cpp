#include "cmn/dll/NativeErrorLiteral.h"
#include "cmn/logging/Handler.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/IfProgressObserver.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QList>
#include <QTemporaryDir>

#include <atomic>
#include <climits>
#include <future>

using rip::AbRipNativeParent;

namespace {

class RecordingHandler final : public cmn::Handler
{
public:
    void publish(const cmn::LogRecord& r) override { lines << r.getMessage(); levels << r.getLevel().getName(); }
    void flush() override {}
    void close() override {}
    QStringList lines;
    QStringList levels;
};

class RecordingObserver final : public rip::IfProgressObserver
{
public:
    void notifyCancelDetected() override { calls << QStringLiteral("cancel"); }
    void notifyCutDataPercentChanged(int v) override { calls << QStringLiteral("cut %1").arg(v); }
    void notifyPageChanged(int v) override { calls << QStringLiteral("page %1").arg(v); }
    void notifyPercentChanged(int v) override { calls << QStringLiteral("percent %1").arg(v); }
    void notifyPhaseChanged(int v) override { calls << QStringLiteral("phase %1").arg(v); }
    void notifyReadPercentChanged(int v) override { calls << QStringLiteral("read %1").arg(v); }
    QStringList calls;
};

// A binding of no library: the tests play the library's part.
class TestBinding final : public AbRipNativeParent
{
public:
    explicit TestBinding(bool withLogger)
    {
        static std::atomic<int> n{0};
        if (withLogger) {
            logger = cmn::Logger::getLogger(QStringLiteral("test.native.%1").arg(n++));
            logger->setLevel(cmn::Level::ALL);
            handler = std::make_shared<RecordingHandler>();
            logger->addHandler(handler);
            i_oLogger = logger;
        }
    }

    // A synchronised native operation that reports an error while it runs.
    void syncOperationReportingError(int id)
    {
        SyncCall sync(*this);
        notifyError(id, 0, QStringLiteral("x"), QStringLiteral("lib.c"), 1);
    }

    void setTargetObject(const cmn::IfNativeTarget* t) { setTarget(t); }

    std::shared_ptr<cmn::Logger> logger;
    std::shared_ptr<RecordingHandler> handler;
};

struct Shown
{
    AbRipNativeParent::ShowKind kind;
    QString text;
};

class NativeFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        testsupport::writeFile(i_dir.filePath(QStringLiteral("Message.properties")),
                               "EN0_ZVK_005=Library failure.\nEN0_DRV_101=Disconnected.\n"
                               "AJ0_PRN000_DISCONNECT=Check the cable.\n");
        rip::FoundationEnv::setLocalizeDir(i_dir.path() + QLatin1Char('/'));
        rip::MsgLocalizer::disposeInstance();
        AbRipNativeParent::setMainWindowSink([this](AbRipNativeParent::ShowKind k, const QString& t) {
            shown.append({k, t});
            return true;
        });
    }

    void TearDown() override
    {
        AbRipNativeParent::setMainWindowSink({});
        AbRipNativeParent::setWorkSpaceChecker({});
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
    }

    QTemporaryDir i_dir;
    QList<Shown> shown;
};

} // namespace

TEST_F(NativeFrameTest, ChecksDiskOnFirstAndEveryHundredthQuery)
{
    std::atomic<int> checks{0};
    AbRipNativeParent::setWorkSpaceChecker([&] {
        ++checks;
        return false; // never enough space
    });
    TestBinding b(false);
    b.startProgress();
    QList<int> stopped;
    for (int i = 1; i <= 250; ++i) {
        if (b.queryCancel())
            stopped << i;
    }
    EXPECT_EQ(checks.load(), 3);
    EXPECT_EQ(stopped, (QList<int>{1, 101, 201}));

    b.startProgress(); // the count starts again
    EXPECT_TRUE(b.notifyProgress(0, 0, 0));
    EXPECT_EQ(checks.load(), 4);
}

TEST_F(NativeFrameTest, PassesProgressOnOnlyWhenItChangesAndPagesNeverGoBack)
{
    TestBinding b(false);
    RecordingObserver o;
    b.setProgressObserver(&o);
    b.startProgress();
    b.notifyPageChanged(5);
    b.notifyPageChanged(3);
    b.notifyPageChanged(5);
    b.notifyPercent(40);
    b.notifyPercent(40);
    b.notifyPhaseChanged(2);
    b.notifyPhaseChanged(2);
    EXPECT_FALSE(b.notifyProgress(3, 50, 6));
    EXPECT_EQ(o.calls, (QStringList{"page 5", "percent 40", "phase 2", "phase 3", "page 6", "percent 50"}));

    // A new run forgets page and percent, not the phase.
    o.calls.clear();
    b.startProgress();
    b.notifyProgress(3, 50, 1);
    EXPECT_EQ(o.calls, (QStringList{"page 1", "percent 50"}));
}

TEST_F(NativeFrameTest, CancelStopsEveryLaterQueryButProgressStillPasses)
{
    TestBinding b(false);
    RecordingObserver o;
    b.setProgressObserver(&o);
    b.startProgress();
    EXPECT_FALSE(b.queryCancel());
    b.indicateCancel();
    EXPECT_TRUE(b.notifyProgress(1, 10, 2));
    EXPECT_TRUE(b.queryCancel());
    EXPECT_EQ(o.calls, (QStringList{"phase 1", "page 2", "percent 10", "cancel", "cancel"}));

    b.startProgress();
    EXPECT_FALSE(b.queryCancel());
    b.stopProgress();
    EXPECT_TRUE(b.isComplete());
}

TEST_F(NativeFrameTest, WritesLogLinesWithThePositionColumn)
{
    const QString col = QStringLiteral("{ripctrl:120          } "); // 22 characters, then "} "
    const struct {
        int level;
        const char* file;
        int line;
        QString expected;
    } cases[] = {
        {1, "c:\\src\\engine\\ripctrl.ext", 120, col + QStringLiteral("text")},
        {2, "/src/ripctrl.ext", 120, col + QStringLiteral("  text")},
        {3, "ripctrl", 120, col + QStringLiteral("    text")},
        {1, "a.very.long.source.name.cpp", 123456, QStringLiteral("{a.very.long.source.name:123456} text")},
        // Levels a library should never send: no indent below 1, a bounded one far above.
        {0, "ripctrl", 120, col + QStringLiteral("text")},
        {INT_MIN, "ripctrl", 120, col + QStringLiteral("text")},
        {INT_MAX, "ripctrl", 120,
         col + QString(2 * AbRipNativeParent::MAX_LOG_INDENT_LEVEL, QLatin1Char(' ')) + QStringLiteral("text")},
    };
    TestBinding b(true);
    for (const auto& c : cases) {
        b.handler->lines.clear();
        b.notifyLog(c.level, QStringLiteral("text"), QString::fromLatin1(c.file), c.line);
        ASSERT_EQ(b.handler->lines.size(), 1);
        EXPECT_EQ(b.handler->lines.first(), c.expected) << c.file;
        EXPECT_EQ(b.handler->levels.first(), QStringLiteral("INFO"));
    }
    EXPECT_EQ(col.size(), AbRipNativeParent::LEN_LOG_FILEPOS + 2);

    TestBinding quiet(false);
    quiet.notifyLog(1, QStringLiteral("text"), QStringLiteral("f.c"), 1); // no logger: nothing, no failure
}

TEST_F(NativeFrameTest, ReportsErrorsToLogAndOperatorWithAdvice)
{
    TestBinding b(true);
    b.notifyError(cmn::NativeErrorLiteral::ZVK_ERR | 5, 0, QString(), QStringLiteral("/x/fileio.cpp"), 7);
    ASSERT_EQ(b.handler->lines.size(), 1);
    EXPECT_EQ(b.handler->lines.first(),
              QStringLiteral("{fileio:7             } Library failure.  ( 0x08000005 )"));
    EXPECT_EQ(b.handler->levels.first(), QStringLiteral("WARNING"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().kind, AbRipNativeParent::ShowKind::Warning);
    EXPECT_EQ(shown.first().text, QStringLiteral("Library failure.  ( 0x08000005 )"));

    shown.clear();
    TestBinding noLogger(false); // the line goes to the console, the warning is still shown
    noLogger.notifyError(cmn::NativeErrorLiteral::DRV_ERR | 0x101, 0, QString(), QStringLiteral("drv.c"), 3);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).text, QStringLiteral("Disconnected.  ( 0x02000101 )"));
    EXPECT_EQ(shown.at(1).kind, AbRipNativeParent::ShowKind::Advice);
    EXPECT_EQ(shown.at(1).text, QStringLiteral("Check the cable."));

    shown.clear();
    AbRipNativeParent::setMainWindowSink({}); // no component, no main window: nothing shown
    b.notifyError(cmn::NativeErrorLiteral::ZVK_ERR | 5, 0, QString(), QStringLiteral("f.c"), 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(b.handler->lines.size(), 2);
}

TEST_F(NativeFrameTest, ShowsErrorsOfSynchronisedOperationsAfterReleasingTheBinding)
{
    TestBinding b(true);
    bool monitorFree = false;
    AbRipNativeParent::setMainWindowSink([&](AbRipNativeParent::ShowKind, const QString&) {
        // Another thread (the GUI, a cancel) can take the binding while the message shows.
        auto other = std::async(std::launch::async, [&] {
            if (!b.monitor().tryLock(2000))
                return false;
            b.monitor().unlock();
            return true;
        });
        monitorFree = other.get();
        return true;
    });
    b.syncOperationReportingError(cmn::NativeErrorLiteral::ZVK_ERR | 5);
    EXPECT_TRUE(monitorFree);
    EXPECT_EQ(b.handler->lines.size(), 1);
}

TEST_F(NativeFrameTest, TakesUnknownStatusesAsFailure)
{
    TestBinding b(true);
    const struct { int in; int out; } cases[] = {{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {1, -1}, {7, -1}, {-4, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(b.normalizeStatus(c.in), c.out) << c.in;
    ASSERT_EQ(b.handler->lines.size(), 3);
    EXPECT_EQ(b.handler->lines.at(1), QStringLiteral("Unknown native status [7] taken as failure."));
}

TEST(NativeBindingsTest, SetsUpInOrderAndReleasesDevicesFirstThenBasicsInReverse)
{
    rip::NativeBindings::clear();
    QStringList calls;
    const QStringList names = rip::NativeBindings::initOrder(true, true);
    for (const QString& n : names) {
        if (n == "KivRip")
            continue; // not registered: passed over
        rip::NativeBindings::registerBinding(n, [&calls, n] { calls << "init " + n; },
                                             [&calls, n] { calls << "clean " + n; });
    }
    rip::NativeBindings::registerBinding("ScannerControl", [&] { throw std::runtime_error("no scanner"); },
                                         [&] { calls << "clean ScannerControl"; });

    rip::NativeBindings::dllInit(false, false);
    EXPECT_EQ(calls, (QStringList{"init RegistryAccess", "init NativeProcess", "init NativeMessage", "init NativeFileIo",
                                  "init SecurityControl", "init PrnStatIo", "init PrnCmdIo", "init KivPsDriver",
                                  "init ScmAccess", "init ProfileDbAccess", "init PsAnalyze", "init BmfAccess",
                                  "init CommandPrint", "init CommandCut", "init IniAccess"}));
    calls.clear();
    rip::NativeBindings::dllFinalize(true, true);
    EXPECT_EQ(calls, (QStringList{"clean PrnStatIo", "clean PrnCmdIo", "clean KivPsDriver", "clean ScmAccess",
                                  "clean ProfileDbAccess", "clean PsAnalyze", "clean BmfAccess", "clean CommandPrint",
                                  "clean CommandCut", "clean IniAccess", "clean PortManage", "clean ScannerControl",
                                  "clean NativeSocket", "clean SecurityControl", "clean NativeFileIo",
                                  "clean NativeMessage", "clean NativeProcess", "clean RegistryAccess"}));
    rip::NativeBindings::clear();
}
