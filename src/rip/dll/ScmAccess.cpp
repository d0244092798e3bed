#include "rip/dll/ScmAccess.h"

#include "cmn/lang/BOOLEAN.h"
#include "platform/include/ZvkScmAccs3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
}

std::unique_ptr<ScmAccess> ScmAccess::c_snglThis;

platform::ZvkScmAccs3* ScmAccess::_api()
{
    static NativeLibrary<platform::ZvkScmAccs3> lib(DLL_NAME, platform::ZVKSCMACCS3_FACTORY, false);
    return lib.get();
}

ScmAccess::ScmAccess()
{
    i_oLogger = ServiceLogger::getLogger();
}

ScmAccess& ScmAccess::getInstance()
{
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ScmAccess());
    return *c_snglThis;
}

void ScmAccess::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void ScmAccess::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void ScmAccess::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void ScmAccess::setServiceFile(const QString& path)
{
    if (auto* api = _api())
        api->setServiceFile(path);
}

QString ScmAccess::getServiceDisplayName(const QString& name)
{
    auto* api = _api();
    return api ? api->getServiceDisplayName(*this, name) : QString();
}

int ScmAccess::isExistService(const XmlEnv*, const QString& name, cmn::BOOLEAN& exists)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    bool e = false;
    const int status = normalizeStatus(api->isExistService(*this, name, e));
    if (status == NATIVE_SUCCESS)
        exists.setboolean(e);
    return status;
}

int ScmAccess::startService(const XmlEnv*, const QString& name, int watchInterval, int timeout)
{
    auto* api = _api();
    return api ? normalizeStatus(api->startService(*this, name, watchInterval, timeout)) : NATIVE_FAILED;
}

int ScmAccess::stopService(const XmlEnv*, const QString& name, int watchInterval, int timeout)
{
    auto* api = _api();
    return api ? normalizeStatus(api->stopService(*this, name, watchInterval, timeout)) : NATIVE_FAILED;
}

} // namespace rip
