#pragma once

#include <QString>
#include <QStringList>

namespace rip {

class AbTextProperty;

// The numbered entries of a text property file: a count key and one key per row, built with
// "{0}_{1,number,####0000}" from a word and the row index (ColorNameCut_0000,
// ColorNameCut_0001, ...), numbered from 0 without gaps.
class IndexedRows final {
public:
    IndexedRows() = delete;

    // The key of row index.
    static QString key(const char* word, qint64 index);
    // The count: the number in the count key, or 0 when it is missing, not a number or negative.
    // It is what the file says, and may be more than the file holds.
    static int count(const AbTextProperty& prop, const char* countKey);
    // The texts of rows 0 to count - 1; a missing row gives a null text. A count above the
    // number of entries the file holds (those rows cannot all be there) is taken as that
    // number: the list is never longer than the file. A reader that needs every row compares
    // the list's length with count().
    static QStringList read(const AbTextProperty& prop, const char* countKey, const char* word);
    // Stores the rows from index 0 on, removes the rows from there up to the old count - 1 (so
    // no stale row stays; only those the file holds are looked at) and sets the count.
    static void write(AbTextProperty& prop, const char* countKey, const char* word, const QStringList& rows);
};

} // namespace rip
