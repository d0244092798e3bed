/*
 * Carries the program from its command line to its exit code. The arguments go into the AppStat
 * singleton first, because later steps read vendor, sub-title and package from there. main then
 * makes the start-up checks in a fixed order, opens the start-up window whose guidance pane takes
 * the messages, and hands over to the function of the chosen mode. The two maintenance modes do
 * their work, pause and give an exit code directly, while normal mode and printer management enter
 * the Qt event loop once their window is open.
 */
#include "tovra/ZvkTovra.h"

#include "tovra/EditorSteps.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/exception/StderrExceptionHandler.h"
#include "cmn/lang/InternalError.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/GuidancePane.h"
#include "rip/env/folder/JobFolderSelector.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/main/AbMainWindow.h"
#include "rip/action/ActionMapper.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/literal/ActionLiteral.h"
#include "cmn/action/ObservableAction.h"
#include "rip/model/AbModelControler.h"
#include "rip/instance/Controlers.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/notification/HeadlessMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/prologue/Prologue.h"
#include "rip/prologue/StartupWindow.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlEnv.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/GuiEnv.h"
#include "tovra/TovraClasses.h"
#include "tovra/OperatorWatch.h"
#include "tovra/UnattendedPrint.h"
#include "tovra/model/ModelControler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/hot/KivHotControler.h"
#include "rip/port/PortUtil.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QDir>
#include <QDirIterator>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTableView>
#include <QTimer>

#include <cstdio>

#include <new>

#include <unistd.h>

namespace tovra {

using rip::FileOperation;
using rip::MsgIssue;

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

// Each option that carries a value has a prefix of exactly three characters, because _analyzeArgs
// cuts the value off with mid(3): "-m:rmdrv" gives "rmdrv". A prefix of another length would need
// its own cut there.
const char* const ARG_MODE = "-m:";
const char* const ARG_REG_ROOT = "-r:";
const char* const ARG_VENDOR = "-v:";
const char* const ARG_SUB_TITLE = "-t:";
const char* const ARG_TARGET = "-p:";
const char* const ARG_STATUS = "-s:";
// These two carry no value and are compared as whole arguments, so "-lx" is not taken for "-l"; it
// matches no branch and is passed over.
const char* const ARG_LOCALIZE = "-l";
const char* const ARG_DOCUMENT = "-d";
const char* const VAL_RMDRV = "rmdrv";
const char* const VAL_CHGDIR = "chgdir";
const char* const VAL_INITMODEL = "initmodel";

const char* const MSG_NO_PRN_1 = "EJ0_ENV077_NO_PRN_1";
const char* const MSG_NO_PRN_2 = "AJ0_ENV078_NO_PRN_2";
const char* const MSG_CHK_PRN = "IJ0_ENV054_CHK_PRN";
const char* const MSG_OPEN_WINDOW = "IJ1_APP023_OPEN_WINDOW";
const char* const LIT_MAIN_WINDOW = "w009";
const char* const MSG_START_FAILED = "EJ0_APP026_START_FAILED";
const char* const MSG_FINISH = "IJ0_MSC005_FINISH";
const char* const MSG_NO_ORG_WORK_DIR = "AJ0_ENV068_NO_ORG_WORK_DIR";
const char* const MSG_INSTALL_DIR = "AJ0_ENV066_INSTALL_DIR";
const char* const MSG_ROOT_DIR = "AJ0_ENV067_ROOT_DIR";
const char* const MSG_NOT_WRITABLE = "AJ1_ENV069_NOT_WRITABLE";
const char* const MSG_NESTED = "AJ0_ENV073_NESTED_DIR";
const char* const MSG_JOBS_EXIST = "AJ1_ENV075_JOBS_EXIST";
const char* const MSG_NO_SPACE = "AJ1_ENV076_NO_SPACE";
const char* const MSG_COPY_JOB = "IJ0_ENV060_COPY_JOB";
const char* const MSG_COPY_FAILED = "EJ0_ENV061_COPY_JOB";
const char* const MSG_RMV_JOB = "IJ0_ENV062_RMV_JOB";
const char* const MSG_RMV_FAILED = "EJ0_ENV063_RMV_JOB";
const char* const MSG_MOVED = "IJ0_ENV064_MOVED";
const char* const MSG_MOVE_FAILED = "EJ0_ENV065_MOVE";

QString msg(const char* key)
{
    return rip::MsgLocalizer::getInstance().getString(L(key));
}

QString msg(const char* key, const QVariant& arg)
{
    return rip::MsgLocalizer::getInstance().getFormatString(L(key), arg);
}

// Hands the exception being caught to the common handler, so it belongs inside a catch block only.
// The handler's answer is passed on, and some callers make it their own result.
bool handled()
{
    return rip::SimpleExceptionHandler::getInstance().handleCurrentException();
}

// A step that answered false ends start-up through an abnormal return.
void require(bool passed, const char* step)
{
    // The step's name is the text of the abnormal return, which tells the failed check apart from
    // the others that main makes.
    if (!passed)
        cmn::ExceptionUtil::abnormalReturn(L(step));
}

// The nearest existing folder of a path.
QString existingAncestor(const QString& path)
{
    // Climbs one folder at a time until something exists: for /data/jobs/new with only /data
    // present it tries /data/jobs/new, then /data/jobs, and answers /data. The second condition
    // ends the climb at the root, whose parent is the root itself.
    QFileInfo info(path);
    while (!info.exists() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    // What exists may also be a plain file, so _checkWorkDir still asks isDir() of the answer.
    return info.absoluteFilePath();
}

// Adds up the lengths of the files below a folder, for the space check before a move. Folders
// themselves add nothing, and a folder that is missing or empty gives 0, so callers need not test
// for it.
qint64 treeSize(const QString& folder)
{
    qint64 size = 0;
    // Hidden files count because they take up room too. Symbolic links are left out and not
    // followed, which keeps the walk inside the tree and free of cycles.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

// Gives the path of one job tree below a job root: root "/jobs" and name "org" make "/jobs/org".
// The checks, the copy and the removal of a move all build their paths here, so they speak of the
// same folders.
QString jobTree(const QString& root, const QString& name)
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), root, QString(QDir::separator()), name);
}
} // namespace

