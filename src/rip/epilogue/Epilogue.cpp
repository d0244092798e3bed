/*
 * Runs the shut-down as one fixed sequence. exit and abort first check whether ending is allowed,
 * then give way to an installed hook, and otherwise enter _run, which admits a single request
 * through c_bRunning and picks the thread. _exit and _abort stop the activity, then meet in
 * _finish, which releases the bindings, logs and ends the process. Most steps are wrapped so that
 * an exception in one does not keep the later ones from running. The replaceable parts (hook,
 * terminator, window control) lie behind their own mutex and are copied out before use.
 */
#include "rip/epilogue/Epilogue.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/logging/Level.h"
#include "cmn/lang/LONG.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/condition/ConditionControlers.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/dll/NativeBindings.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/io/ZipUtil.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropSvcVorelaRip.h"
#include "rip/properties/XmlEnv.h"
#include "rip/service/ServiceControler.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/CpuStatControler.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace rip {

namespace {
const char* const KEY_EXIT = "IJ1_APP000_EXIT";
const char* const KEY_CANT_EXIT_HOT = "AJ1_APP009_CANT_EXIT_HOT";
const char* const KEY_HOT_STOP = "IJ0_HOT003_STOP";
const char* const KEY_BACKING = "IJ0_BAK000_BACKKING";
const char* const KEY_START_SERVICE = "IJ1_SVC002_START_SERVICE";
const char* const KEY_START_SERVICE_FAILED = "EJ1_SVC003_START_SERVICE";

QString L(const char* s) { return QString::fromLatin1(s); }

// One settings archive: its name, what it holds, and the package index it is written for (-1:
// always).
struct SettingsArchive
{
    const char* name;
    QString (*source)(const XmlEnv&);
    qint32 package;
};

const SettingsArchive c_archives[] = {
    {Epilogue::ARC_ENV, [](const XmlEnv& e) { return e.queryEnvDir(); }, -1},
    {Epilogue::ARC_CONDITION, [](const XmlEnv& e) { return e.queryConditionTopDir(); }, 0},
    {Epilogue::ARC_ADJUST, [](const XmlEnv& e) { return e.queryAdjustRootDir(); }, -1},
    {Epilogue::ARC_PROFILE,
     [](const XmlEnv& e) { return e.queryProfileDir_() + QString::fromLatin1(Epilogue::PROFILE_DB_FILE); }, -1},
    {Epilogue::ARC_LOG, [](const XmlEnv& e) { return e.queryAppLogDir(); }, -1},
    {Epilogue::ARC_PRINTER, [](const XmlEnv& e) { return e.queryPrinterRootDir(); }, 1},
};

// Guards only the creation and disposal of the instance; c_lockSeams guards the three replaceable
// parts, so the two never have to be held together.
QMutex c_lock;
std::unique_ptr<Epilogue> c_snglThis;

QMutex c_lockSeams;
Epilogue::EndHook c_hook;
Epilogue::Terminator c_terminator;
std::shared_ptr<Epilogue::IfWindowControl> c_windows;

// Set by the first shut-down that runs; later requests are turned away.
std::atomic<bool> c_bRunning{false};

// Returns a copy, so the hook is called without the lock held. A hook that itself calls setEndHook
// would otherwise block on this non-recursive mutex.
Epilogue::EndHook _hook()
{
    QMutexLocker guard(&c_lockSeams);
    return c_hook;
}

// The returned shared pointer keeps the control alive during the call, even if setWindowControl
// replaces it meanwhile.
std::shared_ptr<Epilogue::IfWindowControl> _windows()
{
    QMutexLocker guard(&c_lockSeams);
    return c_windows;
}

bool hasMainWindow()
{
    return MainWindow::getWindow() != nullptr;
}

// Usable at any point of the end: before the environment is loaded it does nothing, and a failure
// while logging is dropped.
void logApp(const cmn::Level& level, const QString& text)
{
    try {
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->log(level, text);
    } catch (...) {
    }
}

QString productText(const char* key)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(FoundationEnv::getProductName()));
}

// A step whose failure must not stop the shut-down: the failure goes to the program-wide
// handler and the sequence goes on.
template <class F>
void guarded(F step)
{
    try {
        step();
    } catch (...) {
        // The handler may throw as well. An exception leaving here could escape the worker's
        // thread function, which would terminate the program at once.
        try {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        } catch (...) {
        }
    }
}
} // namespace

Epilogue& Epilogue::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new Epilogue());
    return *c_snglThis;
}

void Epilogue::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

// The previous hook is handed back so that a caller can put it back afterwards.
Epilogue::EndHook Epilogue::setEndHook(EndHook hook)
{
    QMutexLocker guard(&c_lockSeams);
    EndHook old = std::move(c_hook);
    c_hook = std::move(hook);
    return old;
}

