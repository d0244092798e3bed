#include "rip/instance/MainWindow.h"

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/NativeProcess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/HeadlessMainWindow.h"

#include <QMutex>

#include <atomic>

namespace rip {

AbMainWindow* MainWindow::c_winMain = nullptr;
QWidget* MainWindow::c_paneGuidance = nullptr;

namespace {

QMutex& sourceLock()
{
    static QMutex lock;
    return lock;
}

QList<std::function<AbRipNativeParent*()>>& sources()
{
    static QList<std::function<AbRipNativeParent*()>> list;
    return list;
}

std::atomic<IfMainWindow*> c_ifWindow{nullptr};

} // namespace

AbMainWindow* MainWindow::getWindow()
{
    return c_winMain;
}

QWidget* MainWindow::getGuidance()
{
    return c_winMain ? c_paneGuidance : nullptr;
}

void MainWindow::setWindow(AbMainWindow* window, QWidget* guidance)
{
    c_winMain = window;
    c_paneGuidance = guidance;
    _initMessageTarget(guidance);
}

void MainWindow::initMessageTarget(QWidget* guidance)
{
    _initMessageTarget(guidance);
}

void MainWindow::addMessageTargetSource(std::function<AbRipNativeParent*()> source)
{
    QMutexLocker guard(&sourceLock());
    sources().append(std::move(source));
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

void MainWindow::_initMessageTarget(QWidget* guidance)
{
    try {
        if (RegistryAccess* reg = RegistryAccess::getInstance())
            reg->setMessageComponent(guidance);
        NativeProcess::getInstance().setMessageComponent(guidance);
        NativeFileIo::getInstance().setMessageComponent(guidance);
        ScmAccess::getInstance().setMessageComponent(guidance);
        QList<std::function<AbRipNativeParent*()>> more;
        {
            QMutexLocker guard(&sourceLock());
            more = sources();
        }
        for (const auto& source : std::as_const(more)) {
            if (AbRipNativeParent* binding = source ? source() : nullptr)
                binding->setMessageComponent(guidance);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