const QStringList& ZvkTovra::getEditionSubTitles()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The leading blank belongs to each entry, since checkProductSubTitle appends it
    // directly to the product name.
    static const QStringList editions{QStringLiteral(" Pro"), QStringLiteral(" Standard"), QStringLiteral(" Lite")};
    return editions;
}

// ------------------------------------------------------------------ command line

int ZvkTovra::_analyzeArgs(const QStringList& args)
{
    // Mode, vendor and sub-title are gathered in locals and stored after the loop, so their
    // defaults reach the application state even when the options are absent. If one of these
    // options is repeated, the last valid value wins.
    rip::AppStat& stat = rip::AppStat::getInstance();
    int mode = MODE_NORMAL;
    QString vendor = L(DEFAULT_VENDOR);
    QString subTitle = QStringLiteral("");
    for (const QString& arg : args) {
        if (arg.startsWith(L(ARG_MODE))) {
            // An unknown mode word changes nothing: "-m:other" alone leaves the normal mode, and
            // after "-m:chgdir" it leaves that mode standing.
            const QString value = arg.mid(3);
            if (value == L(VAL_RMDRV))
                mode = MODE_RMDRV;
            else if (value == L(VAL_CHGDIR))
                mode = MODE_CHGDIR;
            else if (value == L(VAL_INITMODEL))
                mode = MODE_INITMODEL;
        } else if (arg.startsWith(L(ARG_REG_ROOT))) {
            stat.setRegRootKey(arg.mid(3));
        } else if (arg.startsWith(L(ARG_VENDOR))) {
            const QString value = arg.mid(3);
            // Without this test an empty value would store an empty vendor. main catches the
            // InternalError, writes it to the error stream and ends with exit code 1.
            if (value.isEmpty())
                throw cmn::InternalError("-v: names no vendor");
            // Brings the name to one spelling whatever the case typed: "ZORVIK" and "zorvik" both
            // become "Zorvik". That matters because checkProductSubTitle compares it with
            // DEFAULT_VENDOR case-sensitively.
            vendor = value.left(1).toUpper() + value.mid(1).toLower();
        } else if (arg.startsWith(L(ARG_SUB_TITLE))) {
            // Taken exactly as typed, without adding a blank. Any non-empty value also keeps
            // checkProductSubTitle from choosing an edition.
            subTitle = arg.mid(3);
        } else if (arg.startsWith(L(ARG_TARGET))) {
            // Codes are added one by one, so several -p: options accumulate instead of replacing
            // each other. The split keeps empty parts: "-p:A,,B" passes on "A", an empty code and
            // "B".
            for (const QString& code : arg.mid(3).split(QLatin1Char(',')))
                stat.addTargetCode(code);
        } else if (arg.startsWith(L(ARG_STATUS))) {
            // Each -s: option sets all four displays, the ones not named being switched off:
            // "-s:jc" turns heap and CPU on and both memory displays off. The order of the letters
            // does not matter.
            const QString letters = arg.mid(3);
            stat.setDispHeapStatus(letters.contains(QLatin1Char('j')));
            stat.setDispPhysicalMemoryStatus(letters.contains(QLatin1Char('p')));
            stat.setDispVirtualMemoryStatus(letters.contains(QLatin1Char('v')));
            stat.setDispCpuStatus(letters.contains(QLatin1Char('c')));
        } else if (arg == L(ARG_LOCALIZE)) {
            stat.setLocalizeSupport(true);
        } else if (arg == L(ARG_DOCUMENT)) {
            stat.setDocumentMode(true);
        }
    }
    stat.setWorkingMode(mode);
    stat.setVendor(vendor);
    stat.setSubTitle(subTitle);
    stat.setCoreDesc(L(CORE));
    return mode;
}

