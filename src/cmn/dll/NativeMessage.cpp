#include "cmn/dll/NativeMessage.h"

#include "cmn/dll/NativeLibraryLoader.h"
#include "cmn/util/MessageFormat.h"
#include "platform/include/ZvkMsg3.h"

#include <cstdio>
#include <mutex>

namespace cmn {

platform::ZvkMsg3* NativeMessage::_api()
{
    static std::once_flag once;
    static platform::ZvkMsg3* api = nullptr;
    std::call_once(once, [] {
        QString error;
        auto factory = reinterpret_cast<platform::ZvkMsg3Factory>(
            NativeLibraryLoader::resolve(QString::fromLatin1(DLL_NAME), platform::ZVKMSG3_FACTORY, &error));
        api = factory ? factory() : nullptr;
        if (!api) {
            const QString line = MessageFormat::format(QString::fromLatin1(NO_LIBRARY), QString::fromLatin1(DLL_NAME));
            std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
            std::fflush(stdout);
        }
    });
    return api;
}

NativeMessage& NativeMessage::getInstance()
{
    static NativeMessage c_snglThis; // made on first use, never disposed
    _api();
    return c_snglThis;
}

void NativeMessage::initialize()
{
    if (auto* api = _api())
        api->initialize();
    else
        throw NativeLibraryError("ZvkMsg3: initialize");
}

void NativeMessage::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
    else
        throw NativeLibraryError("ZvkMsg3: cleaning");
}

QString NativeMessage::getAnsiMsg(int code)
{
    QMutexLocker lock(&i_lock);
    auto* api = _api();
    if (!api)
        throw NativeLibraryError("ZvkMsg3: getAnsiMsg");
    return api->getAnsiMsg(code);
}

QString NativeMessage::getNativeMsg(int code)
{
    QMutexLocker lock(&i_lock);
    auto* api = _api();
    if (!api)
        throw NativeLibraryError("ZvkMsg3: getNativeMsg");
    return api->getNativeMsg(code);
}

} // namespace cmn
