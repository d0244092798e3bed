/*
 * Fills rows one column at a time: each setter wraps its argument in a QVariant and puts it in the
 * last row, so addRecord() must come first.
 */
#include "rip/db/DbRecords.h"

#include <QDateTime>

#include <stdexcept>

namespace rip {

void DbRecords::set(const QString& column, qint32 value)
{
    _last().put(column, QVariant::fromValue(value));
}

void DbRecords::set(const QString& column, qint64 value)
{
    _last().put(column, QVariant::fromValue(static_cast<qlonglong>(value)));
}

void DbRecords::set(const QString& column, float value)
{
    _last().put(column, QVariant::fromValue(value));
}

void DbRecords::set(const QString& column, double value)
{
    _last().put(column, QVariant::fromValue(value));
}

void DbRecords::set(const QString& column, bool value)
{
    _last().put(column, QVariant::fromValue(value));
}

void DbRecords::set(const QString& column, const QString& value)
{
    // A null string is stored as an empty one, so a null from getString() still means that the
    // column is missing.
    _last().put(column, QVariant::fromValue(value.isNull() ? QString(QLatin1String("")) : value));
}

void DbRecords::set(const QString& column, int year, int month, int day, int hour, int minute, int second)
{
    DbRecord& row = _last();
    const QDateTime d(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
    // Fields such as 2023, 2, 30 throw here, before put(), and leave the column as it was.
    if (!d.isValid())
        throw std::invalid_argument("DbRecords.set: no such date");
    row.put(column, QVariant::fromValue(d));
}

} // namespace rip
