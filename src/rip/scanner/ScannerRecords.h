#pragma once

#include "rip/scanner/ScannerRecord.h"

#include <QList>

namespace rip {

// The scanners the library lists (getScannerInfo): it appends a record with addRecord() and
// fills the last one with set(); the colour-replacement editor then reads the names.
class ScannerRecords {
public:
    ScannerRecords() = default;

    void addRecord() { i_rcrdScanner_l.append(ScannerRecord()); }
    void addRecord(const ScannerRecord& record) { i_rcrdScanner_l.append(record); }
    // Removes the first record equal to record.
    void removeRecord(const ScannerRecord& record);
    void clear() { i_rcrdScanner_l.clear(); }
    int size() const { return int(i_rcrdScanner_l.size()); }

    // The record at the index (the first one); std::out_of_range outside the list.
    const ScannerRecord& getRecord(int index) const;
    const ScannerRecord& getRecord() const { return getRecord(0); }

    // Stores the value, boxed, under the key of the last record; std::out_of_range on an empty
    // list.
    void set(const QString& key, double value);
    void set(const QString& key, float value);
    void set(const QString& key, qint32 value);
    void set(const QString& key, qint64 value);
    void set(const QString& key, const QString& value);
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }
    void set(const QString& key, bool value);

private:
    ScannerRecord& _last();

    QList<ScannerRecord> i_rcrdScanner_l;
};

} // namespace rip
