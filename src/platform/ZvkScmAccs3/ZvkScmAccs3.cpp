// Service-control stand-in: a table of simulated services in one file.

#include "platform/include/PlatformData.h"
#include "platform/include/ZvkScmAccs3.h"

#include <QMutex>

namespace {

using platform::IfNativeCallback;

constexpr int ERR_NO_SERVICE = 0x501;
constexpr int ERR_START = 0x502;
constexpr int ERR_STOP = 0x503;
constexpr int ERR_DAMAGED = 0x504;   // the table cannot be read (text: the file)
constexpr int ERR_KEPT = 0x505;      // a damaged table was kept aside (text: where)

class Scm final : public platform::ZvkScmAccs3
{
public:
    Scm() : i_store(platform::platformFile("TOVRA_SERVICE_FILE", QStringLiteral("services.json"))) {}

    void initialize() override {}
    void cleaning() override {}

    void setServiceFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_store.setPath(path);
    }

    QString getServiceDisplayName(IfNativeCallback& cb, const QString& name) override
    {
        QJsonObject root;
        if (!readTable(cb, root) || !root.contains(name))
            return QString();
        return root.value(name).toObject().value(QStringLiteral("displayName")).toString(name);
    }

    int isExistService(IfNativeCallback& cb, const QString& name, bool& exists) override
    {
        QJsonObject root;
        if (!readTable(cb, root))
            return platform::ZVK_FAILED;
        exists = root.contains(name);
        return platform::ZVK_SUCCESS;
    }

    int startService(IfNativeCallback& cb, const QString& name, int, int) override
    {
        return request(cb, name, true);
    }

    int stopService(IfNativeCallback& cb, const QString& name, int, int) override
    {
        return request(cb, name, false);
    }

private:
    // The table; false (reported) when it cannot be read: a damaged table is not "no services".
    bool readTable(IfNativeCallback& cb, QJsonObject& root)
    {
        QMutexLocker lock(&i_lock);
        platform::StoreState state = platform::StoreState::Ok;
        root = i_store.read(&state);
        if (!platform::isReadFailure(state))
            return true;
        const QString file = i_store.path();
        lock.unlock();
        cb.notifyError(platform::zvkOwnId(ERR_DAMAGED), 0, file, QStringLiteral(__FILE__), __LINE__);
        return false;
    }

    // Brings the service into the wanted state, unless it is set to refuse this request.
    int request(IfNativeCallback& cb, const QString& name, bool run)
    {
        QMutexLocker lock(&i_lock);
        const QString failures = run ? QStringLiteral("startFailures") : QStringLiteral("stopFailures");
        int result = platform::ZVK_SUCCESS;
        int number = 0;
        QString kept;
        const bool written = i_store.modify([&](QJsonObject& root) {
            if (!root.contains(name)) {
                result = platform::ZVK_FAILED;
                number = ERR_NO_SERVICE;
                return false;
            }
            QJsonObject s = root.value(name).toObject();
            const int left = s.value(failures).toInt();
            if (left > 0) {
                s.insert(failures, left - 1);
                result = platform::ZVK_FAILED;
                number = run ? ERR_START : ERR_STOP;
            } else {
                s.insert(QStringLiteral("running"), run);
            }
            root.insert(name, s);
            return true;
        }, &kept);
        lock.unlock();
        if (!kept.isNull())
            cb.notifyError(platform::zvkOwnId(ERR_KEPT), 0, kept, QStringLiteral(__FILE__), __LINE__);
        if (!written && result == platform::ZVK_SUCCESS) {
            result = platform::ZVK_FAILED;
            number = run ? ERR_START : ERR_STOP;
        }
        if (result != platform::ZVK_SUCCESS)
            cb.notifyError(platform::zvkOwnId(number), 0, name, QStringLiteral(__FILE__), __LINE__);
        return result;
    }

    QMutex i_lock;
    platform::JsonStore i_store;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkScmAccs3* ZvkScmAccs3_create()
{
    static Scm instance;
    return &instance;
}
