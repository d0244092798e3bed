#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// The list the port manager appends the PC's ports to (PortRecords): a row per port
// (addRecord()), then the row's columns, the last row at a time (set()).
class IfPortRows
{
public:
    virtual void addRecord() = 0;
    virtual void set(const QString& column, const QString& value) = 0;
    virtual void set(const QString& column, qint32 value) = 0;

protected:
    ~IfPortRows() = default;
};

} // namespace rip
