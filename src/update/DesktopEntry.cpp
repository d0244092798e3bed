#include "update/DesktopEntry.h"

#include "update/ShortcutReader.h"

#include <QProcess>
#include <QStringDecoder>

namespace update {

namespace {

bool isGroupHeader(const QString& line) { return line.startsWith(QLatin1Char('[')); }

// Characters that make an Exec word need quotes.
bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// Characters that a backslash escapes inside a quoted Exec word.
bool isQuoteEscaped(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\');
}

} // namespace

bool DesktopEntry::parse(const QByteArray& bytes, QString* error)
{
    QStringDecoder dec(QStringDecoder::Utf8);
    const QString text = dec(bytes);
    if (dec.hasError()) {
        if (error)
            *error = QStringLiteral("The shortcut is not UTF-8 text.");
        return false;
    }
    i_bFinalNewline = text.isEmpty() || text.endsWith(QLatin1Char('\n'));
    i_lines = text.split(QLatin1Char('\n'));
    if (i_bFinalNewline && !i_lines.isEmpty())
        i_lines.removeLast();
    i_nGroupStart = -1;
    for (qsizetype i = 0; i < i_lines.size(); ++i) {
        if (i_lines.at(i).trimmed() == QLatin1Char('[') + QLatin1String(GROUP) + QLatin1Char(']')) {
            i_nGroupStart = i;
            break;
        }
    }
    if (i_nGroupStart < 0) {
        if (error)
            *error = QStringLiteral("The shortcut has no [Desktop Entry] group.");
        return false;
    }
    return true;
}

QByteArray DesktopEntry::toBytes() const
{
    QString text = i_lines.join(QLatin1Char('\n'));
    if (i_bFinalNewline)
        text += QLatin1Char('\n');
    return text.toUtf8();
}

qsizetype DesktopEntry::findKey(const QString& key) const
{
    for (qsizetype i = i_nGroupStart + 1; i < i_lines.size(); ++i) {
        const QString& line = i_lines.at(i);
        if (isGroupHeader(line))
            break;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == key)
            return i;
    }
    return -1;
}

std::optional<QString> DesktopEntry::value(const QString& key) const
{
    const qsizetype i = findKey(key);
    if (i < 0)
        return std::nullopt;
    const QString& line = i_lines.at(i);
    return unescapeString(line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed());
}

void DesktopEntry::setValue(const QString& key, const QString& value)
{
    const QString line = key + QLatin1Char('=') + escapeString(value);
    const qsizetype i = findKey(key);
    if (i >= 0) {
        i_lines[i] = line;
        return;
    }
    // After the group's last non-empty line.
    qsizetype end = i_nGroupStart + 1;
    while (end < i_lines.size() && !isGroupHeader(i_lines.at(end)))
        ++end;
    while (end > i_nGroupStart + 1 && i_lines.at(end - 1).trimmed().isEmpty())
        --end;
    i_lines.insert(end, line);
}

bool DesktopEntry::apply(const ShortcutParam& param, QString* error)
{
    if (param.hasTarget || param.hasArguments) {
        QStringList words;
        if (const auto exec = value(QStringLiteral("Exec"))) {
            const auto split = splitExec(*exec);
            if (!split) {
                if (error)
                    *error = QStringLiteral("Its Exec line has a quote that is not closed.");
                return false;
            }
            words = *split;
        }
        if (param.hasTarget) {
            if (words.isEmpty())
                words.append(QString());
            words[0] = literalWord(param.target);
        }
        if (words.isEmpty()) {
            if (error)
                *error = QStringLiteral("It names no program to give the arguments to.");
            return false;
        }
        if (param.hasArguments) {
            words = words.mid(0, 1);
            for (const QString& arg : QProcess::splitCommand(param.arguments))
                words.append(literalWord(arg));
        }
        setValue(QStringLiteral("Exec"), joinExec(words));
    }
    if (param.hasWorkDir)
        setValue(QStringLiteral("Path"), param.workDir);
    if (param.hasDescription)
        setValue(QStringLiteral("Comment"), param.description);
    if (param.hasNewName)
        setValue(QStringLiteral("Name"), param.newName);
    return true;
}

std::optional<QStringList> DesktopEntry::splitExec(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('"')) {
            inWord = true;
            bool closed = false;
            for (++i; i < exec.size(); ++i) {
                const QChar q = exec.at(i);
                if (q == QLatin1Char('\\') && i + 1 < exec.size() && isQuoteEscaped(exec.at(i + 1))) {
                    word.append(exec.at(++i));
                } else if (q == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    word.append(q);
                }
            }
            if (!closed)
                return std::nullopt;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

QString DesktopEntry::joinExec(const QStringList& words)
{
    QStringList out;
    for (const QString& w : words) {
        bool quote = w.isEmpty();
        for (const QChar c : w)
            quote = quote || isReserved(c);
        if (!quote) {
            out.append(w);
            continue;
        }
        QString q = QStringLiteral("\"");
        for (const QChar c : w) {
            if (isQuoteEscaped(c))
                q += QLatin1Char('\\');
            q += c;
        }
        q += QLatin1Char('"');
        out.append(q);
    }
    return out.join(QLatin1Char(' '));
}

QString DesktopEntry::literalWord(const QString& text)
{
    QString w = text;
    w.replace(QLatin1Char('%'), QLatin1String("%%"));
    return w;
}

QString DesktopEntry::escapeString(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QString DesktopEntry::unescapeString(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(++i);
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; out += n; break;
        }
    }
    return out;
}

} // namespace update
