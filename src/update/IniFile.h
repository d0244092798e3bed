#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

namespace update {

// An initialisation file of sections and "key=value" lines. Section and key names are
// compared without regard to case, lines whose first visible character is ";" are comments,
// names and values are trimmed and a value wrapped in one pair of quotes loses them. The first
// of two equal sections or keys counts. The text is UTF-16LE when it starts with that
// byte-order mark, else UTF-8 (with or without its mark).
class IniFile
{
public:
    static constexpr int MAX_VALUE_LENGTH = 255;

    enum class Status {
        Missing,     // no path, or no file there
        Loaded,
        Unreadable   // there, but it cannot be read or is not text in one of the two encodings
    };

    Status load(const QString& path);
    // Reads a file's bytes (for tests and callers that have them).
    Status parse(const QByteArray& bytes);

    Status status() const { return i_status; }
    // Why the file is unreadable.
    QString errorString() const { return i_sError; }

    // The value; nullopt when the key is missing or its value is empty. A value longer than
    // MAX_VALUE_LENGTH characters throws SettingsError: it is never cut.
    std::optional<QString> string(const QString& section, const QString& key) const;
    // The value as an integer: -1 when missing or empty, 0 when it is not a decimal number.
    int integer(const QString& section, const QString& key) const;
    // Whether the file holds the section (with at least its header).
    bool hasSection(const QString& section) const { return i_sections_m.contains(fold(section)); }
    // Throws SettingsError for the first value in the file longer than MAX_VALUE_LENGTH
    // characters, whether anything reads it or not.
    void checkValueLengths() const;

private:
    static QString fold(const QString& s) { return s.toLower(); }

    Status i_status = Status::Missing;
    QString i_sError;
    QHash<QString, QHash<QString, QString>> i_sections_m;   // by folded section and key names
    std::optional<std::pair<QString, QString>> i_tooLong;    // the first too long value's section and key
};

} // namespace update
