#pragma once

#include "cmn/util/RecordList.h"
#include "rip/db/DbRecord.h"
#include "rip/dll/IfDbRows.h"

namespace rip {

// An ordered list of database rows. The profile-database library appends a row with
// addRecord() and fills the last row with set(); readers index the list.
class DbRecords : public cmn::RecordList<DbRecord>, public IfDbRows {
public:
    DbRecords() = default;

    int size() const override { return cmn::RecordList<DbRecord>::size(); }
    using cmn::RecordList<DbRecord>::addRecord;
    void addRecord() override { cmn::RecordList<DbRecord>::addRecord(); }
    // Stores the value under the column in the last row; std::out_of_range on an empty list.
    void set(const QString& column, qint32 value) override;
    void set(const QString& column, qint64 value) override;
    void set(const QString& column, float value);
    void set(const QString& column, double value) override;
    void set(const QString& column, bool value) override;
    void set(const QString& column, const QString& value) override;
    void set(const QString& column, const char* value) { set(column, QString::fromUtf8(value)); }
    // A date from its fields in the local time zone, the month counted from 1; fields that make
    // no date are std::invalid_argument.
    void set(const QString& column, int year, int month, int day, int hour, int minute, int second) override;
};

} // namespace rip
