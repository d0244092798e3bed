#pragma once

#include "cmn/util/IfTypecastGetter.h"
#include "cmn/util/IfTypecastPutter.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>

namespace cmn {

// A sorted map from texts to values with typed access. The primitive getters require a value
// of exactly their kind (getInteger a qint32, getLong a qint64, getFloat a float ...) and throw
// TypecastException for a missing key or another kind; getDate and getString give a null value
// for a missing key and throw only for another kind.
class TypecastTreeMap : public IfTypecastGetter, public IfTypecastPutter {
public:
    // Negative, zero or positive as a sorts before, with or after b.
    using KeyCompare = std::function<int(const QString&, const QString&)>;

    // Empty, ordered by compare (natural text order when compare is empty).
    explicit TypecastTreeMap(KeyCompare compare = {});
    // The entries of map, natural order.
    explicit TypecastTreeMap(const QMap<QString, QVariant>& map);
    // Copies take the entries and the order of the source.
    TypecastTreeMap(const TypecastTreeMap&) = default;
    TypecastTreeMap& operator=(const TypecastTreeMap&) = default;

    void put(const QString& key, const QVariant& value);
    // The value under key; an invalid QVariant when there is none.
    QVariant get(const QString& key) const;
    bool containsKey(const QString& key) const;
    bool remove(const QString& key);
    qsizetype size() const;
    bool isEmpty() const;
    QStringList keys() const;
    void clear();

    // The same keys, each with a value of the same kind and equal value (dates as instants).
    bool operator==(const TypecastTreeMap& other) const;

    bool getBoolean(const QString& key) const override;
    QDateTime getDate(const QString& key) const override;
    double getDouble(const QString& key) const override;
    float getFloat(const QString& key) const override;
    qint32 getInteger(const QString& key) const override;
    qint64 getLong(const QString& key) const override;
    QString getString(const QString& key) const override;

    void putBoolean(const QString& key, bool value) override;
    void putDate(const QString& key, const QDateTime& value) override;
    void putDouble(const QString& key, double value) override;
    void putFloat(const QString& key, float value) override;
    void putInteger(const QString& key, qint32 value) override;
    void putLong(const QString& key, qint64 value) override;
    void putString(const QString& key, const QString& value) override;

private:
    struct Less {
        KeyCompare compare;
        bool operator()(const QString& a, const QString& b) const { return compare ? compare(a, b) < 0 : a < b; }
    };
    const QVariant& exact(const QString& key, QMetaType type) const;

    std::map<QString, QVariant, Less> i_map;
};

} // namespace cmn
