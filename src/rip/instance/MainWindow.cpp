#include "rip/instance/MainWindow.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/HeadlessMainWindow.h"

#include <QMutex>

#include <atomic>

namespace rip {

AbMainWindow* MainWindow::c_winMain = nullptr;
QWidget* MainWindow::c_widgetMain = nullptr;
QWidget* MainWindow::c_paneGuidance = nullptr;
std::atomic<QWidget*> MainWindow::c_paneTarget{nullptr};

namespace {

QMutex& sourceLock()
{
    static QMutex lock;
    return lock;
}

QList<MainWindow::TargetFollower>& followers()
{
    static QList<MainWindow::TargetFollower> list;
    return list;
}

std::atomic<IfMainWindow*> c_ifWindow{nullptr};

} // namespace

AbMainWindow* MainWindow::getWindow()
{
    return c_winMain;
}

QWidget* MainWindow::getWidget()
{
    return c_winMain ? c_widgetMain : nullptr;
}

QWidget* MainWindow::getGuidance()
{
    return c_winMain ? c_paneGuidance : nullptr;
}

void MainWindow::setWindow(AbMainWindow* window, QWidget* guidance, QWidget* widget)
{
    c_winMain = window;
    c_widgetMain = window ? widget : nullptr;
    c_paneGuidance = guidance;
    c_paneTarget.store(window ? guidance : nullptr);
    _initMessageTarget(guidance);
}

void MainWindow::initMessageTarget(QWidget* guidance)
{
    c_paneTarget.store(guidance);
    _initMessageTarget(guidance);
}

QWidget* MainWindow::getMessageTarget()
{
    return c_paneTarget.load();
}

void MainWindow::releaseMessageTarget(QWidget* guidance)
{
    if (guidance == nullptr)
        return;
    QWidget* const next = getGuidance();
    QWidget* expected = guidance;
    c_paneTarget.compare_exchange_strong(expected, next);
    _followTarget(next, guidance);
}

void MainWindow::addMessageTargetFollower(TargetFollower follower)
{
    QMutexLocker guard(&sourceLock());
    followers().append(std::move(follower));
}

IfMainWindow& MainWindow::getIfMainWindow()
{
    static HeadlessMainWindow headless;
    IfMainWindow* window = c_ifWindow.load();
    return window != nullptr ? *window : headless;
}

void MainWindow::setIfMainWindow(IfMainWindow* window)
{
    c_ifWindow.store(window);
}

void MainWindow::_followTarget(QWidget* target, QWidget* replaced)
{
    QList<TargetFollower> all;
    {
        QMutexLocker guard(&sourceLock());
        all = followers();
    }
    try {
        for (const TargetFollower& follower : std::as_const(all))
            if (follower)
                follower(target, replaced);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void MainWindow::_initMessageTarget(QWidget* guidance)
{
    _followTarget(guidance, nullptr);
}

} // namespace rip
