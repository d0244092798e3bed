#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <stdexcept>
#include <string>

namespace cmn {

// An ordered list of records as a native library reports them: it appends an empty record with
// addRecord() and then fills the last one, key by key, through the subclass's set(). Readers
// index the list. Record is a value type with a default constructor and ==.
template <class Record>
class RecordList {
public:
    void addRecord() { i_rcrd_l.append(Record()); }
    void addRecord(const Record& record) { i_rcrd_l.append(record); }
    // Removes the first record equal to record.
    void removeRecord(const Record& record) { i_rcrd_l.removeOne(record); }
    void clear() { i_rcrd_l.clear(); }
    int size() const { return int(i_rcrd_l.size()); }

    // The record at the index (the first one); std::out_of_range outside the list.
    const Record& getRecord(qsizetype index) const
    {
        if (index < 0 || index >= i_rcrd_l.size())
            throw std::out_of_range("no record at index " + std::to_string(index));
        return i_rcrd_l.at(index);
    }
    const Record& getRecord() const { return getRecord(0); }

protected:
    RecordList() = default;
    ~RecordList() = default;
    RecordList(const RecordList&) = default;
    RecordList& operator=(const RecordList&) = default;

    bool isEmpty() const { return i_rcrd_l.isEmpty(); }
    // The record the next set() fills; std::out_of_range on an empty list.
    Record& _last()
    {
        if (i_rcrd_l.isEmpty())
            throw std::out_of_range("a value set before any record was added");
        return i_rcrd_l.last();
    }

private:
    QList<Record> i_rcrd_l;
};

} // namespace cmn
