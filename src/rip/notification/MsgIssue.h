#pragma once

#include "rip/notification/IfMsgPresenter.h"

#include <QColor>
#include <QString>

#include <memory>

class QWidget;

namespace cmn {
class Logger;
}

namespace rip {

// Every message shown to the operator, and every yes/no question, goes through here: the
// kind's sound plays, the text is logged (line breaks become blanks; questions with their
// answer, " --> [YES]", " --> [NO]", " --> [CANCEL]" or " --> [CLOSE]"), and the installed
// presenter (IfMsgPresenter) shows it. Texts arrive already localised.
//
//   kind        title key (message/question)  log level  pane colour
//   error       "w801" / "w801"               SEVERE     COLOR_ERR (255, 0, 0)
//   info        "w800" / "w803"               INFO       COLOR_INFO (black)
//   quietInfo   "w800" (no sound)             INFO       COLOR_INFO
//   warning     "w802" / "w802"               WARNING    COLOR_WARN (225, 0, 0)
//   advice      "w804"                        INFO       COLOR_ADVICE (blue)
//
// Without a component the message is a box without parent; without a logger the application
// log is used (only once the environment document is loaded, so that an early message does
// not create the application log before its folder is known).
//
// All operations may be called from any thread; none holds a lock while the presenter
// shows or asks. Callers must not hold a lock that the GUI thread may need while they ask.
class MsgIssue final
{
public:
    MsgIssue() = delete;

    static const QColor COLOR_ERR;
    static const QColor COLOR_INFO;
    static const QColor COLOR_WARN;
    static const QColor COLOR_ADVICE;

    // Installs the presenter; returns the one installed before. A null presenter restores
    // the default HeadlessMsgPresenter.
    static std::shared_ptr<IfMsgPresenter> setPresenter(std::shared_ptr<IfMsgPresenter> presenter);
    static std::shared_ptr<IfMsgPresenter> getPresenter();

    using LoggerPtr = std::shared_ptr<cmn::Logger>;

    static void error(QWidget* component, const QString& text, const LoggerPtr& logger);
    static void error(QWidget* component, const QString& text);
    static void error(const QString& text, const LoggerPtr& logger);
    static void error(const QString& text);

    static void info(QWidget* component, const QString& text, const LoggerPtr& logger);
    static void info(QWidget* component, const QString& text);
    static void info(const QString& text, const LoggerPtr& logger);
    static void info(const QString& text);

    static void quietInfo(QWidget* component, const QString& text, const LoggerPtr& logger);
    static void quietInfo(QWidget* component, const QString& text);
    static void quietInfo(const QString& text, const LoggerPtr& logger);
    static void quietInfo(const QString& text);

    static void warning(QWidget* component, const QString& text, const LoggerPtr& logger);
    static void warning(QWidget* component, const QString& text);
    static void warning(const QString& text, const LoggerPtr& logger);
    static void warning(const QString& text);

    static void advice(QWidget* component, const QString& text, const LoggerPtr& logger);
    static void advice(QWidget* component, const QString& text);
    static void advice(const QString& text, const LoggerPtr& logger);
    static void advice(const QString& text);

    // Yes/no questions: 0 yes, 1 no, 2 cancel, -1 closed. Callers that retry treat every
    // answer but 1 as yes.
    static int errorYesNo(QWidget* component, const QString& text, const LoggerPtr& logger);
    static int errorYesNo(QWidget* component, const QString& text);
    static int errorYesNo(const QString& text, const LoggerPtr& logger);
    static int errorYesNo(const QString& text);

    static int infoYesNo(QWidget* component, const QString& text, const LoggerPtr& logger);
    static int infoYesNo(QWidget* component, const QString& text);
    static int infoYesNo(const QString& text, const LoggerPtr& logger);
    static int infoYesNo(const QString& text);

    static int warningYesNo(QWidget* component, const QString& text, const LoggerPtr& logger);
    static int warningYesNo(QWidget* component, const QString& text);
    static int warningYesNo(const QString& text, const LoggerPtr& logger);
    static int warningYesNo(const QString& text);

    // Texts joined by line breaks ("{0}\n{1}", ...).
    static QString concat(const QString& a, const QString& b);
    static QString concat(const QString& a, const QString& b, const QString& c);
    static QString concat(const QString& a, const QString& b, const QString& c, const QString& d);
    // Texts joined by single blanks ("{0} {1}", ...).
    static QString connect(const QString& a, const QString& b);
    static QString connect(const QString& a, const QString& b, const QString& c);

    // The colour of a kind's line in a guidance pane.
    static QColor colorOf(MsgKind kind);

private:
    static void _showMessage(QWidget* component, const QString& text, MsgKind kind,
                             const LoggerPtr& logger, bool defaultLogger);
    static int _showConfirm(QWidget* component, const QString& text, MsgKind kind,
                            const LoggerPtr& logger, bool defaultLogger);
};

} // namespace rip
