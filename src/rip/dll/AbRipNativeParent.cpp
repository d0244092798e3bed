/*
 * Receives what a native library reports while it works and passes it to a progress observer, a
 * logger and the operator, and answers whether the library should stop. The binding's state is
 * split over several small locks; observers, hooks and message boxes are called after the needed
 * pointer or function was copied and the small lock released. Messages raised while a SyncCall is
 * open on the thread are queued and shown when the outermost one closes. The work-space check and
 * the main-window sink are shared by all bindings and have one lock of their own.
 */
#include "rip/dll/AbRipNativeParent.h"

#include "cmn/dll/NativeErrorConverter.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/lang/Installed.h"
#include "rip/exception/IfApplicationRun.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/dll/IfProgressObserver.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/notification/MsgIssue.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace rip {

namespace {

// A message waiting for the outermost SyncCall of its thread to end. The binding is not owned; its
// destructor takes its entries out of the list of the thread it runs on.
struct Deferred
{
    AbRipNativeParent* binding;
    AbRipNativeParent::ShowKind kind;
    QString text;
};

// Messages of synchronised operations running on this thread, shown once the last one ends.
thread_local int t_nSyncDepth = 0;
thread_local QList<Deferred> t_deferred;

// Guards both hooks below. Being a function-local static, it is built on first use and so is ready
// whenever a hook is first set or read.
QMutex& hookLock()
{
    static QMutex m;
    return m;
}

std::function<bool()>& workSpaceChecker()
{
    static std::function<bool()> f;
    return f;
}

std::function<bool(AbRipNativeParent::ShowKind, const QString&)>& mainWindowSink()
{
    static std::function<bool(AbRipNativeParent::ShowKind, const QString&)> f;
    return f;
}

// Flushed at once, since stdout may be buffered when it does not lead to a console.
void printLine(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

AbRipNativeParent::AbRipNativeParent() = default;

AbRipNativeParent::~AbRipNativeParent()
{
    // Drop messages of this binding that a synchronised operation left on this thread.
    for (qsizetype i = t_deferred.size() - 1; i >= 0; --i) {
        // Walking from the back keeps the indexes still to be visited valid after a removal.
        if (t_deferred.at(i).binding == this)
            t_deferred.removeAt(i);
    }
}

// Gives up only the binding's own reference. A callback that has already fetched the logger
// through getLogger holds a shared pointer and can finish its line.
void AbRipNativeParent::disposeLogger()
{
    QMutexLocker lock(&i_lockState);
    i_oLogger.reset();
}

std::shared_ptr<cmn::Logger> AbRipNativeParent::getLogger() const
{
    QMutexLocker lock(&i_lockState);
    return i_oLogger;
}

QWidget* AbRipNativeParent::getMessageComponent() const
{
    QMutexLocker lock(&i_lockState);
    return i_cmpDispMsg;
}

void AbRipNativeParent::setMessageComponent(QWidget* component)
{
    QMutexLocker lock(&i_lockState);
    i_cmpDispMsg = component;
}

void AbRipNativeParent::setProgressObserver(IfProgressObserver* observer)
{
    QMutexLocker lock(&i_lockState);
    i_ovsvrProgress = observer;
}

// Only raises the flag; the run stops when the library next asks through queryCancel or
// notifyProgress and acts on the answer.
void AbRipNativeParent::indicateCancel()
{
    QMutexLocker lock(&i_lockCancel);
    i_bCancel.setboolean(true);
}

// Must come before the native operation, and a cancel counts only if given after it, because the
// flag is cleared here. The value -1 lets a first page 0 or percent 0 through as a change, and the
// counter at 0 makes the first cancel query check the disk. The locks are taken one after the
// other, never nested.
void AbRipNativeParent::startProgress()
{
    {
        QMutexLocker lock(&i_lockState);
        i_nmLastPage = -1;
        i_vlLastPercent = -1;
        i_cntQueryCancel = 0;
    }
    {
        QMutexLocker lock(&i_lockCancel);
        i_bCancel.setboolean(false);
    }
    QMutexLocker lock(&i_lockComplete);
    i_bComplete.setboolean(false);
}

void AbRipNativeParent::stopProgress()
{
    QMutexLocker lock(&i_lockComplete);
    i_bComplete.setboolean(true);
}

bool AbRipNativeParent::isCancel() const
{
    QMutexLocker lock(&i_lockCancel);
    return i_bCancel.booleanValue();
}

bool AbRipNativeParent::isComplete() const
{
    QMutexLocker lock(&i_lockComplete);
    return i_bComplete.booleanValue();
}

QString AbRipNativeParent::querySourcePath() { return i_sSrcPath; }
QString AbRipNativeParent::queryJobDir() { return i_sJobDir; }
QString AbRipNativeParent::queryJobWorkDir() { return i_sJobWorkDir; }

bool AbRipNativeParent::queryCancel()
{
    qint64 taken;
    {
        QMutexLocker lock(&i_lockState);
        taken = i_cntQueryCancel++;
    }
    // With a cycle of 100, the queries numbered 0, 100, 200 and so on check the disk and those
    // between skip it. Too little work space is answered to the library like a cancel, while
    // isCancel stays false.
    const bool diskOk = taken % CYCLE_DISK_FREE_CHECK != 0 || _checkWorkSpace();
    // _detectCancel stands first so that the observer hears of a cancel even when the disk check
    // has already decided the answer.
    return _detectCancel() || !diskOk;
}

IfProgressObserver* AbRipNativeParent::_progressObserver() const
{
    QMutexLocker lock(&i_lockState);
    return i_ovsvrProgress;
}

int AbRipNativeParent::_lastPhase() const
{
    QMutexLocker lock(&i_lockState);
    return i_idxLastPhase;
}

// The hook is copied and run outside its lock. If it throws, the exception is handled and the
// space counts as sufficient, so a broken check does not stop a run.
bool AbRipNativeParent::_checkWorkSpace()
{
    std::function<bool()> check;
    {
        QMutexLocker lock(&hookLock());
        check = workSpaceChecker();
    }
    if (!check)
        return true;
    try {
        return check();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return true;
}

// The flag is left set, so the observer is told again at each query until startProgress clears it.
bool AbRipNativeParent::_detectCancel()
{
    IfProgressObserver* observer = _progressObserver();
    bool cancel;
    {
        QMutexLocker lock(&i_lockCancel);
        cancel = i_bCancel.booleanValue();
    }
    // Told outside the flag's lock: an observer may cancel again from its notification.
    if (cancel && observer)
        observer->notifyCancelDetected();
    return cancel;
}

// Phase, page and percent go through the single notifications, each dropping what is not news, and
// the cancel answer comes last.
bool AbRipNativeParent::notifyProgress(int phase, int percent, int page)
{
    notifyPhaseChanged(phase);
    notifyPageChanged(page);
    notifyPercent(percent);
    return queryCancel();
}

void AbRipNativeParent::notifyPhaseChanged(int phase)
{
    IfProgressObserver* observer;
    {
        // The phase is kept also without an observer: the RIP binding pauses by it.
        QMutexLocker lock(&i_lockState);
        observer = i_ovsvrProgress;
        if (phase == i_idxLastPhase)
            return;
        i_idxLastPhase = phase;
    }
    if (observer)
        observer->notifyPhaseChanged(phase);
}

// Passes on rising page numbers only: reports of 1, 2, 2, 1, 3 reach the observer as 1, 2, 3.
// Without an observer the number is not stored, so one set later still gets the next report.
void AbRipNativeParent::notifyPageChanged(int page)
{
    IfProgressObserver* observer;
    {
        QMutexLocker lock(&i_lockState);
        observer = i_ovsvrProgress;
        if (!observer || page <= i_nmLastPage)
            return;
        i_nmLastPage = page;
    }
    observer->notifyPageChanged(page);
}

// Drops only an immediate repeat, so the percentage may fall: 40, 40, 55, 10 is passed on as 40,
// 55, 10.
void AbRipNativeParent::notifyPercent(int percent)
{
    IfProgressObserver* observer;
    {
        QMutexLocker lock(&i_lockState);
        observer = i_ovsvrProgress;
        if (!observer || percent == i_vlLastPercent)
            return;
        i_vlLastPercent = percent;
    }
    observer->notifyPercentChanged(percent);
}

QString AbRipNativeParent::buildFilePos(const QString& file, int line)
{
    QString name = file;
    const qsizetype sep = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (sep >= 0)
        name = name.mid(sep + 1);
    // Searched after the path is removed, so a dot in a folder name does not shorten the result.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    QString pos = QStringLiteral("{") + name + QLatin1Char(':') + QString::number(line);
    if (pos.size() < LEN_LOG_FILEPOS)
        pos = pos.leftJustified(LEN_LOG_FILEPOS, QLatin1Char(' '));
    return pos + QStringLiteral("} ");
}

void AbRipNativeParent::notifyLog(int level, const QString& text, const QString& file, int line)
{
    const std::shared_ptr<cmn::Logger> logger = getLogger();
    if (!logger)
        return;
    try {
        // Two blanks per level above 1; a library's nonsense level must not overflow the count.
        const qint64 deeper = std::clamp<qint64>(static_cast<qint64>(level) - 1, 0, MAX_LOG_INDENT_LEVEL);
        // Level 1 and below give no blanks, level 3 gives 4, and level 1000 is held at 64 steps,
        // which is 128 blanks.
        const QString indent(static_cast<qsizetype>(deeper * 2), QLatin1Char(' '));
        logger->log(cmn::Level::INFO, buildFilePos(file, line) + indent + text);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        try {
            // The fallback line carries the raw values, so the entry is not lost when only
            // building it failed. A second failure is swallowed.
            logger->log(cmn::Level::INFO,
                        cmn::MessageFormat::format(QString::fromLatin1(INVALID_LOG_NOTIFY), QString::number(level),
                                                   text, file, QString::number(line)));
        } catch (...) {
        }
    }
}

// The message is built and logged under i_lockError and shown afterwards. It is assigned before
// the logging, so it still reaches the operator if the logging or the advice lookup throws. If
// building it throws, it stays empty, no warning is shown, and only the raw values are logged.
// Without a logger the line goes to the console.
void AbRipNativeParent::notifyError(int id, int code, const QString& text, const QString& file, int line)
{
    const std::shared_ptr<cmn::Logger> logger = getLogger();
    QString message;
    QString advice;
    try {
        QMutexLocker lock(&i_lockError);
        const QString pos = buildFilePos(file, line);
        message = cmn::NativeErrorConverter::buildMessage(id, code, text, i_oTarget);
        if (logger)
            logger->log(cmn::Level::WARNING, pos + message);
        else
            printLine(pos + message);
        advice = cmn::NativeErrorConverter::createAdviceMessage(id, code);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        if (logger) {
            try {
                logger->log(cmn::Level::WARNING,
                            cmn::MessageFormat::format(QString::fromLatin1(INVALID_ERROR_NOTIFY), QString::number(id),
                                                       QString::number(code), text, file, QString::number(line)));
            } catch (...) {
            }
        }
    }
    // Shown outside every lock of the binding: a message box may wait for the GUI thread.
    try {
        if (!message.isEmpty())
            _show(ShowKind::Warning, message);
        if (!advice.isNull())
            _show(ShowKind::Advice, advice);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbRipNativeParent::refuse(const QString& text)
{
    try {
        // A message on the binding's component is logged on its logger by the message itself.
        std::shared_ptr<cmn::Logger> logger = getMessageComponent() ? nullptr : getLogger();
        // With a component set, logger is null at this point and stays so, which keeps the text
        // from being logged twice. The application log steps in only when there is neither
        // component nor logger.
        if (!logger && !getMessageComponent())
            logger = AppLogger::getLogger();
        if (logger)
            logger->log(cmn::Level::WARNING, text);
        _show(ShowKind::Warning, text);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// A status of 7, for example, is logged as unknown and returned as -1. A failure while logging is
// swallowed, so the caller still gets its status.
int AbRipNativeParent::normalizeStatus(int status) const
{
    if (status == NATIVE_SUCCESS || status == NATIVE_FAILED || status == NATIVE_CANCEL || status == NATIVE_RETRY_ERROR)
        return status;
    try {
        std::shared_ptr<cmn::Logger> logger = getLogger();
        if (!logger)
            logger = AppLogger::getLogger();
        if (logger)
            logger->log(cmn::Level::WARNING,
                        cmn::MessageFormat::format(QString::fromLatin1(UNKNOWN_STATUS), QString::number(status)));
    } catch (...) {
    }
    return NATIVE_FAILED;
}

void AbRipNativeParent::_show(ShowKind kind, const QString& text)
{
    // The depth belongs to the thread and not to one binding, so a message of a second binding
    // also waits while this thread is inside a SyncCall on the first.
    if (t_nSyncDepth > 0) {
        t_deferred.append({this, kind, text});
        return;
    }
    if (kind == ShowKind::Warning)
        _showWarning(text);
    else
        _showAdvice(text);
}

// A component takes precedence over the main window's sink. The sink is copied under the lock and
// called after it, so it may itself set a hook or show further messages. With neither in place
// nothing is shown.
void AbRipNativeParent::_showWarning(const QString& text)
{
    if (QWidget* component = getMessageComponent()) {
        MsgIssue::warning(component, text, getLogger());
        return;
    }
    std::function<bool(ShowKind, const QString&)> sink;
    {
        QMutexLocker lock(&hookLock());
        sink = mainWindowSink();
    }
    if (sink)
        sink(ShowKind::Warning, text);
}

void AbRipNativeParent::_showAdvice(const QString& text)
{
    if (QWidget* component = getMessageComponent()) {
        MsgIssue::advice(component, text, getLogger());
        return;
    }
    std::function<bool(ShowKind, const QString&)> sink;
    {
        QMutexLocker lock(&hookLock());
        sink = mainWindowSink();
    }
    if (sink)
        sink(ShowKind::Advice, text);
}

// Replaces the former check for all bindings. An empty function removes it, and the space then
// counts as sufficient.
void AbRipNativeParent::setWorkSpaceChecker(std::function<bool()> check)
{
    QMutexLocker lock(&hookLock());
    workSpaceChecker() = std::move(check);
}

void AbRipNativeParent::setMainWindowSink(std::function<bool(ShowKind, const QString&)> sink)
{
    QMutexLocker lock(&hookLock());
    mainWindowSink() = std::move(sink);
}

// The monitor is recursive, so an operation may open a second SyncCall on the same binding and
// thread; the depth is then 2.
AbRipNativeParent::SyncCall::SyncCall(AbRipNativeParent& binding) : i_binding(binding)
{
    i_binding.i_lock.lock();
    ++t_nSyncDepth;
}

AbRipNativeParent::SyncCall::~SyncCall()
{
    --t_nSyncDepth;
    i_binding.i_lock.unlock();
    // Of two nested calls the inner one leaves the depth at 1 and shows nothing; the outer one
    // reaches 0 and shows the messages of both.
    if (t_nSyncDepth == 0)
        _flushDeferred();
}

void AbRipNativeParent::_flushDeferred()
{
    while (!t_deferred.isEmpty()) {
        // Taken out before it is shown, because a message box may run an event loop in which
        // another SyncCall ends and flushes the same list. The entry would otherwise appear twice.
        const Deferred d = t_deferred.takeFirst();
        try {
            if (d.kind == ShowKind::Warning)
                d.binding->_showWarning(d.text);
            else
                d.binding->_showAdvice(d.text);
        } catch (...) {
            // One message that cannot be shown does not hold back those after it.
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

void AbRipNativeParent::reportLoadFailure(const QString& name, const QString& error, bool quiet)
{
    if (quiet) {
        printLine(cmn::MessageFormat::format(QString::fromLatin1(NO_LIBRARY), name));
        return;
    }
    // Logging and showing are guarded separately, so a failure in one does not prevent the other
    // or the abort below.
    try {
        AppLogger::getLogger()->log(cmn::Level::SEVERE, error,
                                    std::make_exception_ptr(std::runtime_error(error.toStdString())));
    } catch (...) {
    }
    try {
        MsgIssue::error(MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(KEY_DLL_LOAD), QVariant(name)));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // The program ends only if an application run is installed; otherwise the call returns to the
    // binding that reported the failure.
    if (const auto run = cmn::Installed<IfApplicationRun>::get())
        run->abort();
}

} // namespace rip
