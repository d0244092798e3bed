#include "rip/port/PortRecords.h"

#include <stdexcept>

namespace rip {

bool PortRecord::getBoolean(const QString& key) const
{
    return getProperty(key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QDateTime PortRecord::getDate(const QString& key) const
{
    return QDateTime::fromString(getProperty(key), Qt::ISODateWithMs);
}

void PortRecords::set(const QString& key, const QString& value)
{
    if (i_rcrd_l.isEmpty())
        addRecord();
    i_rcrd_l.last().setProperty(key, value);
}

void PortRecords::set(const QString& key, qint32 value) { set(key, QString::number(value)); }
void PortRecords::set(const QString& key, qint64 value) { set(key, QString::number(value)); }
void PortRecords::set(const QString& key, float value) { set(key, QString::number(value)); }
void PortRecords::set(const QString& key, double value) { set(key, QString::number(value, 'g', 17)); }
void PortRecords::set(const QString& key, bool value)
{
    set(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

const PortRecord& PortRecords::getRecord(qsizetype index) const
{
    if (index < 0 || index >= i_rcrd_l.size())
        throw std::out_of_range("port record index");
    return i_rcrd_l.at(index);
}

void PortRecords::removeRecord(const PortRecord& record)
{
    i_rcrd_l.removeOne(record);
}

} // namespace rip
