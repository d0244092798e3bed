#include "rip/adjust/AdjustControlers.h"
#include "rip/adjust/DocumentStores.h"
#include "rip/localize/AcceleratorLocalizer.h"
#include "rip/localize/ActionLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MnemonicLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/localize/ProductLocalizer.h"
#include "rip/localize/ProductTipLocalizer.h"
#include "rip/localize/ToolTipLocalizer.h"
#include "rip/prologue/ProgramServices.h"
#include "rip/properties/PropConditionWindow.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/PropGui.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/properties/PropOptionDialog.h"
#include "rip/properties/PropPlotterDialog.h"
#include "rip/properties/PropPortDialog.h"
#include "rip/properties/PropPrnManageWindow.h"
#include "rip/properties/PropPrnStatWindow.h"
#include "rip/properties/PropPropertyDialog.h"
#include "rip/properties/PropSound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <execinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef TOVRA_TEST_GUI
#include <QApplication>
#include <QtTest/qtestmouse.h>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// The test running when the process dies of a fault, so that a run that ends in a crash says
// where: a shuffled run of a whole program under load may be the only one that meets it.
char g_running[512] = "(none)";

void onFatalSignal(int sig)
{
    const char head[] = "\n*** Fatal signal ";
    const char* name = ::strsignal(sig);
    [[maybe_unused]] ssize_t w = ::write(STDERR_FILENO, head, sizeof head - 1);
    w = ::write(STDERR_FILENO, name, std::strlen(name));
    const char during[] = " during test ";
    w = ::write(STDERR_FILENO, during, sizeof during - 1);
    w = ::write(STDERR_FILENO, g_running, std::strlen(g_running));
    w = ::write(STDERR_FILENO, "\n", 1);
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void installFatalSignalReport()
{
    // backtrace() loads its unwinder on first use; not in a handler.
    void* frame[1];
    ::backtrace(frame, 1);
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(sig, &sa, nullptr);
}

class RunningTestName final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::snprintf(g_running, sizeof g_running, "%s.%s", info.test_suite_name(), info.name());
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        std::snprintf(g_running, sizeof g_running, "(after %s.%s)", info.test_suite_name(), info.name());
    }
};

// What one test leaves in the process goes when it ends, so that no test sees another's: the
// texts, the adjustment-set stores, the stored window and dialog states and the look and sound
// settings are made again, from the next test's installation, when it first asks for them.
class ProcessStateReset final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        rip::AcceleratorLocalizer::disposeInstance();
        rip::ActionLocalizer::disposeInstance();
        rip::LiteralLocalizer::disposeInstance();
        rip::MnemonicLocalizer::disposeInstance();
        rip::MsgLocalizer::disposeInstance();
        rip::ProductLocalizer::disposeInstance();
        rip::ProductTipLocalizer::disposeInstance();
        rip::ToolTipLocalizer::disposeInstance();
        rip::ClColorAdjustControlers::disposeInstance();
        rip::SpColorAdjustControlers::disposeInstance();
        rip::ColorReplaceControlers::disposeInstance();
        rip::SpecialColorAdjustControlers::disposeInstance();
        rip::CutControlers::disposeInstance();
        rip::DeviceAdjustControlers::disposeInstance();
        rip::PrintAreaControlers::disposeInstance();
        rip::PropConditionWindow::disposeInstance();
        rip::PropEditorWindow::disposeInstance();
        rip::PropGui::disposeInstance();
        rip::PropMainWindow::disposeInstance();
        rip::PropOptionDialog::disposeInstance();
        rip::PropPlotterDialog::disposeInstance();
        rip::PropPortDialog::disposeInstance();
        rip::PropPrnManageWindow::disposeInstance();
        rip::PropPrnStatWindow::disposeInstance();
        rip::PropPropertyDialog::disposeInstance();
        rip::PropSound::disposeInstance();
#ifdef TOVRA_TEST_GUI
        // A double click of the test tool leaves its button held: the next test's first click
        // would come with that button down.
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
#endif
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the programs and stand-in libraries of this build are.
    if (!qEnvironmentVariableIsSet("TOVRA_TEST_BIN"))
        qputenv("TOVRA_TEST_BIN", TOVRA_TEST_BIN_DIR);
    if (!qEnvironmentVariableIsSet("TOVRA_BIN_DIR"))
        qputenv("TOVRA_BIN_DIR", TOVRA_TEST_BIN_DIR);
    // Every temporary folder of this process (and of the children it starts) lies in one folder
    // of its own that goes when the process ends, so a fixture that keeps its folder for the
    // whole run, or a death test that leaves through _exit, leaves nothing behind.
    QTemporaryDir tempRoot(QDir::tempPath() + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                           + QStringLiteral("-XXXXXX"));
    if (tempRoot.isValid()) {
        // Open to every user, as the system's temporary folder is: tests run children as other users.
        ::chmod(QFile::encodeName(tempRoot.path()).constData(), 01777);
        qputenv("TMPDIR", QFile::encodeName(tempRoot.path()));
        // The stand-ins' own data (registry, device ads of simulated printers, ...) also lie
        // there, so that runs side by side never see each other's printers.
        if (qEnvironmentVariableIsEmpty("TOVRA_PLATFORM_DIR"))
            qputenv("TOVRA_PLATFORM_DIR", QFile::encodeName(tempRoot.path() + QStringLiteral("/platform")));
    }
    // The offscreen platform's own screen is 800 x 600; windows are tried on a screen of an
    // operator's size: 1600 x 1100 unless TOVRA_TEST_SCREEN gives another ("1280x800").
    if (tempRoot.isValid() && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                                                 .match(qEnvironmentVariable("TOVRA_TEST_SCREEN", QStringLiteral("1600x1100")));
        const QString path = tempRoot.filePath(QStringLiteral("screens.json"));
        QFile config(path);
        if (size.hasMatch() && config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral("{ \"screens\": [ { \"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                        "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
                             .arg(size.captured(1), size.captured(2))
                             .toUtf8());
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    TestApplication app(argc, argv);
    rip::ProgramServices::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTestName);
    installFatalSignalReport();
    const int result = RUN_ALL_TESTS();
    return result;
}
