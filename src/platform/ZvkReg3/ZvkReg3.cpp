// Registry stand-in: the key tree of every hive kept as one JSON document.
//
// A key node is {"name": shown name, "keys": {folded name: node}, "values": {folded name:
// {"name": shown name, "type": "sz"|"dword", "data": value}}}. Names are compared without
// regard to case, as the registry does.

#include "platform/include/PlatformData.h"
#include "platform/include/ZvkReg3.h"

#include <QJsonArray>
#include <QMutex>
#include <QStringList>

#include <optional>

namespace {

using platform::IfNativeCallback;

constexpr int ERR_STORE = 0x101;     // the store file cannot be written
constexpr int ERR_DAMAGED = 0x102;   // the store file cannot be read (text: the file)
constexpr int ERR_KEPT = 0x103;      // a damaged store was kept aside (text: where) and a new one begun

QStringList splitKey(const QString& key)
{
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts;
}

QString fold(const QString& s) { return s.toLower(); }

// Finds the node of a key path below root; nullopt when a part is missing.
std::optional<QJsonObject> findNode(const QJsonObject& root, const QStringList& parts)
{
    QJsonObject node = root;
    for (const QString& p : parts) {
        const QJsonObject keys = node.value(QStringLiteral("keys")).toObject();
        const auto it = keys.constFind(fold(p));
        if (it == keys.constEnd())
            return std::nullopt;
        node = it.value().toObject();
    }
    return node;
}

// Applies change to the node of the path, creating missing keys when create is true. Returns
// false when the path is missing and create is false, or when change returns false.
bool changeNode(QJsonObject& node, const QStringList& parts, int at, bool create,
                const std::function<bool(QJsonObject&)>& change)
{
    if (at == parts.size())
        return change(node);
    QJsonObject keys = node.value(QStringLiteral("keys")).toObject();
    const QString f = fold(parts.at(at));
    QJsonObject child;
    if (keys.contains(f)) {
        child = keys.value(f).toObject();
    } else {
        if (!create)
            return false;
        child.insert(QStringLiteral("name"), parts.at(at));
    }
    if (!changeNode(child, parts, at + 1, create, change))
        return false;
    keys.insert(f, child);
    node.insert(QStringLiteral("keys"), keys);
    return true;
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
        return change(cb, hive, key, false, [&](QJsonObject& node) {
            QJsonObject values = node.value(QStringLiteral("values")).toObject();
            if (!values.contains(fold(name)))
                return false;
            values.remove(fold(name));
            node.insert(QStringLiteral("values"), values);
            return true;
        });
    }

    int delKey(IfNativeCallback& cb, int hive, const QString& key) override
    {
        QStringList parts = splitKey(key);
        if (parts.isEmpty())
            return platform::ZVK_FAILED;
        const QString last = parts.takeLast();
        return change(cb, hive, parts.join(QLatin1Char('\\')), false, [&](QJsonObject& node) {
            QJsonObject keys = node.value(QStringLiteral("keys")).toObject();
            if (!keys.contains(fold(last)))
                return false;
            keys.remove(fold(last));
            node.insert(QStringLiteral("keys"), keys);
            return true;
        });
    }

    int getDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        const QJsonObject v = value(cb, hive, key, name);
        if (v.value(QStringLiteral("type")).toString() != QLatin1String("dword"))
            return 0;
        return static_cast<int>(static_cast<qint64>(v.value(QStringLiteral("data")).toDouble()));
    }

    QString getSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        const QJsonObject v = value(cb, hive, key, name);
        if (v.value(QStringLiteral("type")).toString() != QLatin1String("sz"))
            return QString();
        QString s = v.value(QStringLiteral("data")).toString();
        if (s.isNull())
            s = QStringLiteral("");
        return s;
    }

    bool isExistEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) override
    {
        return !value(cb, hive, key, name).isEmpty();
    }

    bool isExistKey(IfNativeCallback& cb, int hive, const QString& key) override
    {
        return findNode(hiveNode(readStore(cb), hive), splitKey(key)).has_value();
    }

    int setDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, int data) override
    {
        return setValue(cb, hive, key, name, QStringLiteral("dword"), QJsonValue(static_cast<qint64>(data)));
    }

    int setSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, const QString& data) override
    {
        return setValue(cb, hive, key, name, QStringLiteral("sz"), QJsonValue(data.isNull() ? QStringLiteral("") : data));
    }

    Registry() : i_store(platform::platformFile("TOVRA_REGISTRY_FILE", QStringLiteral("registry.json"))) {}

private:
    static QString hiveName(int hive) { return QString::number(static_cast<quint32>(hive), 16); }

    static QJsonObject hiveNode(const QJsonObject& root, int hive)
    {
        return root.value(hiveName(hive)).toObject();
    }

    // The whole tree; a store that cannot be read is reported and reads as empty, so a lookup
    // in it finds nothing.
    QJsonObject readStore(IfNativeCallback& cb)
    {
        QMutexLocker lock(&i_lock);
        platform::StoreState state = platform::StoreState::Ok;
        const QJsonObject root = i_store.read(&state);
        if (state == platform::StoreState::Damaged) {
            const QString file = i_store.path();
            lock.unlock();
            cb.notifyError(platform::zvkOwnId(ERR_DAMAGED), 0, file, QStringLiteral(__FILE__), __LINE__);
        }
        return root;
    }

    QJsonObject value(IfNativeCallback& cb, int hive, const QString& key, const QString& name)
    {
        const auto node = findNode(hiveNode(readStore(cb), hive), splitKey(key));
        if (!node)
            return {};
        return node->value(QStringLiteral("values")).toObject().value(fold(name)).toObject();
    }

    int setValue(IfNativeCallback& cb, int hive, const QString& key, const QString& name,
                 const QString& type, const QJsonValue& data)
    {
        return change(cb, hive, key, true, [&](QJsonObject& node) {
            QJsonObject values = node.value(QStringLiteral("values")).toObject();
            QJsonObject v;
            v.insert(QStringLiteral("name"), name);
            v.insert(QStringLiteral("type"), type);
            v.insert(QStringLiteral("data"), data);
            values.insert(fold(name), v);
            node.insert(QStringLiteral("values"), values);
            return true;
        });
    }

    // Runs a change on one key; the status is failure when the key or value to change is
    // missing or the store cannot be written (the latter is reported). A damaged store is kept
    // aside (reported with its new name) and the change begins a new one.
    int change(IfNativeCallback& cb, int hive, const QString& key, bool create,
               const std::function<bool(QJsonObject&)>& fn)
    {
        QMutexLocker lock(&i_lock);
        bool done = false;
        QString kept;
        const bool written = i_store.modify(
            [&](QJsonObject& root) {
                QJsonObject h = hiveNode(root, hive);
                done = changeNode(h, splitKey(key), 0, create, fn);
                if (done)
                    root.insert(hiveName(hive), h);
                return done;
            },
            &kept);
        const QString file = i_store.path();
        lock.unlock();
        if (!kept.isNull())
            cb.notifyError(platform::zvkOwnId(ERR_KEPT), 0, kept, QStringLiteral(__FILE__), __LINE__);
        if (!written) {
            cb.notifyError(platform::zvkOwnId(ERR_STORE), 0, file, QStringLiteral(__FILE__), __LINE__);
            return platform::ZVK_FAILED;
        }
        return done ? platform::ZVK_SUCCESS : platform::ZVK_FAILED;
    }

    QMutex i_lock;
    platform::JsonStore i_store;
    QString i_sRootKey;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkReg3* ZvkReg3_create()
{
    static Registry instance;
    return &instance;
}
