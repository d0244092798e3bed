#pragma once

#include "rip/instance/IfMainWindow.h"

#include <QMutex>

namespace rip {

// The main window of a run without windows: messages go to MsgIssue without a component (so
// the installed presenter shows and logs them), the progress is only remembered.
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