// Relies on _analyzeArgs having stored vendor and sub-title before. It finds the installed edition
// by its start-up picture: the first edition whose picture exists in the image folder gives the
// sub-title.
void ZvkTovra::checkProductSubTitle()
{
    rip::AppStat& stat = rip::AppStat::getInstance();
    if (!stat.getSubTitle().isEmpty() || stat.getVendor() != QLatin1String(DEFAULT_VENDOR))
        return;
    const QStringList& editions = getEditionSubTitles();
    // The first edition is the fallback when there is no environment, when no picture is found, or
    // when the search throws. The sub-title stored at the end is therefore never empty here.
    QString subTitle = editions.constFirst();
    try {
        const rip::XmlEnv* env = rip::XmlEnv::getInstance();
        const QString product = rip::PropVersion::getInstance().getProduct();
        for (const QString& edition : editions) {
            const QString picture = cmn::MessageFormat::format(L(rip::ResourceLiteral::IMG_STARTUP), product + edition);
            if (env != nullptr && QFileInfo::exists(env->queryImageDir_() + picture)) {
                subTitle = edition;
                break;
            }
        }
    } catch (...) {
        handled();
    }
    stat.setSubTitle(subTitle);
}

// ------------------------------------------------------------------ entry

void ZvkTovra::_installTestSeams()
{
    // Message boxes need a QApplication, so without one the headless presenter is taken even if
    // the variable is not set. Only the value 1 asks for it explicitly.
    if (qEnvironmentVariableIntValue("TOVRA_HEADLESS_MESSAGES") == 1 || QApplication::instance() == nullptr)
        MsgIssue::setPresenter(std::make_shared<rip::HeadlessMsgPresenter>());
    else
        MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
    // The variable being set is what counts, not its content: an empty value still replaces the
    // dialog and stands for Cancel, which the source reports as nullopt. The lambda holds its own
    // copy of the answer because it outlives this function.
    if (qEnvironmentVariableIsSet("TOVRA_TEST_JOB_FOLDER")) {
        const QString answer = qEnvironmentVariable("TOVRA_TEST_JOB_FOLDER");
        rip::JobFolderSelector::setAnswerSource([answer]() -> std::optional<QString> {
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
    }
}

void ZvkTovra::_initControlers()
{
    // The mode functions and the printer dialogs fetch the model controller through
    // rip::Controlers, so this must have run before main dispatches on the mode.
    rip::Controlers::setModelControler(&ModelControler::getInstance());
    TovraClasses::installBindings();
}

int ZvkTovra::main(const QStringList& args)
{
    try {
        // The package name is set before anything else because class names are later formed from
        // it; _processPrinterManage does so for the management window.
        rip::AppStat::getInstance().setPackageDesc(L(PACKAGE));
        // No message presenter has been chosen yet at this point. A bad argument is reported all
        // the same, because the InternalError handler below writes to the error stream and needs
        // none.
        const int mode = _analyzeArgs(args);
        _installTestSeams();
        TovraClasses::registerClasses();
        // The installation is held first: a second start changes nothing of it.
        require(rip::Prologue::checkDuplication(), "checkDuplication");
        require(rip::Prologue::envInit(), "envInit");
        checkProductSubTitle();
        rip::Prologue::dirInitialize();
        rip::GuiEnv::initLookAndFeel();
        rip::GuiEnv::initFont();
        rip::Prologue::localizerInit();
        require(rip::Prologue::checkPrivilege(), "checkPrivilege");
        require(rip::Prologue::checkProfileDbAccessibility(), "checkProfileDbAccessibility");
        // Only the modes that go on to open a working window make this check; removing drivers and
        // moving the job folder do without it.
        if (mode == MODE_NORMAL || mode == MODE_INITMODEL)
            require(rip::Prologue::checkProfileDbUpdate(), "checkProfileDbUpdate");
        rip::Prologue::dllInit();
        rip::Prologue::cleanupReg();
        _initControlers();

        // Allocated on the heap because it deletes itself when closed. The mode functions get it
        // by reference and must send nothing more to its pane after window.close().
        auto* window = new rip::StartupWindow(rip::PropVersion::getInstance().getProductFullName());
        window->setAttribute(Qt::WA_DeleteOnClose);
        QWidget* pane = window->getGuidance();
        rip::MainWindow::initMessageTarget(pane);
        if (rip::Prologue::isRunAsRoot())
            MsgIssue::warning(pane, msg(rip::Prologue::MSG_RUN_AS_ROOT, rip::FoundationEnv::getProductName()));
        rip::Prologue::serviceInit(pane);
        rip::Prologue::getVersions(pane);

        // In the maintenance modes the work is finished when the function returns, so no event
        // loop is entered and the exit code is 0 for success and 1 for failure. The other two have
        // only opened a window by then, and exec() keeps the program alive behind it.
        switch (mode) {
        case MODE_RMDRV: {
            const bool removed = _processRemoveDriver(*window);
            window->close();
            return removed ? 0 : 1;
        }
        case MODE_CHGDIR: {
            const bool moved = _processChangeWorkDir(*window);
            window->close();
            return moved ? 0 : 1;
        }
        case MODE_INITMODEL:
            if (!_processPrinterManage(*window))
                return 1;
            return QApplication::exec();
        default:
            if (!_processNormal(*window))
                return 1;
            return QApplication::exec();
        }
    } catch (const cmn::InternalError&) {
        // Internal errors bypass the message presenter and always give exit code 1.
        cmn::StderrExceptionHandler::getInstance().handleCurrentException();
        return 1;
    } catch (...) {
        // If the handler answers true, control falls through to exit code 0 at the end.
        if (!handled())
            return 1;
    }
    return 0;
}

// ------------------------------------------------------------------ normal mode

bool ZvkTovra::_prepareSharingAndDriver(QWidget* pane)
{
    rip::Prologue::preparePcMaclan(pane);
    rip::Prologue::checkFirewallSetting(pane);
    rip::Prologue::preparePpdSharing(pane);
    // The exit is made here, so callers only have to return false and must not call the Epilogue a
    // second time for it.
    if (!rip::Prologue::checkDriverVersion(pane)) {
        rip::Epilogue::getInstance().exit(false);
        return false;
    }
    return true;
}

// Goes from the checks to the main window in one pass. Each early return has already gone through
// Epilogue::exit; main then only turns false into exit code 1. The argument of exit is true for
// missing profiles alone and false on the other paths.
bool ZvkTovra::_processNormal(rip::StartupWindow& window)
{
    QWidget* pane = window.getGuidance();
    try {
        rip::Prologue::checkJobFolderSelection(pane);
        rip::AbModelControler* models = rip::Controlers::getModelControler();
        // A missing model controller is treated like an installation without printers, as neither
        // leaves anything to print on.
        if (models == nullptr || models->getPrinterCount() < 1) {
            MsgIssue::advice(MsgIssue::concat(msg(MSG_NO_PRN_1), msg(MSG_NO_PRN_2)));
            rip::Epilogue::getInstance().exit(false);
            return false;
        }
        // The order matters: if the port check fails, stopVorela is not called at all.
        if (!rip::PortUtil::checkAllPortProblem() || !rip::Prologue::stopVorela(pane)) {
            rip::Epilogue::getInstance().exit(false);
            return false;
        }
        if (!ModelControler::getInstance().checkAllModelProfileInstration(pane)) {
            // Missing profiles end the program normally, with its backups.
            rip::Epilogue::getInstance().exit(true);
            return false;
        }
        rip::Prologue::initKiv(pane);
        if (!_prepareSharingAndDriver(pane))
            return false;
        MsgIssue::quietInfo(pane, msg(MSG_CHK_PRN));
        // The controller may be null, in which case the printers are not added and start-up goes
        // on. If it is there, it gets the pane before addAllPrinter(), so that it has a component
        // for its messages.
        rip::AbHotControler* hot = rip::ClassUtil::getHotControlerInstance();
        if (hot != nullptr) {
            hot->setMessageComponent(pane);
            if (!hot->addAllPrinter()) {
                rip::Epilogue::getInstance().exit(false);
                return false;
            }
        }
        MsgIssue::quietInfo(pane, msg(MSG_OPEN_WINDOW, rip::LiteralLocalizer::getInstance().getString(L(LIT_MAIN_WINDOW))));
        rip::AbMainWindow* main = rip::ClassUtil::createMainWindowInstance(rip::AppStat::getInstance().getVendor());
        // Closed only after the main window has been made, so the start-up window remains if
        // creating it throws. The pane goes with it, and nothing below uses it.
        window.close();
        // Watching jobs takes precedence: with TOVRA_TEST_WATCH_JOBS set, the screenshot path is
        // handed to OperatorWatch and the branch below is skipped.
        if (main != nullptr && qEnvironmentVariableIsSet("TOVRA_TEST_WATCH_JOBS")) {
            OperatorWatch::start(main, qEnvironmentVariableIntValue("TOVRA_TEST_WATCH_JOBS"),
                                 qEnvironmentVariable("TOVRA_TEST_WATCH_PRINT"), qEnvironmentVariable("TOVRA_TEST_SCREENSHOT"));
        } else if (main != nullptr && qEnvironmentVariableIsSet("TOVRA_TEST_SCREENSHOT")) {
            // With a file to print, the picture is scheduled from the callback, after
            // UnattendedPrint has done its part. Otherwise the delay starts right away.
            if (qEnvironmentVariableIsSet("TOVRA_TEST_PRINT_FILE"))
                UnattendedPrint::start(main, qEnvironmentVariable("TOVRA_TEST_PRINT_FILE"),
                                       [main] { _scheduleScreenshotAndExit(main); });
            else
                _scheduleScreenshotAndExit(main);
        }
        return main != nullptr;
    } catch (...) {
        // The answer is not used, since every exception caught here leads on to the start-failed
        // message and an exit.
        handled();
    }
    // An unexpected failure: the operator is told, and the program ends.
    MsgIssue::error(MsgIssue::concat(msg(MSG_START_FAILED),
                                     msg(rip::Prologue::MSG_EXIT, rip::FoundationEnv::getProductName())));
    rip::Epilogue::getInstance().exit(false);
    return false;
}

void ZvkTovra::_scheduleScreenshotAndExit(rip::AbMainWindow* main)
{
    // The whole run hangs on timers with the main window as their context, so nothing happens
    // before main enters exec(), and the callbacks are dropped if that window is destroyed first.
    const QString path = qEnvironmentVariable("TOVRA_TEST_SCREENSHOT");
    // A delay below zero is raised to 0, and text that is not a number also counts as 0, as Qt's
    // integer conversion gives 0 for it.
    int msec = 1500;
    if (qEnvironmentVariableIsSet("TOVRA_TEST_SCREENSHOT_MS"))
        msec = qMax(0, qEnvironmentVariableIntValue("TOVRA_TEST_SCREENSHOT_MS"));
    const bool editor = qEnvironmentVariableIsSet("TOVRA_TEST_EDIT");
    // Job > Edit right after a command would fall into the pause that follows it.
    QTimer::singleShot(editor ? qMax(msec, rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 100) : msec, main, [main, path, editor, msec] {
        // Held by value in the inner timer callback as well, which runs long after this outer
        // lambda has returned. If the action mapper or the exit action is missing, it does
        // nothing.
        const auto exit = [main] {
            if (rip::ActionMapper* actions = main->getActionMapper()) {
                if (cmn::ObservableAction* exitAction = actions->getAction(L(rip::ActionLiteral::M_FILE_EXIT)))
                    exitAction->forceAction();
            }
        };
        if (!editor) {
            main->grab().save(path);
            exit();
            return;
        }
        // The first row of the job list opened in the job editor, as Job > Edit does; the
        // editor's picture is taken, the editor released and the program ended.
        if (QTableView* table = main->getListTable())
            table->selectRow(0);
        if (rip::ActionMapper* actions = main->getActionMapper())
            if (cmn::ObservableAction* edit = actions->getAction(L(rip::ActionLiteral::M_JOB_EDIT)))
                edit->trigger();
        // File > Exit, too, would fall into the pause after Job > Edit.
        QTimer::singleShot(qMax(msec, rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 100), main, [path, exit] {
            // Only now is the editor looked for, a full delay after the trigger, which gives the
            // command time to open it.
            rip::EditorControler& controler = rip::EditorControler::getInstance();
            if (rip::AbJobEditor* window = controler.getJobEditor()) {
                // Steps and event processing may destroy the editor. The QPointer then turns null,
                // where the plain window pointer would dangle.
                QPointer<rip::AbJobEditor> open(window);
                if (qEnvironmentVariableIsSet("TOVRA_TEST_EDIT_STEPS"))
                    EditorSteps::run(window, qEnvironmentVariable("TOVRA_TEST_EDIT_STEPS"), QFileInfo(path).absolutePath());
                // A step may have started the editor's update, which closes it when done: its
                // worker needs the GUI thread until then.
                while (open && open->isUpdateRunning())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
                QCoreApplication::processEvents();
                // Both conditions are needed: the editor must still exist and still be the one the
                // controller holds. If an update has closed it, no picture is saved and only the
                // exit follows.
                if (open && controler.getJobEditor() == open) {
                    window->grab().save(path);
                    window->procJobEditorClose();
                    window->hide();
                    window->deleteLater();
                }
            } else {
                // Without an editor the run reports the fact and still exits, so an unattended run
                // does not hang.
                std::fprintf(stderr, "tovra: no job editor opened\n");
            }
            exit();
        });
    });
}

// ------------------------------------------------------------------ maintenance modes

void ZvkTovra::_pause()
{
    // A missing variable gives READ_PAUSE_MSEC, 5000 ms; a negative value is raised to 0, so "-5"
    // means no waiting.
    int msec = READ_PAUSE_MSEC;
    if (qEnvironmentVariableIsSet("TOVRA_TEST_PAUSE_MS"))
        msec = qMax(0, qEnvironmentVariableIntValue("TOVRA_TEST_PAUSE_MS"));
    // The window goes on painting while the lines are read.
    QEventLoop loop;
    // The timer is set before the loop starts but can only fire inside it, so even a pause of 0
    // ends the loop properly.
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

bool ZvkTovra::_processRemoveDriver(rip::StartupWindow& window)
{
    QWidget* pane = window.getGuidance();
    bool removed = false;
    try {
        rip::KivHotControler& hot = rip::KivHotControler::getInstance();
        // The shared PPD folder goes first, then the printers. The finish message appears only if
        // removeAllPrinter() answers true.
        hot.removeSharePpdFolder();
        MsgIssue::quietInfo(pane, msg(MSG_CHK_PRN));
        hot.setMessageComponent(pane);
        removed = hot.removeAllPrinter();
        if (removed)
            MsgIssue::info(pane, msg(MSG_FINISH));
    } catch (...) {
        removed = handled();
    }
    _pause();
    return removed;
}

// Tests the folder in steps and keeps the first reason found. Each later step runs only while
// refused is still null, so the operator gets a single advice, and the walk through the trees for
// their size is spared for a folder already refused.
bool ZvkTovra::_checkWorkDir(const QString& folder)
{
    const rip::XmlEnv* env = rip::XmlEnv::getInstance();
    const QString target = FileOperation::canonicalPath(folder);
    const QString install = FileOperation::canonicalPath(env->getRootDir());
    const char* refused = nullptr;
    QVariant arg;
    if (target == install)
        refused = MSG_INSTALL_DIR;
    else if (QDir(target).isRoot())
        refused = MSG_ROOT_DIR;
    if (refused == nullptr) {
        const QString oldRoot = FileOperation::canonicalPath(env->getJobRootDirectory());
        for (const QString& tree : {env->getOrgDirPrefix(), env->getLayoutDirPrefix()}) {
            const QString from = FileOperation::canonicalPath(jobTree(oldRoot, tree));
            const QString to = FileOperation::canonicalPath(jobTree(target, tree));
            // Old and new trees must not overlap. The move copies first and then removes the old
            // trees, so a copy lying inside one of them would be removed with it.
            if (FileOperation::isInside(to, from) || FileOperation::isInside(oldRoot, to)) {
                refused = MSG_NESTED;
                break;
            }
            // A job tree that already has content is refused because a failed copy is undone by
            // removing the new trees whole, which would take jobs that were there before.
            if (QDir(to).exists() && !QDir(to).isEmpty()) {
                refused = MSG_JOBS_EXIST;
                arg = to;
                break;
            }
        }
    }
    // The chosen folder may not exist yet, so rights and free space are asked of its nearest
    // existing ancestor, where it would be created.
    const QString writable = existingAncestor(target);
    // Creating entries in a folder takes both write and search permission, hence W_OK together
    // with X_OK.
    if (refused == nullptr && (!QFileInfo(writable).isDir() || ::access(QFile::encodeName(writable).constData(), W_OK | X_OK) != 0)) {
        refused = MSG_NOT_WRITABLE;
        arg = target;
    }
    if (refused == nullptr) {
        const QString oldRoot = env->getJobRootDirectory();
        // The room must hold both trees and the reserve that is to stay free on the disk, because
        // old and new copies exist side by side until the old ones are removed.
        const qint64 needed = treeSize(jobTree(oldRoot, env->getOrgDirPrefix()))
                              + treeSize(jobTree(oldRoot, env->getLayoutDirPrefix())) + env->queryDiskKeepByte();
        const QStorageInfo drive(writable);
        if (drive.isValid() && drive.bytesAvailable() < needed) {
            refused = MSG_NO_SPACE;
            // Rounds up to whole megabytes so that the figure is never too small: 5,000,000 bytes
            // plus 1,048,575, shifted right by 20, gives 5, while 1 byte gives 1.
            arg = QString::number((needed + (1 << 20) - 1) >> 20) + QStringLiteral(" MB");
        }
    }
    if (refused == nullptr)
        return true;
    // arg stays invalid for the reasons without a placeholder, and that selects the plain text.
    MsgIssue::advice(arg.isValid() ? msg(refused, arg) : msg(refused));
    return false;
}

bool ZvkTovra::_processChangeWorkDir(rip::StartupWindow& window)
{
    QWidget* pane = window.getGuidance();
    // Two flags tell the outcomes apart: result is the return value, and skipped marks a run in
    // which nothing was to be moved. A skipped run still returns true but does not claim that the
    // jobs were moved.
    bool result = true;
    bool skipped = false;
    try {
        rip::XmlEnv* env = rip::XmlEnv::getInstance();
        const QString oldRoot = env->getJobRootDirectory();
        if (oldRoot.isEmpty()) {
            MsgIssue::warning(pane, msg(MSG_NO_ORG_WORK_DIR));
            skipped = true;
        } else {
            const QString chosen = rip::JobFolderSelector(nullptr).getFolder();
            // Cancel and the choice of the present folder both count as skipped. Comparing
            // canonical paths also catches the same folder written in another way.
            if (chosen.isEmpty() || FileOperation::canonicalPath(chosen) == FileOperation::canonicalPath(oldRoot)) {
                skipped = true;
            } else if (!_checkWorkDir(chosen)) {
                result = false;
            } else {
                const QString newRoot = FileOperation::canonicalPath(chosen);
                rip::SimpleExceptionHandler& h = rip::SimpleExceptionHandler::getInstance();
                const QStringList trees{env->getOrgDirPrefix(), env->getLayoutDirPrefix()};
                MsgIssue::quietInfo(pane, msg(MSG_COPY_JOB));
                bool copied = true;
                for (const QString& tree : trees) {
                    const QString from = jobTree(oldRoot, tree);
                    // After the first failure no further tree is copied. A tree that does not
                    // exist is passed over and does not count as a failure.
                    if (copied && QFileInfo(from).isDir())
                        copied = rip::FileOperation::copyDirsRetry(from, jobTree(newRoot, tree), h);
                }
                // One removal loop serves both outcomes: after a complete copy the old trees go,
                // after a failed one the partial new trees go. One full set of jobs therefore
                // remains either way.
                const QString& removedRoot = copied ? oldRoot : newRoot;
                if (copied) {
                    // The new root is saved before anything of the old one is removed. Otherwise a
                    // failed save would leave the settings pointing to trees that are gone.
                    env->setJobRootDirectory(newRoot);
                    if (!env->saveProperty()) {
                        // Puts the old root back in memory, so that the running environment agrees
                        // with what was last saved.
                        env->setJobRootDirectory(oldRoot);
                        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the new job folder could not be saved"));
                    }
                    MsgIssue::quietInfo(pane, msg(MSG_RMV_JOB));
                } else {
                    MsgIssue::warning(pane, msg(MSG_COPY_FAILED));
                    result = false;
                }
                for (const QString& tree : trees) {
                    const QString path = jobTree(removedRoot, tree);
                    // A tree that cannot be removed only brings a notice and leaves result as it
                    // is, since the jobs are already complete in the root in use.
                    if (QFileInfo::exists(path) && !rip::FileOperation::removePathsLater(path, h))
                        MsgIssue::quietInfo(pane, msg(MSG_RMV_FAILED));
                }
            }
        }
    } catch (...) {
        result = handled();
    }
    if (!result)
        MsgIssue::warning(pane, msg(MSG_MOVE_FAILED));
    else if (!skipped)
        MsgIssue::info(pane, msg(MSG_MOVED));
    _pause();
    return result;
}

bool ZvkTovra::_processPrinterManage(rip::StartupWindow& window)
{
    QWidget* pane = window.getGuidance();
    rip::Prologue::checkJobFolderSelection(pane);
    // A failed driver check has already gone through the Epilogue, so nothing is reported here.
    if (!_prepareSharingAndDriver(pane))
        return false;
    window.close();
    // An invisible owner that bears the product icon; closing the management window opened
    // this way ends the program.
    auto* owner = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    owner->setAttribute(Qt::WA_DontShowOnScreen);
    const QImage icon = rip::ResourceLoader::getInstance().getProductIconImage();
    if (!icon.isNull())
        owner->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    bool opened = false;
    try {
        // Without the management window's class (reported by the controller) nothing would
        // ever end the program.
        opened = ModelControler::getInstance().createPrnManageWindow(owner, false)
                 && rip::ClassUtil::isRegistered(cmn::MessageFormat::format(
                     L(ModelControler::PTN_MANAGE_WINDOW), rip::AppStat::getInstance().getPackageDesc()));
    } catch (...) {
        handled();
    }
    // On success the owner has to live on, as the management window hangs on it. On failure no one
    // else holds it, so it is deleted here.
    if (!opened)
        delete owner;
    return opened;
}

} // namespace tovra
