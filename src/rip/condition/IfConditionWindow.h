#pragma once

#include <QString>

class QWidget;

namespace rip {

// What a condition store asks of the open condition window of its printer and method: its
// messages, its guidance pane, its progress bar and its enabled state. The window calls the
// store's notifyConditionWindowClosed() when it closes.
class IfConditionWindow {
public:
    virtual ~IfConditionWindow() = default;

    virtual void showAdvice(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;
    virtual void showInfo(const QString& text) = 0;
    virtual void showQuietInfo(const QString& text) = 0;
    virtual void showWarning(const QString& text) = 0;
    virtual QWidget* getGuidance() = 0;

    // The progress bar's animations and its running display.
    virtual void showForwardAnimation() = 0;
    virtual void showForwardReverseAnimation() = 0;
    virtual void showReverseAnimation() = 0;
    virtual void showReverseForwardAnimation() = 0;
    virtual void startProgress() = 0;
    virtual void stopProgress() = 0;

    virtual void setWindowEnabled(bool enabled) = 0;
    // Brings the window to the front (it was opened again).
    virtual void toFront() = 0;
    // Closes the window without asking (its job editor closed).
    virtual void dispose() {}
};

} // namespace rip
