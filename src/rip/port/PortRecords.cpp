#include "rip/port/PortRecords.h"

namespace rip {

void PortRecords::set(const QString& key, const QString& value)
{
    if (i_rcrd_l.isEmpty())
        addRecord();
    i_rcrd_l.last().setProperty(key, value);
}

void PortRecords::set(const QString& key, qint32 value)
{
    set(key, QString::number(value));
}

} // namespace rip
