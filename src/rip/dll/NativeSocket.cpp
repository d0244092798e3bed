/*
 * Starts and stops the printer-server socket through its library, with the library loaded once and
 * a single binding object guarded by c_lock. The settings and the port query go to the library
 * without the binding object, whereas start and stop pass it along.
 */
#include "rip/dll/NativeSocket.h"

#include "platform/include/ZvkSock3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
}

std::unique_ptr<NativeSocket> NativeSocket::c_procIo;

platform::ZvkSock3* NativeSocket::_api()
{
    static NativeLibrary<platform::ZvkSock3> lib(DLL_NAME, platform::ZVKSOCK3_FACTORY, false);
    return lib.get();
}

NativeSocket::NativeSocket()
{
    i_oLogger = AppLogger::getLogger();
}

NativeSocket& NativeSocket::getInstance()
{
    // An unavailable library does not prevent the object from being made; start and stop then
    // return NATIVE_FAILED.
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_procIo)
        c_procIo.reset(new NativeSocket());
    return *c_procIo;
}

void NativeSocket::disposeInstance()
{
    // The lock covers the pointer only, so nobody may still be using a reference from getInstance.
    QMutexLocker lock(&c_lock);
    c_procIo.reset();
}

void NativeSocket::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void NativeSocket::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void NativeSocket::setServerFile(const QString& path)
{
    if (auto* api = _api())
        api->setServerFile(path);
}

int NativeSocket::start()
{
    auto* api = _api();
    return api ? normalizeStatus(api->start(*this)) : NATIVE_FAILED;
}

int NativeSocket::stop()
{
    auto* api = _api();
    return api ? normalizeStatus(api->stop(*this)) : NATIVE_FAILED;
}

quint16 NativeSocket::getServerPort()
{
    auto* api = _api();
    // A missing library gives the same 0 as a server that is not running.
    return api ? api->serverPort() : 0;
}

} // namespace rip
