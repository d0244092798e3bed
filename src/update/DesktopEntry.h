#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace update {

struct ShortcutParam;

// A shortcut of the installation: a desktop-entry file. Only the keys that the update changes
// in the group "[Desktop Entry]" are rewritten; every other line stays as it was.
//
// The edits map onto the keys so: the target program and the arguments make "Exec" (each
// argument quoted by the desktop-entry rules, "%" written as "%%"), the working folder is
// "Path", the description "Comment", and a new name "Name".
class DesktopEntry
{
public:
    static constexpr const char* GROUP = "Desktop Entry";

    // False (and the reason) when the text is not UTF-8 or has no "[Desktop Entry]" group.
    bool parse(const QByteArray& bytes, QString* error = nullptr);
    QByteArray toBytes() const;

    // The value of a key of the group, with the string escapes resolved.
    std::optional<QString> value(const QString& key) const;
    // Sets a key of the group (escaping the value), adding it at the group's end when missing.
    void setValue(const QString& key, const QString& value);

    // Applies the edits of one shortcut section. False (and the reason) when arguments are
    // given for a shortcut that names no program and no new one, or its Exec is damaged.
    bool apply(const ShortcutParam& param, QString* error = nullptr);

    // The words of an Exec value (string escapes already resolved), quotes removed and field
    // codes left as written; nullopt when a quote is not closed.
    static std::optional<QStringList> splitExec(const QString& exec);
    // The Exec value of words in Exec form, quoting those that need it.
    static QString joinExec(const QStringList& words);
    // A word in Exec form for a literal text ("%" doubled).
    static QString literalWord(const QString& text);

    static QString escapeString(const QString& text);
    static QString unescapeString(const QString& text);

private:
    // The index of the key's line in the group, or -1.
    qsizetype findKey(const QString& key) const;

    QStringList i_lines;
    qsizetype i_nGroupStart = -1;   // the group's header line
    bool i_bFinalNewline = true;
};

} // namespace update
