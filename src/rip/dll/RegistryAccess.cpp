#include "rip/dll/RegistryAccess.h"

#include "platform/include/ZvkReg3.h"
#include "rip/dll/NativeLibrary.h"

namespace rip {

static_assert(IfRegistryValues::NO_REGISTRY == AbRipNativeParent::NATIVE_FAILED,
              "a write without a registry answers as a failed one");

QMutex RegistryAccess::c_lock;
std::shared_ptr<RegistryAccess> RegistryAccess::c_procReg;

platform::ZvkReg3* RegistryAccess::_api()
{
    static NativeLibrary<platform::ZvkReg3> lib(DLL_NAME, platform::ZVKREG3_FACTORY, true);
    return lib.get();
}

std::shared_ptr<RegistryAccess> RegistryAccess::newInstance()
{
    _api();
    std::shared_ptr<RegistryAccess> made(new RegistryAccess());
    QMutexLocker lock(&c_lock);
    if (!c_procReg)
        c_procReg = made;
    return made;
}

RegistryAccess* RegistryAccess::getInstance()
{
    QMutexLocker lock(&c_lock);
    return c_procReg.get();
}

void RegistryAccess::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_procReg.reset();
}

void RegistryAccess::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void RegistryAccess::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void RegistryAccess::setStoreFile(const QString& path)
{
    if (auto* api = _api())
        api->setStoreFile(path);
}

void RegistryAccess::setRootKey(const QString& rootKey)
{
    SyncCall sync(*this);
    if (auto* api = _api())
        api->setRootKey(rootKey);
}

int RegistryAccess::delEntry(int hive, const QString& key, const QString& name)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->delEntry(*this, hive, key, name)) : NATIVE_FAILED;
}

int RegistryAccess::delKey(int hive, const QString& key)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->delKey(*this, hive, key)) : NATIVE_FAILED;
}

int RegistryAccess::getDwordEntry(int hive, const QString& key, const QString& name)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? api->getDwordEntry(*this, hive, key, name) : 0;
}

QString RegistryAccess::getSzEntry(int hive, const QString& key, const QString& name)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? api->getSzEntry(*this, hive, key, name) : QString();
}

bool RegistryAccess::isExistEntry(int hive, const QString& key, const QString& name)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api && api->isExistEntry(*this, hive, key, name);
}

bool RegistryAccess::isExistKey(int hive, const QString& key)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api && api->isExistKey(*this, hive, key);
}

int RegistryAccess::setDwordEntry(int hive, const QString& key, const QString& name, int value)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->setDwordEntry(*this, hive, key, name, value)) : NATIVE_FAILED;
}

int RegistryAccess::setSzEntry(int hive, const QString& key, const QString& name, const QString& value)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->setSzEntry(*this, hive, key, name, value)) : NATIVE_FAILED;
}

} // namespace rip
