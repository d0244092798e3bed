#include "rip/db/DbRecord.h"

#include "cmn/util/MessageFormat.h"

#include <QDateTime>

namespace rip {

namespace {

bool isKeptType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

} // namespace

QVariant DbRecord::_typed(const QString& column, QMetaType::Type type, bool required) const
{
    const auto it = i_vl_m.constFind(column);
    if (it == i_vl_m.constEnd()) {
        if (required)
            throw cmn::TypecastException(cmn::MessageFormat::format(QStringLiteral("no column {0}"), column));
        return QVariant();
    }
    if (it->metaType().id() != int(type))
        throw cmn::TypecastException(cmn::MessageFormat::format(QStringLiteral("column {0} is not a {1}"), column,
                                                                QString::fromLatin1(QMetaType(type).name())));
    return *it;
}

bool DbRecord::getBoolean(const QString& column) const
{
    return _typed(column, QMetaType::Bool, true).toBool();
}

double DbRecord::getDouble(const QString& column) const
{
    return _typed(column, QMetaType::Double, true).toDouble();
}

float DbRecord::getFloat(const QString& column) const
{
    return _typed(column, QMetaType::Float, true).toFloat();
}

qint32 DbRecord::getInteger(const QString& column) const
{
    return _typed(column, QMetaType::Int, true).toInt();
}

qint64 DbRecord::getLong(const QString& column) const
{
    return _typed(column, QMetaType::LongLong, true).toLongLong();
}

QDateTime DbRecord::getDate(const QString& column) const
{
    return _typed(column, QMetaType::QDateTime, false).toDateTime();
}

QString DbRecord::getString(const QString& column) const
{
    return _typed(column, QMetaType::QString, false).toString();
}

void DbRecord::put(const QString& column, const QVariant& value)
{
    if (!isKeptType(value.metaType().id()))
        throw cmn::TypecastException(cmn::MessageFormat::format(QStringLiteral("column {0}: no value of type {1}"),
                                                                column, QString::fromLatin1(value.typeName())));
    i_vl_m.insert(column, value);
}

bool DbRecord::operator==(const DbRecord& other) const
{
    if (i_vl_m.size() != other.i_vl_m.size())
        return false;
    for (auto a = i_vl_m.cbegin(), b = other.i_vl_m.cbegin(); a != i_vl_m.cend(); ++a, ++b) {
        if (a.key() != b.key() || a->metaType() != b->metaType())
            return false;
        // Dates compare as instants; the other types by value.
        if (a->metaType().id() == QMetaType::QDateTime) {
            if (a->toDateTime() != b->toDateTime())
                return false;
        } else if (*a != *b) {
            return false;
        }
    }
    return true;
}

} // namespace rip