Epilogue::Terminator Epilogue::setTerminator(Terminator terminator)
{
    QMutexLocker guard(&c_lockSeams);
    Terminator old = std::move(c_terminator);
    c_terminator = std::move(terminator);
    return old;
}

void Epilogue::setWindowControl(std::shared_ptr<IfWindowControl> control)
{
    QMutexLocker guard(&c_lockSeams);
    c_windows = std::move(control);
}

bool Epilogue::isEnding()
{
    return c_bRunning.load();
}

void Epilogue::resetForTest()
{
    c_bRunning = false;
}

QString Epilogue::archivePath(const QString& backupDir_, const char* name)
{
    // The pattern puts nothing between folder and name, so backupDir_ must end with a separator:
    // "C:/Backup/" and "LOGs" give "C:/Backup/LOGs.qnare".
    return cmn::MessageFormat::format(L(PTN_ARCHIVE), backupDir_, L(name), L(EXT_BACKUP));
}

bool Epilogue::_isTerminable()
{
    // Asked before the hook and before c_bRunning is set, so a refused request leaves no trace and
    // can be repeated once the change is finished.
    if (!AppStat::getInstance().isHotFolderChanging())
        return true;
    // On the main window's guidance line, or in a box while there is none.
    MsgIssue::advice(MainWindow::getGuidance(), productText(KEY_CANT_EXIT_HOT));
    return false;
}

void Epilogue::exit(bool normal)
{
    if (!_isTerminable())
        return;
    // exit(true) after exhausted memory gives isAbort true: the hook then gets false, and without
    // a hook _abort runs and the exit code is 1.
    const bool isAbort = !normal || AppStat::getInstance().isOutOfMemory();
    if (auto hook = _hook()) {
        // With a hook, c_bRunning stays untouched, so isEnding remains false and the hook is
        // called again for the next request.
        hook(!isAbort);
        return;
    }
    _run(isAbort, normal);
}

void Epilogue::abort()
{
    if (!_isTerminable())
        return;
    if (auto hook = _hook()) {
        hook(false);
        return;
    }
    _run(true, false);
}

void Epilogue::_run(bool abort, bool normal)
{
    bool expected = false;
    // The test and the set are one atomic step, so of two threads asking at the same moment just
    // one goes on. The flag is cleared only by resetForTest.
    if (!c_bRunning.compare_exchange_strong(expected, true))
        return;
    if (!hasMainWindow()) {
        abort ? _abort() : _exit(normal);
        return;
    }
    _disableWindows();
    // The flags are captured by value, because _run returns while the worker is still going.
    std::thread worker([this, abort, normal] {
        if (auto windows = _windows())
            guarded([&] { windows->startProgress(); });
        abort ? _abort() : _exit(normal);
    });
    // Nobody joins the worker; the end of the process is brought about by _end, at the close of
    // the sequence.
    worker.detach();
}

void Epilogue::_disableWindows()
{
    if (auto windows = _windows())
        guarded([&] { windows->disableWindows(); });
    // Each group of windows has its own guard, so a failure in one still leaves the others to be
    // disabled.
    guarded([] { ClConditionControlers::getInstance().enableConditionWindow(false); });
    guarded([] { ApConditionControlers::getInstance().enableConditionWindow(false); });
    guarded([] { RpConditionControlers::getInstance().enableConditionWindow(false); });
    guarded([] {
        // Asking for existence first avoids creating the controllers just to switch their view
        // off.
        if (PrnStatControlers::isExistInstance())
            PrnStatControlers::getInstance().enableStatusView(false);
    });
}

void Epilogue::_exit(bool normal)
{
    _stopActivity();
    // Failures here are swallowed: nothing a job says while it is cancelled stops the end.
    try {
        // Jobs are cancelled before the hot folders stop and before the pipeline is disposed of.
        JobControler::getInstance().cancelAllJobs();
    } catch (...) {
    }
    _stopHotFolders();
    // The pipeline's workers are joined before the bindings they call are released.
    guarded([] { KivJobChanneler::disposeInstance(); });
    guarded([this] { _startVorela(); });
    // The result is dropped: an incomplete backup neither stops the end nor changes the exit code.
    guarded([this] { _backupFiles(); });
    // normal is true whenever this is reached, because _run sends every request with normal false
    // to _abort.
    _finish(normal);
}

void Epilogue::_abort()
{
    _stopActivity();
    _stopHotFolders();
    guarded([] { KivJobChanneler::disposeInstance(); });
    _finish(false);
}

void Epilogue::_stopActivity()
{
    // Failures of these steps are swallowed without a log line; the shut-down goes on.
    try {
        // Set before anything is stopped, so that code asking AppStat already sees the end under
        // way.
        AppStat::getInstance().setFinalizing(true);
    } catch (...) {
    }
    try {
        if (CpuStatControler::isExistInstance())
            CpuStatControler::getInstance().stopPeriodicalUpdate();
    } catch (...) {
    }
    try {
        if (PrnStatControlers::isExistInstance())
            PrnStatControlers::getInstance().stopPeriodicalUpdate();
    } catch (...) {
    }
}

