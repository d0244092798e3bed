#pragma once

#include "rip/instance/IfMainWindow.h"

#include <QMutex>

namespace rip {

// The main window of a run without it (headless, or before it is built): messages go to
// MsgIssue on the message target (the start-up window's guidance pane while there is one,
// else no component, so the installed presenter shows and logs them), the progress is only
// remembered.
class HeadlessMainWindow final : public IfMainWindow
{
public:
    void showAdvice(const QString& text) override;
    void showInfo(const QString& text) override;
    void showQuietInfo(const QString& text) override;
    void showWarning(const QString& text) override;
    void startProgress() override;
    void stopProgress() override;
    void clearProgress() override;
    void setProgress(qint32 percent) override;
    qint32 getProgress() const override;
    bool isProgressIndeterminate() const override;
    void setWindowEnabled(bool enabled) override;
    qint32 getMethod() const override;

private:
    mutable QMutex i_lock;
    qint32 i_nProgress = 0;
    bool i_bIndeterminate = false;
};

} // namespace rip
