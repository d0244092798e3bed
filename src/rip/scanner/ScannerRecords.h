#pragma once

#include "cmn/util/RecordList.h"
#include "rip/scanner/ScannerRecord.h"

namespace rip {

// The scanners the library lists (getScannerInfo): it appends a record with addRecord() and
// fills the last one with set(); the colour-replacement editor then reads the names.
class ScannerRecords : public cmn::RecordList<ScannerRecord> {
public:
    ScannerRecords() = default;

    // Stores the value, boxed, under the key of the last record; std::out_of_range on an empty
    // list.
    void set(const QString& key, double value) { _last().putDouble(key, value); }
    void set(const QString& key, float value) { _last().putFloat(key, value); }
    void set(const QString& key, qint32 value) { _last().putInteger(key, value); }
    void set(const QString& key, qint64 value) { _last().putLong(key, value); }
    void set(const QString& key, const QString& value) { _last().putString(key, value); }
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }
    void set(const QString& key, bool value) { _last().putBoolean(key, value); }
};

} // namespace rip
