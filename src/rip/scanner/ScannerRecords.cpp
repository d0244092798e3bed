#include "rip/scanner/ScannerRecords.h"

#include <stdexcept>

namespace rip {

void ScannerRecords::removeRecord(const ScannerRecord& record)
{
    const qsizetype i = i_rcrdScanner_l.indexOf(record);
    if (i >= 0)
        i_rcrdScanner_l.removeAt(i);
}

const ScannerRecord& ScannerRecords::getRecord(int index) const
{
    if (index < 0 || index >= i_rcrdScanner_l.size())
        throw std::out_of_range("no scanner record at that index");
    return i_rcrdScanner_l.at(index);
}

ScannerRecord& ScannerRecords::_last()
{
    if (i_rcrdScanner_l.isEmpty())
        throw std::out_of_range("a scanner value set before any record was added");
    return i_rcrdScanner_l.last();
}

void ScannerRecords::set(const QString& key, double value) { _last().putDouble(key, value); }
void ScannerRecords::set(const QString& key, float value) { _last().putFloat(key, value); }
void ScannerRecords::set(const QString& key, qint32 value) { _last().putInteger(key, value); }
void ScannerRecords::set(const QString& key, qint64 value) { _last().putLong(key, value); }
void ScannerRecords::set(const QString& key, const QString& value) { _last().putString(key, value); }
void ScannerRecords::set(const QString& key, bool value) { _last().putBoolean(key, value); }

} // namespace rip
