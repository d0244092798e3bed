#include "rip/dll/IniAccess.h"

#include "platform/include/ZvkIni3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
}

std::unique_ptr<IniAccess> IniAccess::c_snglThis;

platform::ZvkIni3* IniAccess::_api()
{
    static NativeLibrary<platform::ZvkIni3> lib(DLL_NAME, platform::ZVKINI3_FACTORY, false);
    return lib.get();
}

IniAccess::IniAccess()
{
    i_oLogger = AppLogger::getLogger();
}

IniAccess& IniAccess::getInstance()
{
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new IniAccess());
    return *c_snglThis;
}

void IniAccess::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void IniAccess::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void IniAccess::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void IniAccess::setIniFile(const QString& path)
{
    if (auto* api = _api())
        api->setIniFile(path);
}

QString IniAccess::getWinIniString(const QString& section, const QString& key, const QString& dflt)
{
    auto* api = _api();
    return api ? api->getWinIniString(*this, section, key, dflt) : dflt;
}

int IniAccess::setWinIniString(const QString& section, const QString& key, const QString& value)
{
    auto* api = _api();
    return api ? normalizeStatus(api->setWinIniString(*this, section, key, value)) : NATIVE_FAILED;
}

} // namespace rip
