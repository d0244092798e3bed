#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace rip {
class AbMainWindow;
class StartupWindow;
}

namespace tovra {

// The workstation's entry: records the product variant, reads the command line into the
// application state, runs the start-up steps in their fixed order and dispatches on the start
// mode (0 normal, 1 remove the printer drivers, 2 move the job folder, 3 printer management).
//
// The program's own environment for unattended runs and tests (none is needed otherwise):
//   TOVRA_HEADLESS_MESSAGES=1  messages and questions go to the error stream instead of boxes
//                              (questions answered No);
//   TOVRA_TEST_JOB_FOLDER      the answer of the job folder dialog ("" for Cancel);
//   TOVRA_TEST_PAUSE_MS        the pause before a maintenance mode ends (default 5000 ms);
//   TOVRA_TEST_SCREENSHOT      once the main window is up (after TOVRA_TEST_SCREENSHOT_MS,
//                              default 1500 ms), its picture is saved to that file and
//                              File > Exit is chosen;
//   TOVRA_TEST_PRINT_FILE      with TOVRA_TEST_SCREENSHOT: before the picture, that file is
//                              spooled, ripped and printed from the job list (UnattendedPrint);
//   TOVRA_TEST_EDIT=1          with TOVRA_TEST_SCREENSHOT: the picture is the one of the job
//                              editor opened on the job list's first row (Job > Edit).
//   TOVRA_TEST_EDIT_STEPS      with TOVRA_TEST_EDIT: steps done in the editor before its
//                              picture (EditorSteps), pictures of their own among them.
//   TOVRA_TEST_WATCH_JOBS      the window is watched as an operator sees it (OperatorWatch)
//                              until that many jobs stand by in the colour list; then the row
//                              of TOVRA_TEST_WATCH_PRINT (a file name) is ripped and printed,
//                              the picture of TOVRA_TEST_SCREENSHOT is taken at standby, and
//                              File > Exit is chosen.
class ZvkTovra final
{
public:
    ZvkTovra() = delete;

    static constexpr const char* PACKAGE = "tovra";
    static constexpr const char* CORE = "Kiv";
    static constexpr const char* DEFAULT_VENDOR = "Zorvik";
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_RMDRV = 1;
    static constexpr int MODE_CHGDIR = 2;
    static constexpr int MODE_INITMODEL = 3;
    static constexpr int READ_PAUSE_MSEC = 5000;

    // The product's editions: the image key suffix and sub-title of each, in the order they are
    // looked for.
    static const QStringList& getEditionSubTitles();

    // Runs the program on the arguments (without the program name); the exit code.
    static int main(const QStringList& args);

    // The command line into the application state; the start mode.
    static int _analyzeArgs(const QStringList& args);
    // The sub-title from the installed edition when the command line gave none and the vendor
    // is the default one.
    static void checkProductSubTitle();
    // Whether the folder may become the job root; otherwise an advice and false.
    static bool _checkWorkDir(const QString& folder);

private:
    static void _initControlers();
    // The sharing and firewall preparations and the driver check both printing modes make before
    // their window opens; a driver of the wrong version ends the program (false).
    static bool _prepareSharingAndDriver(QWidget* pane);
    static bool _processNormal(rip::StartupWindow& window);
    static bool _processRemoveDriver(rip::StartupWindow& window);
    static bool _processChangeWorkDir(rip::StartupWindow& window);
    static bool _processPrinterManage(rip::StartupWindow& window);
    static void _pause();
    static void _installTestSeams();
    static void _scheduleScreenshotAndExit(rip::AbMainWindow* main);
};

} // namespace tovra
