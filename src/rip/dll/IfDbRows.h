#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// The list the profile database fills with the rows of a query (DbRecords): a row at a time
// (addRecord()), then the row's columns, the last row at a time (set()). size() tells whether
// there is a row to fill yet.
class IfDbRows
{
public:
    virtual int size() const = 0;
    virtual void addRecord() = 0;
    virtual void set(const QString& column, qint32 value) = 0;
    virtual void set(const QString& column, qint64 value) = 0;
    virtual void set(const QString& column, double value) = 0;
    virtual void set(const QString& column, bool value) = 0;
    virtual void set(const QString& column, const QString& value) = 0;
    // A date from its fields in the local time zone, the month counted from 1.
    virtual void set(const QString& column, int year, int month, int day, int hour, int minute, int second) = 0;

protected:
    ~IfDbRows() = default;
};

} // namespace rip
