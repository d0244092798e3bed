#include "rip/instance/MainWindow.h"

#include "rip/dll/AbPsDriver.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/NativeProcess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/HeadlessMainWindow.h"

#include <QMutex>

#include <atomic>

namespace rip {

AbMainWindow* MainWindow::c_winMain = nullptr;
QWidget* MainWindow::c_paneGuidance = nullptr;
std::atomic<QWidget*> MainWindow::c_paneTarget{nullptr};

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
    try {
        for (AbRipNativeParent* binding : _targetBindings())
            if (binding->getMessageComponent() == guidance)
                binding->setMessageComponent(next);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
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

QList<AbRipNativeParent*> MainWindow::_targetBindings()
{
    QList<AbRipNativeParent*> bindings;
    if (RegistryAccess* reg = RegistryAccess::getInstance())
        bindings.append(reg);
    bindings.append(&NativeProcess::getInstance());
    bindings.append(&NativeFileIo::getInstance());
    bindings.append(&ScmAccess::getInstance());
    // The printer-driver binding: the hot-folder controller shows its messages where it does.
    if (AbPsDriver* driver = ClassUtil::getPsDriverInstance())
        bindings.append(driver);
    QList<std::function<AbRipNativeParent*()>> more;
    {
        QMutexLocker guard(&sourceLock());
        more = sources();
    }
    for (const auto& source : std::as_const(more)) {
        if (AbRipNativeParent* binding = source ? source() : nullptr)
            bindings.append(binding);
    }
    return bindings;
}

void MainWindow::_initMessageTarget(QWidget* guidance)
{
    try {
        for (AbRipNativeParent* binding : _targetBindings())
            binding->setMessageComponent(guidance);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
