#include "rip/instance/HeadlessMainWindow.h"

#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"

namespace rip {

void HeadlessMainWindow::showAdvice(const QString& text) { MsgIssue::advice(MainWindow::getMessageTarget(), text); }
void HeadlessMainWindow::showInfo(const QString& text) { MsgIssue::info(MainWindow::getMessageTarget(), text); }
void HeadlessMainWindow::showQuietInfo(const QString& text) { MsgIssue::quietInfo(MainWindow::getMessageTarget(), text); }
void HeadlessMainWindow::showWarning(const QString& text) { MsgIssue::warning(MainWindow::getMessageTarget(), text); }

void HeadlessMainWindow::startProgress()
{
    QMutexLocker guard(&i_lock);
    i_bIndeterminate = true;
}

void HeadlessMainWindow::stopProgress()
{
    QMutexLocker guard(&i_lock);
    i_bIndeterminate = false;
}

void HeadlessMainWindow::clearProgress()
{
    QMutexLocker guard(&i_lock);
    i_nProgress = 0;
}

void HeadlessMainWindow::setProgress(qint32 percent)
{
    QMutexLocker guard(&i_lock);
    i_nProgress = percent;
}

qint32 HeadlessMainWindow::getProgress() const
{
    QMutexLocker guard(&i_lock);
    return i_nProgress;
}

bool HeadlessMainWindow::isProgressIndeterminate() const
{
    QMutexLocker guard(&i_lock);
    return i_bIndeterminate;
}

void HeadlessMainWindow::setWindowEnabled(bool) {}

qint32 HeadlessMainWindow::getMethod() const { return 0; }

} // namespace rip
