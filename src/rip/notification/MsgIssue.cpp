/*
 * Takes each message or question through sound, title lookup, log and presenter. The public
 * overloads differ only in whether a component and a logger are given, and all end in _showMessage
 * or _showConfirm. A message is logged before it is shown, a question after it is answered,
 * because its log line includes the answer. Failures of sound, title lookup or logging are
 * swallowed so that the operator still sees the text. The installed presenter is state shared by
 * all threads and is read and replaced under c_lock.
 */
#include "rip/notification/MsgIssue.h"

#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/HeadlessMsgPresenter.h"
#include "rip/notification/SoundIssue.h"

#include <QMutex>

namespace rip {

const QColor MsgIssue::COLOR_ERR(255, 0, 0);
const QColor MsgIssue::COLOR_INFO(0, 0, 0);
const QColor MsgIssue::COLOR_WARN(225, 0, 0);
const QColor MsgIssue::COLOR_ADVICE(0, 0, 255);

namespace {

const char* const TITLE_INFO = "w800";
const char* const TITLE_ERROR = "w801";
const char* const TITLE_WARNING = "w802";
const char* const TITLE_INFO_QUESTION = "w803";
const char* const TITLE_ADVICE = "w804";

const char* const ANSWER_YES = " --> [YES]";
const char* const ANSWER_NO = " --> [NO]";
const char* const ANSWER_CANCEL = " --> [CANCEL]";
const char* const ANSWER_CLOSE = " --> [CLOSE]";

// Guards the presenter pointer alone; it is released before the presenter is called.
QMutex c_lock;

// Hands out the shared slot itself, so callers must hold c_lock while they read or assign it. The
// default presenter is created on first use, which makes messages possible before anything has
// been installed.
std::shared_ptr<IfMsgPresenter>& _presenter()
{
    static std::shared_ptr<IfMsgPresenter> c_presenter = std::make_shared<HeadlessMsgPresenter>();
    return c_presenter;
}

const cmn::Level& _levelOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error: return cmn::Level::SEVERE;
    case MsgKind::Warning: return cmn::Level::WARNING;
    default: return cmn::Level::INFO;
    }
}

// Without the localised text the title is empty; a missing title must not stop the message.
QString _title(const char* key)
{
    try {
        return LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
    } catch (...) {
        return QString("");
    }
}

// The pair "\r\n" has to be replaced first: "a\r\nb" then becomes "a b", whereas replacing the
// single characters first would leave two blanks.
QString _oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// A logger passed by the caller is used as it is, and a null one means no log line. The
// application log is chosen just when the caller used an overload without a logger, and a null
// result there also means the line is dropped.
std::shared_ptr<cmn::Logger> _logger(const MsgIssue::LoggerPtr& given, bool defaultLogger)
{
    if (!defaultLogger)
        return given;
    if (!FoundationEnv::isEnvLoaded())
        return nullptr;
    return AppLogger::getLogger();
}

void _playSound(MsgKind kind)
{
    // The sound settings live in the installation: no sound before the environment exists.
    if (!FoundationEnv::isEnvLoaded())
        return;
    // Sound settings may throw when they cannot be read; the message matters more than its sound,
    // so the failure ends here.
    try {
        switch (kind) {
        case MsgKind::Error: SoundIssue::error(); break;
        case MsgKind::Info: SoundIssue::info(); break;
        case MsgKind::Warning: SoundIssue::warning(); break;
        case MsgKind::Advice: SoundIssue::advice(); break;
        case MsgKind::QuietInfo: break;
        }
    } catch (...) {
    }
}

} // namespace

std::shared_ptr<IfMsgPresenter> MsgIssue::setPresenter(std::shared_ptr<IfMsgPresenter> presenter)
{
    QMutexLocker guard(&c_lock);
    // This copy keeps the previous presenter alive past the assignment, so it is not destroyed
    // while the lock is held and the caller can reinstall it later.
    auto old = _presenter();
    _presenter() = presenter ? std::move(presenter) : std::make_shared<HeadlessMsgPresenter>();
    return old;
}

// Returns a shared reference, so a presenter that is replaced while it shows a box stays alive
// until that call has finished.
std::shared_ptr<IfMsgPresenter> MsgIssue::getPresenter()
{
    QMutexLocker guard(&c_lock);
    return _presenter();
}

QColor MsgIssue::colorOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error: return COLOR_ERR;
    case MsgKind::Warning: return COLOR_WARN;
    case MsgKind::Advice: return COLOR_ADVICE;
    default: return COLOR_INFO;
    }
}

