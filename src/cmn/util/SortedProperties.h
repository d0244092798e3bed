#pragma once

#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <stdexcept>

class QIODevice;

namespace cmn {

// A property file that cannot be read or written: an I/O error, a malformed \uXXXX escape.
class PropertiesException : public std::runtime_error {
public:
    explicit PropertiesException(const QString& text);
    QString text() const;
};

// The key/value table of strings behind every text property file and every properties bundle:
// the one reader and writer of the properties text format in the system.
//
// File form (ISO-8859-1, so every file is plain ASCII):
//   - an optional header: "#" + each of its lines (one line for the usual one-line header; no
//     date line, no other comment);
//   - one line per key, "key=value", keys in ascending UTF-16 code-unit order
//     ("PrinterNo" < "ThroughHot" < "_VERSION" < "height");
//   - escapes: "\\" for a backslash, \t \n \r \f, \uXXXX (upper-case hex) for every other
//     character below 0x20 or above 0x7E, a backslash before '=', ':', '#', '!', and before a
//     space everywhere in a key but in a value only at its first position;
//   - every line ends in LINE_SEPARATOR.
// Two tables with the same entries always give the same bytes.
//
// Reading takes the whole properties syntax: blank lines, comment lines whose first non-blank
// character is '#' or '!', continuation lines (a line ending in an odd number of backslashes
// goes on with the next line, whose leading blanks are skipped; one that comes to nothing makes
// no entry), '=', ':' or blanks between key and value, and the escapes above.
//
// Every operation holds the table's lock, so one table may be shared by threads; store()
// writes a consistent snapshot.
class SortedProperties {
public:
    static constexpr const char* _hexDigit = "0123456789ABCDEF";
    static constexpr const char* _specialSaveChars = "=: \t\r\n\f#!";
    static constexpr const char* LINE_SEPARATOR = "\n";

    SortedProperties() = default;
    SortedProperties(const SortedProperties& other);
    SortedProperties& operator=(const SortedProperties& other);
    virtual ~SortedProperties() = default;

    // Table operations. getProperty gives a null QString for a missing key.
    QString getProperty(const QString& key) const;
    QString getProperty(const QString& key, const QString& defaultValue) const;
    // Stores value under key; returns the earlier value (null when there was none).
    QString setProperty(const QString& key, const QString& value);
    bool containsKey(const QString& key) const;
    QString remove(const QString& key);
    void clear();
    qsizetype size() const;
    bool isEmpty() const;
    // A snapshot of the keys in ascending order.
    QStringList keys() const;
    // A snapshot of the whole table.
    QMap<QString, QString> entries() const;
    void putAll(const QMap<QString, QString>& entries);

    // Equal as maps.
    bool operator==(const SortedProperties& other) const;
    bool operator!=(const SortedProperties& other) const { return !(*this == other); }

    // Reads key/value lines and adds them (the table is not cleared first; a key read replaces
    // the same key). The bytes are ISO-8859-1. Throws PropertiesException on a malformed
    // \uXXXX escape or a read error; entries read before the fault stay.
    void load(const QByteArray& latin1);
    void load(QIODevice& in);
    // The same for text already decoded (each QChar is one character of the file).
    void loadText(const QString& text);

    // Writes the table in the file form above. A null header writes no header line; an empty
    // one writes "#"; every line of a header with line breaks becomes a comment line of its
    // own. Characters of the header outside ISO-8859-1 become '?'. Throws
    // PropertiesException when the device fails. The device stays open.
    void store(QIODevice& out, const QString& header) const;
    QByteArray toBytes(const QString& header) const;

    // Reads the file at path into the table. Throws PropertiesException when the file cannot be
    // opened or read, or is malformed.
    void loadFile(const QString& path);
    // Writes the table to path atomically (QSaveFile): the old file stays whole until the new
    // one is completely written. Throws PropertiesException on failure.
    void storeFile(const QString& path, const QString& header) const;

    // The escaping of one key (escapeSpace true) or value (false).
    static QString _saveConvert(const QString& text, bool escapeSpace);

protected:
    mutable QRecursiveMutex i_lock;
    QMap<QString, QString> i_map;
};

} // namespace cmn
