// No program a road test starts outlives the test: a road test that fails while the engine rips
// and the printer simulator waits, and one killed there as a test past its time is, both leave
// neither the simulator nor the engine nor its interpreter running, and the simulator has taken
// its sockets and its ad away.

#include "EditedJobRoad.h"

#include "platform/include/PrinterLink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using tovratest::L;

// The file a run of the road below writes its programs into, and how it is to end.
constexpr const char* PROGRAMS_FILE = "TOVRA_TEST_PROGRAMS";
constexpr const char* END = "TOVRA_TEST_END";

class RunningRoadTest : public roadtest::EditedJobRoad {
};

// Started by the test below in a process of its own: a job whose RIP never ends ripped and
// printed, with the printer simulator, the engine and its interpreter running; their process
// ids and the simulator's device folder written on one line to the file PROGRAMS_FILE names;
// then the test fails (END "fail") or waits to be killed.
TEST_F(RunningRoadTest, DISABLED_EndsWithItsProgramsRunning)
{
    qint64 engine = 0, interpreter = 0;
    ASSERT_TRUE(ripEndlessly(&engine, &interpreter));
    const QString line = QStringLiteral("%1 %2 %3 %4\n").arg(i_sim.pid()).arg(engine).arg(interpreter).arg(platform::deviceDir());
    ASSERT_TRUE(testsupport::writeFile(qEnvironmentVariable(PROGRAMS_FILE), line.toUtf8()));
    if (qEnvironmentVariable(END) == QLatin1String("fail"))
        FAIL() << "a road test that fails with its programs running";
    // Killed here, as a test past its time is.
    QTest::qWait(60000);
}

struct Ending {
    const char* name;
    bool killed;
};

class ProgramsEndWithTheirTestTest : public ::testing::TestWithParam<Ending> {
};

TEST_P(ProgramsEndWithTheirTestTest, NoneOutlivesItsTest)
{
    const bool killed = GetParam().killed;
    // Everything of the run lies in a temporary folder of its own.
    QTemporaryDir runFolder(QStringLiteral("/tmp/road-XXXXXX"));
    QTemporaryDir tmp;
    ASSERT_TRUE(runFolder.isValid() && tmp.isValid());
    const QString folder = runFolder.path();
    const QString record = tmp.filePath(QStringLiteral("programs.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), folder);
    env.remove(QStringLiteral("TOVRA_PLATFORM_DIR"));
    env.insert(L(PROGRAMS_FILE), record);
    env.insert(L(END), killed ? QStringLiteral("wait") : QStringLiteral("fail"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Should this test itself end first, the run goes too.
    run.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=RunningRoadTest.DISABLED_EndsWithItsProgramsRunning")});
    ASSERT_TRUE(run.waitForStarted(10000));
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    while (!testsupport::readFile(record).endsWith('\n') && run.state() == QProcess::Running && waited.elapsed() < 90000) {
        run.waitForReadyRead(100);
        output += run.readAll();
    }
    const QStringList programs = QString::fromUtf8(testsupport::readFile(record)).trimmed().split(QLatin1Char(' '));
    // Ends the run at once, as a test's time-out does.
    const auto killRun = [&run] {
        if (const qint64 pid = run.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    };
    if (programs.size() != 4) {
        killRun();
        run.waitForFinished(10000);
        FAIL() << "the road did not come to its programs: " << (output + run.readAll()).toStdString();
    }
    if (killed)
        killRun();
    ASSERT_TRUE(run.waitForFinished(60000));
    output += run.readAll();
    EXPECT_FALSE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0) << "the run was to fail: " << output.toStdString();

    const struct {
        const char* name;
        qint64 pid;
    } started[] = {{"printer simulator", programs.at(0).toLongLong()},
                   {"engine", programs.at(1).toLongLong()},
                   {"interpreter", programs.at(2).toLongLong()}};
    for (const auto& p : started) {
        EXPECT_GT(p.pid, 0) << p.name;
        EXPECT_TRUE(testsupport::eventually([&] { return !testsupport::processAlive(p.pid); }, 5000))
            << "the " << p.name << " outlived its test";
    }
    // The simulator ended as it ends when told to: its sockets and its ad are gone.
    EXPECT_TRUE(testsupport::eventually([&] {
        return QDir(programs.at(3)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    }, 5000)) << QDir(programs.at(3)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).join(L(" ")).toStdString();
    // A run that ended by itself leaves nothing behind; one killed, its temporary folder.
    if (!killed) {
        EXPECT_TRUE(QDir(folder).isEmpty()) << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(L(" ")).toStdString();
    }

    // What did outlive it goes now, so that this test leaves nothing either.
    for (const auto& p : started)
        if (p.pid > 0 && testsupport::processAlive(p.pid))
            ::kill(static_cast<pid_t>(p.pid), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramsEndWithTheirTestTest,
                         ::testing::Values(Ending{"Failed", false}, Ending{"Killed", true}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
