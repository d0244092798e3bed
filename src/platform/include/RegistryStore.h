#pragma once

// The registry file: the key tree of every hive kept as one JSON document. The registry
// stand-in library and the updater (which links nothing of the workstation) both keep their
// keys through this class, so they read and write the same file in the same form.
//
// The document has one member per hive, named by the hive's handle in lower-case hexadecimal
// ("80000002" for the local machine). A key node is {"name": shown name, "keys": {folded name:
// node}, "values": {folded name: {"name": shown name, "type": "sz"|"dword", "data": value}}}.
// Names are compared without regard to case, as the registry does. Key paths are separated by
// backslashes; a trailing backslash is ignored.

#include "platform/include/PlatformData.h"

#include <QJsonValue>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

class RegistryStore
{
public:
    enum class Change {
        Done,       // changed and written
        Missing,    // the key or value to change is not there
        Unwritable  // the file cannot be locked or written
    };

    static constexpr const char* TYPE_SZ = "sz";
    static constexpr const char* TYPE_DWORD = "dword";

    // TOVRA_REGISTRY_FILE, else "registry.json" in the platform data folder.
    static QString defaultPath() { return platformFile("TOVRA_REGISTRY_FILE", QStringLiteral("registry.json")); }

    explicit RegistryStore(QString path = defaultPath()) : i_store(std::move(path)) {}

    void setPath(const QString& path) { i_store.setPath(path); }
    QString path() const { return i_store.path(); }
    void setLockTimeout(int ms) { i_store.setLockTimeout(ms); }
    void setReplaceDamaged(bool replace) { i_store.setReplaceDamaged(replace); }

    static QStringList splitKey(const QString& key)
    {
        QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        for (QString& p : parts)
            p = p.trimmed();
        parts.removeAll(QString());
        return parts;
    }

    // The readers below fill state, when given, with how the file read: a damaged file reads as
    // an empty tree, and the caller reports it.
    bool isExistKey(int hive, const QString& key, StoreState* state = nullptr) const
    {
        return findNode(hiveNode(i_store.read(state), hive), splitKey(key)).has_value();
    }

    // The value object, empty when the key or value is missing.
    QJsonObject value(int hive, const QString& key, const QString& name, StoreState* state = nullptr) const
    {
        const auto node = findNode(hiveNode(i_store.read(state), hive), splitKey(key));
        if (!node)
            return {};
        return node->value(QStringLiteral("values")).toObject().value(fold(name)).toObject();
    }

    // The text of a string value; a null text when it is missing or not a string.
    QString getSz(int hive, const QString& key, const QString& name, StoreState* state = nullptr) const
    {
        const QJsonObject v = value(hive, key, name, state);
        if (v.value(QStringLiteral("type")).toString() != QLatin1String(TYPE_SZ))
            return QString();
        QString s = v.value(QStringLiteral("data")).toString();
        if (s.isNull())
            s = QStringLiteral("");
        return s;
    }

    // A 32-bit value; 0 when it is missing or not a number.
    int getDword(int hive, const QString& key, const QString& name, StoreState* state = nullptr) const
    {
        const QJsonObject v = value(hive, key, name, state);
        if (v.value(QStringLiteral("type")).toString() != QLatin1String(TYPE_DWORD))
            return 0;
        return static_cast<int>(static_cast<qint64>(v.value(QStringLiteral("data")).toDouble()));
    }

    // The changes below write a new file when the old one is damaged: the damaged file is first
    // kept aside, and its new name goes to keptAside when given.
    // Creates the key with its parents when missing.
    Change setSz(int hive, const QString& key, const QString& name, const QString& data, QString* keptAside = nullptr)
    {
        return setValue(hive, key, name, QLatin1String(TYPE_SZ), QJsonValue(data.isNull() ? QStringLiteral("") : data),
                        keptAside);
    }

    Change setDword(int hive, const QString& key, const QString& name, int data, QString* keptAside = nullptr)
    {
        return setValue(hive, key, name, QLatin1String(TYPE_DWORD), QJsonValue(static_cast<qint64>(data)), keptAside);
    }

    Change delEntry(int hive, const QString& key, const QString& name, QString* keptAside = nullptr)
    {
        return change(hive, key, false, keptAside, [&](QJsonObject& node) {
            QJsonObject values = node.value(QStringLiteral("values")).toObject();
            if (!values.contains(fold(name)))
                return false;
            values.remove(fold(name));
            node.insert(QStringLiteral("values"), values);
            return true;
        });
    }

    Change delKey(int hive, const QString& key, QString* keptAside = nullptr)
    {
        QStringList parts = splitKey(key);
        if (parts.isEmpty())
            return Change::Missing;
        const QString last = parts.takeLast();
        return change(hive, parts.join(QLatin1Char('\\')), false, keptAside, [&](QJsonObject& node) {
            QJsonObject keys = node.value(QStringLiteral("keys")).toObject();
            if (!keys.contains(fold(last)))
                return false;
            keys.remove(fold(last));
            node.insert(QStringLiteral("keys"), keys);
            return true;
        });
    }

private:
    static QString fold(const QString& s) { return s.toLower(); }
    static QString hiveName(int hive) { return QString::number(static_cast<quint32>(hive), 16); }
    static QJsonObject hiveNode(const QJsonObject& root, int hive) { return root.value(hiveName(hive)).toObject(); }

    // The node of a key path below root; nullopt when a part is missing.
    static std::optional<QJsonObject> findNode(const QJsonObject& root, const QStringList& parts)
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

    // Applies fn to the node of the path, creating missing keys when create is true. False
    // when the path is missing and create is false, or when fn returns false.
    static bool changeNode(QJsonObject& node, const QStringList& parts, int at, bool create,
                           const std::function<bool(QJsonObject&)>& fn)
    {
        if (at == parts.size())
            return fn(node);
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
        if (!changeNode(child, parts, at + 1, create, fn))
            return false;
        keys.insert(f, child);
        node.insert(QStringLiteral("keys"), keys);
        return true;
    }

    Change setValue(int hive, const QString& key, const QString& name, const QString& type, const QJsonValue& data,
                    QString* keptAside)
    {
        return change(hive, key, true, keptAside, [&](QJsonObject& node) {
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

    Change change(int hive, const QString& key, bool create, QString* keptAside,
                  const std::function<bool(QJsonObject&)>& fn)
    {
        bool done = false;
        const bool written = i_store.modify(
            [&](QJsonObject& root) {
                QJsonObject h = hiveNode(root, hive);
                done = changeNode(h, splitKey(key), 0, create, fn);
                if (done)
                    root.insert(hiveName(hive), h);
                return done;
            },
            keptAside);
        if (!written)
            return Change::Unwritable;
        return done ? Change::Done : Change::Missing;
    }

    JsonStore i_store;
};

} // namespace platform