void MsgIssue::_showMessage(QWidget* component, const QString& text, MsgKind kind,
                            const LoggerPtr& logger, bool defaultLogger)
{
    if (kind != MsgKind::QuietInfo)
        _playSound(kind);
    const char* titleKey = kind == MsgKind::Error     ? TITLE_ERROR
                           : kind == MsgKind::Warning ? TITLE_WARNING
                           : kind == MsgKind::Advice  ? TITLE_ADVICE
                                                      : TITLE_INFO;
    const QString title = _title(titleKey);
    // Logging comes before showing because a modal box can block here for a long time, and the log
    // should already hold the text by then. A logging failure must not suppress the message.
    try {
        if (auto log = _logger(logger, defaultLogger))
            log->log(_levelOf(kind), _oneLine(text));
    } catch (...) {
    }
    if (auto p = getPresenter())
        p->showMessage(component, text, kind, title);
}

int MsgIssue::_showConfirm(QWidget* component, const QString& text, MsgKind kind,
                           const LoggerPtr& logger, bool defaultLogger)
{
    _playSound(kind);
    const char* titleKey = kind == MsgKind::Error     ? TITLE_ERROR
                           : kind == MsgKind::Warning ? TITLE_WARNING
                                                      : TITLE_INFO_QUESTION;
    const QString title = _title(titleKey);
    // Counts as closed without an answer unless the presenter returns something else.
    int answer = -1;
    if (auto p = getPresenter())
        answer = p->showConfirm(component, text, kind, title);
    try {
        if (auto log = _logger(logger, defaultLogger)) {
            // Values other than 0, 1 and 2 are logged as closed. With the text "Retry?" and answer
            // 1 the log line reads "Retry? --> [NO]".
            const char* suffix = answer == 0   ? ANSWER_YES
                                 : answer == 1 ? ANSWER_NO
                                 : answer == 2 ? ANSWER_CANCEL
                                               : ANSWER_CLOSE;
            log->log(_levelOf(kind), _oneLine(text + QLatin1String(suffix)));
        }
    } catch (...) {
    }
    // The answer is returned even when writing it to the log failed.
    return answer;
}

// Generates the four overloads of one kind. The last argument separates "no logger named", which
// selects the application log, from a logger the caller passed, which is used even if null.
#define TOVRA_MSG_KIND(NAME, KIND)                                                             \
    void MsgIssue::NAME(QWidget* c, const QString& t, const LoggerPtr& l) { _showMessage(c, t, KIND, l, false); } \
    void MsgIssue::NAME(QWidget* c, const QString& t) { _showMessage(c, t, KIND, nullptr, true); } \
    void MsgIssue::NAME(const QString& t, const LoggerPtr& l) { _showMessage(nullptr, t, KIND, l, false); } \
    void MsgIssue::NAME(const QString& t) { _showMessage(nullptr, t, KIND, nullptr, true); }

TOVRA_MSG_KIND(error, MsgKind::Error)
TOVRA_MSG_KIND(info, MsgKind::Info)
TOVRA_MSG_KIND(quietInfo, MsgKind::QuietInfo)
TOVRA_MSG_KIND(warning, MsgKind::Warning)
TOVRA_MSG_KIND(advice, MsgKind::Advice)
#undef TOVRA_MSG_KIND

#define TOVRA_ASK_KIND(NAME, KIND)                                                             \
    int MsgIssue::NAME(QWidget* c, const QString& t, const LoggerPtr& l) { return _showConfirm(c, t, KIND, l, false); } \
    int MsgIssue::NAME(QWidget* c, const QString& t) { return _showConfirm(c, t, KIND, nullptr, true); } \
    int MsgIssue::NAME(const QString& t, const LoggerPtr& l) { return _showConfirm(nullptr, t, KIND, l, false); } \
    int MsgIssue::NAME(const QString& t) { return _showConfirm(nullptr, t, KIND, nullptr, true); }

TOVRA_ASK_KIND(errorYesNo, MsgKind::Error)
TOVRA_ASK_KIND(infoYesNo, MsgKind::Info)
TOVRA_ASK_KIND(warningYesNo, MsgKind::Warning)
#undef TOVRA_ASK_KIND

QString MsgIssue::concat(const QString& a, const QString& b)
{
    // An empty part still brings its separator: "a" and "" give "a\n". On screen the parts stand
    // on separate lines; in the log _oneLine turns each break into a blank.
    return a + QLatin1Char('\n') + b;
}

QString MsgIssue::concat(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char('\n') + b + QLatin1Char('\n') + c;
}

QString MsgIssue::concat(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return a + QLatin1Char('\n') + b + QLatin1Char('\n') + c + QLatin1Char('\n') + d;
}

QString MsgIssue::connect(const QString& a, const QString& b)
{
    return a + QLatin1Char(' ') + b;
}

QString MsgIssue::connect(const QString& a, const QString& b, const QString& c)
{
    // Empty parts are not skipped here either: "a", "" and "c" give two blanks between the
    // letters.
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

} // namespace rip
