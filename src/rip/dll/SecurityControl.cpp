#include "rip/dll/SecurityControl.h"

#include "platform/include/ZvkScuCtrl3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEnv.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
}

std::unique_ptr<SecurityControl> SecurityControl::c_snglThis;

platform::ZvkScuCtrl3* SecurityControl::_api()
{
    static NativeLibrary<platform::ZvkScuCtrl3> lib(DLL_NAME, platform::ZVKSCUCTRL3_FACTORY, false);
    return lib.get();
}

SecurityControl::SecurityControl()
{
    i_oLogger = AppLogger::getLogger();
}

SecurityControl& SecurityControl::getInstance()
{
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new SecurityControl());
    return *c_snglThis;
}

void SecurityControl::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void SecurityControl::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void SecurityControl::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

QString SecurityControl::_installDir(const XmlEnv* env)
{
    return env ? env->queryInstallDir() : QString();
}

bool SecurityControl::checkAdministrator(const XmlEnv* env)
{
    auto* api = _api();
    return api && api->checkAdministrator(*this, _installDir(env));
}

bool SecurityControl::checkImpersonateAccount(const XmlEnv* env)
{
    auto* api = _api();
    return api && api->checkImpersonateAccount(*this, _installDir(env));
}

bool SecurityControl::checkImpersonateUser(const XmlEnv* env)
{
    auto* api = _api();
    return api && api->checkImpersonateUser(*this, _installDir(env));
}

void SecurityControl::setRegRootKey(const QString& rootKey)
{
    SyncCall sync(*this);
    if (auto* api = _api())
        api->setRegRootKey(rootKey);
}

} // namespace rip
