// Registry stand-in: the key tree kept in the registry file (platform/include/RegistryStore.h),
// which the updater shares. The machine's key of the running system's version answers from the
// running system where the file has no value of its own.

#include "platform/include/RegistryStore.h"
#include "platform/include/ZvkReg3.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSysInfo>

#include <type_traits>

namespace {

using platform::IfNativeCallback;
using platform::RegistryStore;
using platform::StoreState;

constexpr int ERR_STORE = 0x101;     // the store file cannot be written
constexpr int ERR_DAMAGED = 0x102;   // the store file cannot be read (text: the file)
constexpr int ERR_KEPT = 0x103;      // a damaged store was kept aside (text: where) and a new one begun

constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);
constexpr const char* SYSTEM_VERSION_KEY = R"(Software\Microsoft\Windows NT\CurrentVersion)";

// The value of the running system's version key: its product name, its version (the major and
// minor version of the kernel) and what follows that version; a null text for any other value.
QString systemValue(int hive, const QString& key, const QString& name)
{
    if (hive != HKEY_LOCAL_MACHINE
        || RegistryStore::splitKey(key).join(QLatin1Char('\\')).compare(QLatin1String(SYSTEM_VERSION_KEY), Qt::CaseInsensitive) != 0)
        return QString();
    const QString kernel = QSysInfo::kernelVersion();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+\\.\\d+)(.*)$")).match(kernel);
    if (name.compare(QLatin1String("ProductName"), Qt::CaseInsensitive) == 0)
        return QSysInfo::prettyProductName();
    if (name.compare(QLatin1String("CurrentVersion"), Qt::CaseInsensitive) == 0)
        return m.hasMatch() ? m.captured(1) : QString();
    if (name.compare(QLatin1String("SubVersionNumber"), Qt::CaseInsensitive) == 0 && m.hasMatch() && !m.captured(2).isEmpty())
        return m.captured(2);
    return QString();
}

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
        return change(cb, [&](QString* kept) { return i_store.delEntry(hive, key, name, kept); });
    }

    int delKey(IfNativeCallback& cb, int hive, const QString& key) override
    {
        return change(cb, [&](QString* kept) { return i_store.delKey(hive, key, kept); });
    }

    int getDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        return read(cb, [&](StoreState* state) { return i_store.getDword(hive, key, name, state); });
    }

    QString getSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        const QString stored = read(cb, [&](StoreState* state) { return i_store.getSz(hive, key, name, state); });
        return stored.isNull() ? systemValue(hive, key, name) : stored;
    }

    bool isExistEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        return read(cb, [&](StoreState* state) { return !i_store.value(hive, key, name, state).isEmpty(); })
            || !systemValue(hive, key, name).isNull();
    }

    bool isExistKey(IfNativeCallback& cb, int hive, const QString& key) override
    {
        return read(cb, [&](StoreState* state) { return i_store.isExistKey(hive, key, state); });
    }

    int setDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, int data) override
    {
        return change(cb, [&](QString* kept) { return i_store.setDword(hive, key, name, data, kept); });
    }

    int setSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, const QString& data) override
    {
        return change(cb, [&](QString* kept) { return i_store.setSz(hive, key, name, data, kept); });
    }

private:
    // Runs a look-up; a store that cannot be read is reported and reads as empty, so the
    // look-up finds nothing.
    template <class F>
    std::invoke_result_t<F, StoreState*> read(IfNativeCallback& cb, F fn)
    {
        QMutexLocker lock(&i_lock);
        StoreState state = StoreState::Ok;
        auto result = fn(&state);
        if (platform::isReadFailure(state)) {
            const QString file = i_store.path();
            lock.unlock();
            cb.notifyError(platform::zvkOwnId(ERR_DAMAGED), 0, file, QStringLiteral(__FILE__), __LINE__);
        }
        return result;
    }

    // Runs a change; the status is failure when the key or value to change is missing or the
    // store cannot be written (the latter is reported). A damaged store is kept aside (reported
    // with its new name) and the change begins a new one.
    int change(IfNativeCallback& cb, const std::function<RegistryStore::Change(QString*)>& fn)
    {
        QMutexLocker lock(&i_lock);
        QString kept;
        const RegistryStore::Change result = fn(&kept);
        const QString path = i_store.path();
        lock.unlock();
        if (!kept.isNull())
            cb.notifyError(platform::zvkOwnId(ERR_KEPT), 0, kept, QStringLiteral(__FILE__), __LINE__);
        if (result == RegistryStore::Change::Unwritable) {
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
