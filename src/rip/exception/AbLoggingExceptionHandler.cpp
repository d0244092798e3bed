#include "rip/exception/AbLoggingExceptionHandler.h"

#include "cmn/exception/AbMethodControlException.h"
#include "cmn/exception/AbnormalReturnException.h"
#include "cmn/exception/BugAbortException.h"
#include "cmn/exception/ExceptionText.h"
#include "cmn/exception/NormalReturnException.h"
#include "cmn/exception/ProcessSkipException.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/lang/Installed.h"
#include "rip/exception/IfApplicationRun.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/stat/AppStat.h"

#include <atomic>
#include <stdexcept>

namespace rip {

namespace {

// Ends the program as an abort, through the application's end once one is installed.
void abortRun()
{
    if (const auto run = cmn::Installed<IfApplicationRun>::get())
        run->abort();
}
const char* const MSG_ABNORMAL = "ABNORMAL RETURN ({0})";
const char* const MSG_BUG = "BUG ({0})";
const char* const MSG_IGNORED = "EXCEPTION WAS IGNORED";
const char* const MSG_HANDLED = "EXCEPTION WAS HANDLED";
const char* const PATTERN_POINT = "at {0}.{1}:{2}";
const char* const KEY_OUT_MEM = "EJ0_APP016_OUT_MEM";
const char* const KEY_EXIT_AFTER_JOB = "AJ1_APP021_EXIT_AFTER_JOB_EXEC";
const char* const KEY_EXIT_AT_ONCE = "AJ1_APP020_EXIT_AT_ONCE";

// Set while an out-of-memory message is on screen: a second one is not stacked on it.
std::atomic<bool> c_bOutOfMemoryShowing{false};

// Depth of handling on this thread: a failure met while a failure is being logged (a log file
// that cannot be opened) is logged too, but asks for no second memory collection.
thread_local int c_nDepth = 0;

struct DepthGuard
{
    DepthGuard() { ++c_nDepth; }
    ~DepthGuard() { --c_nDepth; }
};

template <class E>
bool _is(std::exception_ptr t)
{
    try {
        std::rethrow_exception(t);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

bool AbLoggingExceptionHandler::_checkException(std::exception_ptr t)
{
    return _is<cmn::NormalReturnException>(t) || _is<cmn::ProcessSkipException>(t);
}

QString AbLoggingExceptionHandler::_getMethodControlExceptionPoint(std::exception_ptr t)
{
    try {
        std::rethrow_exception(t);
    } catch (const cmn::AbMethodControlException& e) {
        return cmn::MessageFormat::format(
            QString::fromLatin1(PATTERN_POINT),
            {e.getThrowClass(), e.getThrowMethod(), QString::number(e.getThrowLine())});
    } catch (...) {
    }
    throw std::invalid_argument("not a flow-control exception");
}

bool AbLoggingExceptionHandler::handleException(std::exception_ptr t)
{
    if (!t)
        return false;
    bool ignorable = false;
    bool bug = false;
    const DepthGuard depth;
    {
        QMutexLocker guard(&i_lock);
        ignorable = _checkException(t);
        try {
            if (_is<cmn::AbMethodControlException>(t)) {
                if (_is<cmn::AbnormalReturnException>(t)) {
                    _log(cmn::Level::FINE, QString::fromLatin1(MSG_ABNORMAL),
                         QVariant(_getMethodControlExceptionPoint(t)));
                } else if (_is<cmn::BugAbortException>(t)) {
                    bug = true;
                    _log(cmn::Level::SEVERE, QString::fromLatin1(MSG_BUG),
                         QVariant(_getMethodControlExceptionPoint(t)));
                }
            } else if (ignorable) {
                _log(cmn::Level::INFO, QString::fromLatin1(MSG_IGNORED), t);
            } else {
                _log(cmn::Level::WARNING, QString::fromLatin1(MSG_HANDLED), t);
            }
        } catch (...) {
        }
        if (!ignorable && c_nDepth == 1) {
            try {
                if (const auto run = cmn::Installed<IfApplicationRun>::get())
                    run->forceGc();
            } catch (...) {
            }
        }
    }
    // The operator is told, and the program aborted, after the lock is released: a message
    // box shown for a worker waits for the window thread, which may itself be reporting.
    if (cmn::ExceptionText::isOutOfMemory(t)) {
        try {
            _handleOutOfMemory();
        } catch (...) {
        }
    }
    if (bug)
        abortRun();
    return ignorable;
}

void AbLoggingExceptionHandler::_handleOutOfMemory()
{
    AppStat::getInstance().setOutOfMemory(true);
    const std::shared_ptr<IfApplicationRun> run = cmn::Installed<IfApplicationRun>::get();
    const bool jobsRunning = run && run->getExecutingJobCount() > 0;
    bool expected = false;
    if (c_bOutOfMemoryShowing.compare_exchange_strong(expected, true)) {
        try {
            MsgLocalizer& loc = MsgLocalizer::getInstance();
            const QString product = FoundationEnv::getProductName();
            const QString text = MsgIssue::concat(
                loc.getString(QString::fromLatin1(KEY_OUT_MEM)),
                loc.getFormatString(QString::fromLatin1(jobsRunning ? KEY_EXIT_AFTER_JOB : KEY_EXIT_AT_ONCE),
                                    QVariant(product)));
            MsgIssue::error(text);
        } catch (...) {
        }
        c_bOutOfMemoryShowing = false;
    }
    if (!jobsRunning)
        abortRun();
}

void AbLoggingExceptionHandler::_log(const cmn::Level& level, const QString& message,
                                     const QVariant& param)
{
    if (FoundationEnv::isEnvLoaded())
        AppLogger::getLogger()->log(level, message, param);
}

void AbLoggingExceptionHandler::_log(const cmn::Level& level, const QString& message,
                                     std::exception_ptr thrown)
{
    if (FoundationEnv::isEnvLoaded())
        AppLogger::getLogger()->log(level, message, thrown);
}

void AbLoggingExceptionHandler::_log(const cmn::Level& level, const QString& message,
                                     const QVariantList& params)
{
    if (FoundationEnv::isEnvLoaded())
        AppLogger::getLogger()->log(level, message, params);
}

void AbLoggingExceptionHandler::_log(const cmn::Level& level, const QString& message)
{
    if (FoundationEnv::isEnvLoaded())
        AppLogger::getLogger()->log(level, message);
}

} // namespace rip
