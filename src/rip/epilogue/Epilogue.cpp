#include "rip/epilogue/Epilogue.h"

#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/AppLogger.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/stat/AppStat.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace rip {

namespace {
const char* const KEY_EXIT = "IJ1_APP000_EXIT";
const char* const KEY_CANT_EXIT_HOT = "AJ1_APP009_CANT_EXIT_HOT";

QMutex c_lock;
std::unique_ptr<Epilogue> c_snglThis;

QMutex c_lockHook;
Epilogue::EndHook c_hook;

// Set by the first shut-down that runs; later requests are turned away.
std::atomic<bool> c_bRunning{false};

Epilogue::EndHook _hook()
{
    QMutexLocker guard(&c_lockHook);
    return c_hook;
}
} // namespace

Epilogue& Epilogue::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new Epilogue());
    return *c_snglThis;
}

void Epilogue::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

Epilogue::EndHook Epilogue::setEndHook(EndHook hook)
{
    QMutexLocker guard(&c_lockHook);
    EndHook old = std::move(c_hook);
    c_hook = std::move(hook);
    return old;
}

bool Epilogue::_isTerminable()
{
    if (!AppStat::getInstance().isHotFolderChanging())
        return true;
    MsgIssue::advice(MsgLocalizer::getInstance().getFormatString(
        QString::fromLatin1(KEY_CANT_EXIT_HOT), QVariant(FoundationEnv::getProductName())));
    return false;
}

void Epilogue::exit(bool normal)
{
    if (!_isTerminable())
        return;
    const bool isAbort = !normal || AppStat::getInstance().isOutOfMemory();
    if (auto hook = _hook()) {
        hook(!isAbort);
        return;
    }
    if (isAbort)
        _abort();
    else
        _exit(true);
}

void Epilogue::abort()
{
    if (!_isTerminable())
        return;
    if (auto hook = _hook()) {
        hook(false);
        return;
    }
    _abort();
}

void Epilogue::_exit(bool normal)
{
    bool expected = false;
    if (!c_bRunning.compare_exchange_strong(expected, true))
        return;
    try {
        AppStat::getInstance().setFinalizing(true);
    } catch (...) {
    }
    _dllFinalize();
    try {
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->log(normal ? cmn::Level::INFO : cmn::Level::WARNING,
                                        MsgLocalizer::getInstance().getFormatString(
                                            QString::fromLatin1(KEY_EXIT),
                                            QVariant(FoundationEnv::getProductName())));
    } catch (...) {
    }
    _end(normal ? 0 : 1);
}

void Epilogue::_abort()
{
    _exit(false);
}

void Epilogue::_dllFinalize()
{
    // The native bindings release themselves here once they are present.
}

void Epilogue::_end(int code)
{
    std::fflush(nullptr);
    std::exit(code);
}

} // namespace rip
