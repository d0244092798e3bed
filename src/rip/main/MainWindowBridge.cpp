#include "rip/main/MainWindowBridge.h"

#include "cmn/util/GuiThread.h"
#include "rip/main/AbMainWindow.h"


namespace rip {

MainWindowBridge::MainWindowBridge(AbMainWindow* window) : i_window(window) {}

template <class F>
void MainWindowBridge::_post(F work)
{
    AbMainWindow* window = i_window.data();
    if (window == nullptr)
        return;
    cmn::GuiThread::invoke(window, [window, work] { work(*window); });
}

void MainWindowBridge::showAdvice(const QString& text)
{
    _post([text](AbMainWindow& w) { w.showAdvice(text); });
}

void MainWindowBridge::showInfo(const QString& text)
{
    _post([text](AbMainWindow& w) { w.showInfo(text); });
}

void MainWindowBridge::showQuietInfo(const QString& text)
{
    _post([text](AbMainWindow& w) { w.showQuietInfo(text); });
}

void MainWindowBridge::showWarning(const QString& text)
{
    _post([text](AbMainWindow& w) { w.showWarning(text); });
}

// The progress bar's own operations hand themselves to the GUI thread.
void MainWindowBridge::startProgress()
{
    if (AbMainWindow* w = i_window.data())
        w->startProgress();
}

void MainWindowBridge::stopProgress()
{
    if (AbMainWindow* w = i_window.data())
        w->stopProgress();
}

void MainWindowBridge::clearProgress()
{
    if (AbMainWindow* w = i_window.data())
        w->clearProgress();
}

void MainWindowBridge::setProgress(qint32 percent)
{
    if (AbMainWindow* w = i_window.data())
        w->setProgress(percent);
}

qint32 MainWindowBridge::getProgress() const
{
    const AbMainWindow* w = i_window.data();
    return w != nullptr ? w->getProgress() : 0;
}

bool MainWindowBridge::isProgressIndeterminate() const
{
    const AbMainWindow* w = i_window.data();
    return w != nullptr && w->isProgressIndeterminate();
}

void MainWindowBridge::setWindowEnabled(bool enabled)
{
    _post([enabled](AbMainWindow& w) { w.setEnabled(enabled); });
}

qint32 MainWindowBridge::getMethod() const
{
    const AbMainWindow* w = i_window.data();
    return w != nullptr ? w->getMethod() : 0;
}

} // namespace rip