void Epilogue::_stopHotFolders()
{
    AbHotControler* hot = nullptr;
    // If this throws, hot stays null and there is nothing to stop.
    guarded([&] { hot = ClassUtil::getHotControlerInstance(); });
    if (hot == nullptr)
        return;
    // The message has a guard apart from the stopping below, so a failure to show it does not
    // leave the watchers running.
    guarded([&] {
        QWidget* guidance = MainWindow::getGuidance();
        if (guidance != nullptr && hasMainWindow() && hot->isMonitoring())
            MsgIssue::quietInfo(guidance, MsgLocalizer::getInstance().getString(L(KEY_HOT_STOP)));
    });
    // Waits for every watcher; this runs on the exit worker, never on the GUI thread.
    guarded([&] { hot->stopAllFolder(); });
}

void Epilogue::_startVorela()
{
    if (!AppStat::getInstance().isVorelaExist())
        return;
    ServiceControler& services = ServiceControler::getInstance();
    AbPropService& service = PropSvcVorelaRip::getInstance();
    const QString display = services.getServiceDisplayName(service);
    MsgLocalizer& loc = MsgLocalizer::getInstance();
    QWidget* guidance = MainWindow::getGuidance();
    if (guidance != nullptr)
        MsgIssue::quietInfo(guidance, loc.getFormatString(L(KEY_START_SERVICE), QVariant(display)));
    // With no guidance line to show it on, a failed start goes to the log as a warning. Either way
    // the shut-down continues.
    if (services.startService(service))
        return;
    const QString failed = loc.getFormatString(L(KEY_START_SERVICE_FAILED), QVariant(display));
    if (guidance != nullptr)
        MsgIssue::error(guidance, failed);
    else
        logApp(cmn::Level::WARNING, failed);
}

void Epilogue::_removeStatusListeners()
{
}

// The order matters: _end may end the process and not return, so the release and the exit message
// have to come before it.
void Epilogue::_finish(bool normal)
{
    _dllFinalize();
    logApp(normal ? cmn::Level::INFO : cmn::Level::WARNING, productText(KEY_EXIT));
    _end(normal ? 0 : 1);
}

void Epilogue::_dllFinalize()
{
    guarded([] {
        const bool portManage = AppStat::getInstance().getPackage() == 1;
        bool socket = false;
        // The inner guard keeps the release going when the setting cannot be read; socket then
        // stays false.
        guarded([&] { socket = PropDebug::getInstance().getBoolean(L(PropDebug::ENABLE_PSVR_PORT)); });
        NativeBindings::dllFinalize(portManage, socket);
    });
}

bool Epilogue::_backupFiles()
{
    // Fetched outside the try block because the catch block uses it too.
    SimpleExceptionHandler& h = SimpleExceptionHandler::getInstance();
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (env == nullptr)
            return false;
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->log(cmn::Level::INFO,
                                        MsgLocalizer::getInstance().getString(QString::fromLatin1(KEY_BACKING)));
        // Without the folder neither the copy nor an archive could be written, so the method gives
        // up here.
        if (!FileOperation::makeDirs(env->queryBackupDir(), h))
            return false;
        // The spare copy start-up falls back on. The live file is the one start-up loaded whole
        // (or put back from the spare, or wrote new), or one the program saved since.
        bool all = FileOperation::copyFile(env->queryEnvDir_() + QString::fromLatin1(XmlEnv::MY_FILE_NAME),
                                           env->queryBackupDir_() + QString::fromLatin1(XmlEnv::MY_FILE_NAME));
        const qint32 package = AppStat::getInstance().getPackage();
        for (const SettingsArchive& a : c_archives) {
            // With package 0 the conditions are written and the printers skipped, with package 1
            // the reverse, which makes five archives each; with another index only the four marked
            // -1 remain.
            if (a.package >= 0 && a.package != package)
                continue;
            const QString path = archivePath(env->queryBackupDir_(), a.name);
            cmn::LONG added;
            if (!ZipUtil::makeArchive(path, a.source(*env), env->queryInstallDir(), added, h))
                all = false;
        }
        return all;
    } catch (...) {
        h.handleCurrentException();
        return false;
    }
}

void Epilogue::_end(int code)
{
    // Copied in a block of its own so that the lock is released before the terminator runs.
    Terminator terminator;
    {
        QMutexLocker guard(&c_lockSeams);
        terminator = c_terminator;
    }
    if (terminator) {
        terminator(code);
        return;
    }
    // Flushes every open C output stream.
    std::fflush(nullptr);
    QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && hasMainWindow()) {
        // The GUI thread's event loop ends with the code; main returns it.
        QMetaObject::invokeMethod(app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
        return;
    }
    // Reached without an application object or without a main window; static objects are destroyed
    // on the calling thread.
    std::exit(code);
}

} // namespace rip
