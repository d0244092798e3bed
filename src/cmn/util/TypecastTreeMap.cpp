/*
 * Keeps a sorted map of QVariant values where each typed put records the exact kind and each typed
 * getter insists on it. The putters all go through put(), and the getters all read through
 * exact(), which throws instead of converting. Since the map finds keys through its comparison
 * function, that function decides which keys count as the same one.
 */
#include "cmn/util/TypecastTreeMap.h"

namespace cmn {

TypecastTreeMap::TypecastTreeMap(KeyCompare compare) : i_map(Less{std::move(compare)})
{
}

TypecastTreeMap::TypecastTreeMap(const QMap<QString, QVariant>& map) : i_map(Less{})
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        i_map.insert_or_assign(it.key(), it.value());
}

void TypecastTreeMap::put(const QString& key, const QVariant& value)
{
    // A key that compares equal to a stored one replaces the value but leaves the stored key text.
    // With an order that ignores case, putting "a" after "A" still lists "A".
    i_map.insert_or_assign(key, value);
}

QVariant TypecastTreeMap::get(const QString& key) const
{
    const auto it = i_map.find(key);
    // A stored invalid QVariant reads the same as a missing key here; containsKey() tells them
    // apart.
    return it == i_map.end() ? QVariant() : it->second;
}

bool TypecastTreeMap::containsKey(const QString& key) const
{
    return i_map.find(key) != i_map.end();
}

bool TypecastTreeMap::remove(const QString& key)
{
    return i_map.erase(key) > 0;
}

qsizetype TypecastTreeMap::size() const
{
    return static_cast<qsizetype>(i_map.size());
}

bool TypecastTreeMap::isEmpty() const
{
    return i_map.empty();
}

QStringList TypecastTreeMap::keys() const
{
    QStringList out;
    for (const auto& entry : i_map)
        out.append(entry.first);
    return out;
}

void TypecastTreeMap::clear()
{
    i_map.clear();
}

bool TypecastTreeMap::operator==(const TypecastTreeMap& other) const
{
    if (i_map.size() != other.i_map.size())
        return false;
    for (const auto& [key, value] : i_map) {
        const auto it = other.i_map.find(key);
        // The kinds are compared first because QVariant finds numbers of different kinds equal: a
        // qint32 1 and a double 1.0 would otherwise match.
        if (it == other.i_map.end() || it->second.metaType() != value.metaType() || it->second != value)
            return false;
    }
    return true;
}

// Returns a reference into the map, so it holds only until that entry is removed or overwritten.
// No widening takes place: after putInteger(key, 5), getLong(key) throws although the number would
// fit.
const QVariant& TypecastTreeMap::exact(const QString& key, QMetaType type) const
{
    const auto it = i_map.find(key);
    if (it == i_map.end())
        throw TypecastException(QStringLiteral("No value under \"%1\"").arg(key));
    if (it->second.metaType() != type)
        throw TypecastException(QStringLiteral("The value under \"%1\" is a %2, not a %3")
                                    .arg(key, QString::fromLatin1(it->second.metaType().name()),
                                         QString::fromLatin1(type.name())));
    return it->second;
}

bool TypecastTreeMap::getBoolean(const QString& key) const
{
    return exact(key, QMetaType::fromType<bool>()).toBool();
}

QDateTime TypecastTreeMap::getDate(const QString& key) const
{
    // Checked ahead of exact(), which would throw for a missing key; a value of another kind still
    // throws.
    if (!containsKey(key))
        return QDateTime();
    return exact(key, QMetaType::fromType<QDateTime>()).toDateTime();
}

double TypecastTreeMap::getDouble(const QString& key) const
{
    return exact(key, QMetaType::fromType<double>()).toDouble();
}

float TypecastTreeMap::getFloat(const QString& key) const
{
    return exact(key, QMetaType::fromType<float>()).toFloat();
}

qint32 TypecastTreeMap::getInteger(const QString& key) const
{
    return exact(key, QMetaType::fromType<qint32>()).toInt();
}

qint64 TypecastTreeMap::getLong(const QString& key) const
{
    return exact(key, QMetaType::fromType<qint64>()).toLongLong();
}

QString TypecastTreeMap::getString(const QString& key) const
{
    if (!containsKey(key))
        return QString();
    return exact(key, QMetaType::fromType<QString>()).toString();
}

void TypecastTreeMap::putBoolean(const QString& key, bool value)
{
    put(key, QVariant::fromValue(value));
}

void TypecastTreeMap::putDate(const QString& key, const QDateTime& value)
{
    put(key, QVariant::fromValue(value));
}

void TypecastTreeMap::putDouble(const QString& key, double value)
{
    put(key, QVariant::fromValue(value));
}

void TypecastTreeMap::putFloat(const QString& key, float value)
{
    put(key, QVariant::fromValue(value));
}

void TypecastTreeMap::putInteger(const QString& key, qint32 value)
{
    // fromValue() records the argument's static type, so the parameter type of each putter must
    // stay the one its getter passes to exact().
    put(key, QVariant::fromValue(value));
}

void TypecastTreeMap::putLong(const QString& key, qint64 value)
{
    put(key, QVariant::fromValue(value));
}

void TypecastTreeMap::putString(const QString& key, const QString& value)
{
    put(key, QVariant::fromValue(value));
}

} // namespace cmn
