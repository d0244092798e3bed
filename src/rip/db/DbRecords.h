#pragma once

#include "rip/db/DbRecord.h"

#include <QList>

namespace rip {

// An ordered list of database rows. The profile-database library appends a row with
// addRecord() and fills the last row with set(); readers index the list.
class DbRecords {
public:
    DbRecords() = default;

    void addRecord() { i_rcrdDb_l.append(DbRecord()); }
    void addRecord(const DbRecord& record) { i_rcrdDb_l.append(record); }
    // Removes the first row equal to record.
    void removeRecord(const DbRecord& record);

    // Stores the value under the column in the last row; std::out_of_range on an empty list.
    void set(const QString& column, qint32 value);
    void set(const QString& column, qint64 value);
    void set(const QString& column, float value);
    void set(const QString& column, double value);
    void set(const QString& column, bool value);
    void set(const QString& column, const QString& value);
    void set(const QString& column, const char* value) { set(column, QString::fromUtf8(value)); }
    // A date from its fields in the local time zone, the month counted from 1; fields that make
    // no date are std::invalid_argument.
    void set(const QString& column, int year, int month, int day, int hour, int minute, int second);

    // The row at the index (the first row); std::out_of_range outside the list.
    const DbRecord& getRecord(int index) const;
    const DbRecord& getRecord() const { return getRecord(0); }

    void clear() { i_rcrdDb_l.clear(); }
    int size() const { return int(i_rcrdDb_l.size()); }

private:
    DbRecord& _last();

    QList<DbRecord> i_rcrdDb_l;
};

} // namespace rip
