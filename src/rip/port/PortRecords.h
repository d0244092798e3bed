#pragma once

#include "cmn/util/SortedProperties.h"

#include <QList>
#include <QString>

namespace rip {

// One printer port found on the PC: "PortCode", "PortNo", "PrinterName", "PlotPath", "StatPath".
class PortRecord : public cmn::SortedProperties {
public:
    QString getString(const QString& key) const { return getProperty(key); }
    // 0 when absent or not a number.
    qint32 getInteger(const QString& key) const { return getProperty(key).toInt(); }
};

// The printer ports found on the PC, in the order the port manager reported them.
class PortRecords {
public:
    // Appends an empty record; the set operations fill the last one.
    void addRecord() { i_rcrd_l.append(PortRecord()); }
    void addRecord(const PortRecord& record) { i_rcrd_l.append(record); }
    void set(const QString& key, const QString& value);
    void set(const QString& key, qint32 value);
    PortRecord getRecord(qsizetype index) const { return i_rcrd_l.at(index); }
    qsizetype size() const { return i_rcrd_l.size(); }
    void clear() { i_rcrd_l.clear(); }

private:
    QList<PortRecord> i_rcrd_l;
};

} // namespace rip
