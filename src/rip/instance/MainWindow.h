#pragma once

#include <QList>

#include <atomic>
#include <functional>

class QWidget;

namespace rip {

class AbMainWindow;
class IfMainWindow;

// Holder of the process-wide main window, and of the message target: the guidance pane on
// which the native bindings show their warnings and advice. Written once during start-up on
// the main thread, before other threads read it.
class MainWindow final
{
public:
    MainWindow() = delete;

    static AbMainWindow* getWindow();
    // The main window as a widget (the parent of the dialogs it opens), for the windows that do
    // not see AbMainWindow; null while there is no main window or it was set without its widget.
    static QWidget* getWidget();
    // The main window's guidance pane as given to setWindow; null while there is no main
    // window. Core code shows the main window's messages on it through MsgIssue.
    static QWidget* getGuidance();
    // Stores the main window (and the same object as a widget) and makes its guidance pane
    // (AbMainWindow::getGuidance()) the message target. The main window calls it once it is
    // built (its second build phase).
    static void setWindow(AbMainWindow* window, QWidget* guidance, QWidget* widget = nullptr);
    // Makes a guidance pane the message target (the start-up window's, before the main window).
    static void initMessageTarget(QWidget* guidance);
    // Where messages of background work (job stores, the job pipeline, hot folders) are shown:
    // the main window's guidance pane once it exists, before that the pane last given to
    // initMessageTarget (the start-up window's); null when there is neither (headless runs).
    static QWidget* getMessageTarget();
    // A guidance pane that goes away: it is no longer the message target, and the bindings
    // that showed their messages on it show them on the main window's pane (or nowhere).
    static void releaseMessageTarget(QWidget* guidance);

    // Who shows messages on the target besides MsgIssue (the native bindings, which install
    // their follower at start-up): told each new target, with the pane it replaces when only
    // what showed on that pane moves (releaseMessageTarget), else with null.
    using TargetFollower = std::function<void(QWidget* target, QWidget* replaced)>;
    static void addMessageTargetFollower(TargetFollower follower);

    // What worker-thread work uses of the main window (the main window installs itself, a
    // null pointer goes back to the headless one); never null.
    static IfMainWindow& getIfMainWindow();
    static void setIfMainWindow(IfMainWindow* window);

private:
    static void _initMessageTarget(QWidget* guidance);
    // Tells every follower of a new target.
    static void _followTarget(QWidget* target, QWidget* replaced);

    static AbMainWindow* c_winMain;
    static QWidget* c_widgetMain;
    static QWidget* c_paneGuidance;
    static std::atomic<QWidget*> c_paneTarget;
};

} // namespace rip
