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

// Fills a record list from a library's calls, which must add a record before they set values
// in it. A set before the first record is left out, and the key of the first such set is kept
// for the caller to report: the library broke the protocol.
template <class List>
class RecordFiller {
public:
    explicit RecordFiller(List& list) : i_list(list) {}

    void addRecord() { i_list.addRecord(); }
    template <class... Values>
    void set(const QString& key, const Values&... values)
    {
        if (i_list.size() == 0) {
            if (i_sBadKey.isNull())
                i_sBadKey = key;
            return;
        }
        i_list.set(key, values...);
    }
    // The key of the first set that had no record, or a null text.
    QString badKey() const { return i_sBadKey; }

private:
    List& i_list;
    QString i_sBadKey;
};

} // namespace cmn
