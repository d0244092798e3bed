// Registry stand-in: the key tree kept in the registry file (platform/include/RegistryStore.h),
// which the updater shares.

#include "platform/include/RegistryStore.h"
#include "platform/include/ZvkReg3.h"

#include <QMutex>

namespace {

using platform::IfNativeCallback;
using platform::RegistryStore;

constexpr int ERR_STORE = 0x101;     // the store file cannot be written

class Registry final : public platform::ZvkReg3
{
public:
    void initialize() override {}
    void cleaning() override {}

    void setStoreFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_store.setPath(path);
    }

    QString getStoreFile() override
    {
        QMutexLocker lock(&i_lock);
        return i_store.path();
    }

    void setRootKey(const QString& rootKey) override
    {
        QMutexLocker lock(&i_lock);
        i_sRootKey = rootKey;
    }

    int delEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        return change(cb, [&] { return i_store.delEntry(hive, key, name); });
    }

    int delKey(IfNativeCallback& cb, int hive, const QString& key) override
    {
        return change(cb, [&] { return i_store.delKey(hive, key); });
    }

    int getDwordEntry(IfNativeCallback&, int hive, const QString& key, const QString& name) override
    {
        QMutexLocker lock(&i_lock);
        return i_store.getDword(hive, key, name);
    }

    QString getSzEntry(IfNativeCallback&, int hive, const QString& key, const QString& name) override
    {
        QMutexLocker lock(&i_lock);
        return i_store.getSz(hive, key, name);
    }

    bool isExistEntry(IfNativeCallback&, int hive, const QString& key, const QString& name) override
    {
        QMutexLocker lock(&i_lock);
        return !i_store.value(hive, key, name).isEmpty();
    }

    bool isExistKey(IfNativeCallback&, int hive, const QString& key) override
    {
        QMutexLocker lock(&i_lock);
        return i_store.isExistKey(hive, key);
    }

    int setDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, int data) override
    {
        return change(cb, [&] { return i_store.setDword(hive, key, name, data); });
    }

    int setSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, const QString& data) override
    {
        return change(cb, [&] { return i_store.setSz(hive, key, name, data); });
    }

private:
    // Runs a change; the status is failure when the key or value to change is missing or the
    // store cannot be written (the latter is reported).
    int change(IfNativeCallback& cb, const std::function<RegistryStore::Change()>& fn)
    {
        QMutexLocker lock(&i_lock);
        const RegistryStore::Change result = fn();
        if (result == RegistryStore::Change::Unwritable) {
            const QString path = i_store.path();
            lock.unlock();
            cb.notifyError(platform::zvkOwnId(ERR_STORE), 0, path, QStringLiteral(__FILE__), __LINE__);
            return platform::ZVK_FAILED;
        }
        return result == RegistryStore::Change::Done ? platform::ZVK_SUCCESS : platform::ZVK_FAILED;
    }

    QMutex i_lock;
    RegistryStore i_store;
    QString i_sRootKey;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkReg3* ZvkReg3_create()
{
    static Registry instance;
    return &instance;
}
