#pragma once

#include <QString>

class QWidget;

namespace rip {

// The kinds of operator messages and questions.
enum class MsgKind { Error, Info, QuietInfo, Warning, Advice };

// The seam through which MsgIssue shows messages and asks questions. MsgIssue has logged the
// text and started the sound before it calls the presenter; the presenter only shows and asks.
//
// Install one with MsgIssue::setPresenter. The window program installs a presenter that
// shows message boxes and guidance-pane lines on the GUI thread (marshalling calls from
// other threads there and waiting for the answer); a headless program keeps the default
// HeadlessMsgPresenter; tests install a ScriptedMsgPresenter that records every message and
// answers questions from a script.
//
// Threads: both operations may be called on any thread (GUI event thread, job workers,
// native callbacks, the shut-down thread) and block that thread until the message is
// dismissed or the question answered. MsgIssue calls them while holding no lock of its own;
// callers of MsgIssue must not hold a lock that the GUI thread may need.
class IfMsgPresenter
{
public:
    virtual ~IfMsgPresenter() = default;

    // Shows a message of the kind. component: the target (a guidance pane gets a time-stamped
    // line "[HH:mm:ss] text" in the kind's colour instead of a box; any other component, or
    // none, a modal box over it). title: the localised box title.
    virtual void showMessage(QWidget* component, const QString& text, MsgKind kind,
                             const QString& title) = 0;

    // Asks a yes/no question of the kind (Error, Info or Warning) in a modal box, also when the
    // component is a guidance pane; a disabled parent is enabled for the time of the question.
    // Answer: 0 yes, 1 no, 2 cancel, -1 closed without an answer.
    virtual int showConfirm(QWidget* component, const QString& text, MsgKind kind,
                            const QString& title) = 0;
};

} // namespace rip
