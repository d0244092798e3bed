#pragma once

#include "rip/instance/IfMainWindow.h"

#include <QPointer>

namespace rip {

class AbMainWindow;

// The main window as workers see it (MainWindow::getIfMainWindow): each change is handed to
// the GUI thread and never waits there; once the window is gone the calls do nothing.
class MainWindowBridge final : public IfMainWindow
{
public:
    explicit MainWindowBridge(AbMainWindow* window);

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
    template <class F>
    void _post(F work);

    QPointer<AbMainWindow> i_window;
};

} // namespace rip
