/*
 * Turns typed values into the text a port record stores and reads booleans and dates back from it;
 * the typed set overloads all end in the QString one.
 */
#include "rip/port/PortRecords.h"

namespace rip {

bool PortRecord::getBoolean(const QString& key) const
{
    // "TRUE" reads as true, while "1" and "yes" read as false.
    return getProperty(key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QDateTime PortRecord::getDate(const QString& key) const
{
    return QDateTime::fromString(getProperty(key), Qt::ISODateWithMs);
}

void PortRecords::set(const QString& key, const QString& value)
{
    if (isEmpty())
        addRecord();
    _last().setProperty(key, value);
}

void PortRecords::set(const QString& key, qint32 value) { set(key, QString::number(value)); }
void PortRecords::set(const QString& key, qint64 value) { set(key, QString::number(value)); }
void PortRecords::set(const QString& key, float value) { set(key, QString::number(value)); }
// Seventeen significant digits bring a finite double back unchanged.
void PortRecords::set(const QString& key, double value) { set(key, QString::number(value, 'g', 17)); }
void PortRecords::set(const QString& key, bool value)
{
    set(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace rip
