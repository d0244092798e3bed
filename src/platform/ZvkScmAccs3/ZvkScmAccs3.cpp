// Service-control stand-in: a table of simulated services in one file.

#include "platform/include/PlatformData.h"
#include "platform/include/ZvkScmAccs3.h"

#include <QMutex>

namespace {

using platform::IfNativeCallback;

constexpr int ERR_NO_SERVICE = 0x501;
constexpr int ERR_START = 0x502;
constexpr int ERR_STOP = 0x503;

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

    QString getServiceDisplayName(IfNativeCallback&, const QString& name) override
    {
        QMutexLocker lock(&i_lock);
        const QJsonObject root = i_store.read();
        if (!root.contains(name))
            return QString();
        return root.value(name).toObject().value(QStringLiteral("displayName")).toString(name);
    }

    int isExistService(IfNativeCallback&, const QString& name, bool& exists) override
    {
        QMutexLocker lock(&i_lock);
        exists = i_store.read().contains(name);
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
    // Brings the service into the wanted state, unless it is set to refuse this request.
    int request(IfNativeCallback& cb, const QString& name, bool run)
    {
        QMutexLocker lock(&i_lock);
        const QString failures = run ? QStringLiteral("startFailures") : QStringLiteral("stopFailures");
        int result = platform::ZVK_SUCCESS;
        int number = 0;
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
        });
        lock.unlock();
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
