#include "rip/db/DbRecords.h"

#include <stdexcept>

namespace rip {

DbRecord& DbRecords::_last()
{
    if (i_rcrdDb_l.isEmpty()) throw std::out_of_range("DbRecords: set without a row");
    return i_rcrdDb_l.last();
}

void DbRecords::set(const QString& column, qint32 value) { _last().putInteger(column, value); }
void DbRecords::set(const QString& column, qint64 value) { _last().putLong(column, value); }
void DbRecords::set(const QString& column, float value) { _last().putFloat(column, value); }
void DbRecords::set(const QString& column, double value) { _last().putDouble(column, value); }
void DbRecords::set(const QString& column, bool value) { _last().putBoolean(column, value); }
void DbRecords::set(const QString& column, const QString& value) { _last().putString(column, value); }

const DbRecord& DbRecords::getRecord(int index) const
{
    if (index < 0 || index >= i_rcrdDb_l.size()) throw std::out_of_range("DbRecords: no such row");
    return i_rcrdDb_l.at(index);
}

} // namespace rip
