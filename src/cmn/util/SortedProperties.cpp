/*
 * Keeps text properties in a sorted map and reads and writes them in the escaped key=value format,
 * as Latin-1 bytes. Loading runs from bytes to text, then through logicalLines(), which joins
 * continued lines, and loadText(), which splits each line into key and value and decodes both with
 * loadConvert(). Storing goes the other way through _saveConvert() and toBytes(). The map is
 * guarded by i_lock, and failures of reading, writing or decoding are thrown as
 * PropertiesException.
 */
#include "cmn/util/SortedProperties.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>

namespace cmn {

// The text is kept as UTF-8 in the base class, and text() turns it back, so non-ASCII paths in
// messages survive.
PropertiesException::PropertiesException(const QString& text) : std::runtime_error(text.toStdString())
{
}

QString PropertiesException::text() const
{
    return QString::fromStdString(what());
}

namespace {

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f';
}

inline bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

QChar toHex(int value)
{
    // The mask keeps the index within 0 to 15.
    return QChar::fromLatin1(SortedProperties::_hexDigit[value & 0xF]);
}

// Splits the text into logical lines (continuations joined, leading blanks of each physical
// line dropped, comments and blank lines skipped), as raw (still escaped) text.
QStringList logicalLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // skip leading blanks of a new logical line
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i >= n)
            break;
        if (isLineEnd(text.at(i))) {
            ++i;
            continue;
        }
        // Tested only at the start of a logical line, so a line that continues another may begin
        // with # or ! and still belong to the value.
        if (text.at(i) == u'#' || text.at(i) == u'!') {
            while (i < n && !isLineEnd(text.at(i)))
                ++i;
            continue;
        }
        QString line;
        bool continued = false;
        for (;;) {
            const qsizetype start = i;
            while (i < n && !isLineEnd(text.at(i)))
                ++i;
            QString part = text.mid(start, i - start);
            // count the backslashes at the end of the physical line
            qsizetype slashes = 0;
            while (slashes < part.size() && part.at(part.size() - 1 - slashes) == u'\\')
                ++slashes;
            // step over the line end (\r\n counts as one)
            if (i < n) {
                if (text.at(i) == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                    i += 2;
                else
                    ++i;
            }
            // An odd number of backslashes means the last one escapes the line end: it is cut off
            // and the next line joined without its leading blanks, so "a=1\" followed by "  2"
            // gives "a=12". An even number is made of escaped backslashes and ends the entry.
            if (slashes % 2 == 1) {
                part.chop(1);
                line += part;
                continued = true;
                if (i >= n)
                    break;
                while (i < n && isBlank(text.at(i)))
                    ++i;
                continue;
            }
            line += part;
            break;
        }
        // A continuation that ends in an empty line holds nothing: no entry (not even "").
        if (continued && line.isEmpty())
            continue;
        lines.append(line);
    }
    return lines;
}

// Decodes the escapes of text[from, to).
QString loadConvert(const QString& text, qsizetype from, qsizetype to)
{
    // Works on a part of the raw line, so the caller must have found the separator already; an
    // escape decoded here can no longer be mistaken for one.
    QString out;
    out.reserve(to - from);
    qsizetype i = from;
    while (i < to) {
        QChar c = text.at(i++);
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (i >= to) // a lone backslash at the very end of the file
            break;
        c = text.at(i++);
        if (c == u'u') {
            // All four digits must lie inside the given range, so an escape cannot run from the
            // key into the separator or value.
            if (i + 4 > to)
                throw PropertiesException(QStringLiteral("Malformed \\uxxxx encoding."));
            int value = 0;
            for (int k = 0; k < 4; ++k) {
                const QChar h = text.at(i++);
                int digit = -1;
                if (h >= u'0' && h <= u'9')
                    digit = h.unicode() - u'0';
                else if (h >= u'a' && h <= u'f')
                    digit = h.unicode() - u'a' + 10;
                else if (h >= u'A' && h <= u'F')
                    digit = h.unicode() - u'A' + 10;
                if (digit < 0)
                    throw PropertiesException(QStringLiteral("Malformed \\uxxxx encoding."));
                value = value * 16 + digit;
            }
            // One escape yields one UTF-16 unit; a character beyond U+FFFF comes from two escapes
            // in a row.
            out += QChar(char16_t(value));
        } else if (c == u't') {
            out += u'\t';
        } else if (c == u'r') {
            out += u'\r';
        } else if (c == u'n') {
            out += u'\n';
        } else if (c == u'f') {
            out += u'\f';
        } else {
            // Any other escaped character stands for itself, which is how \=, \: and an escaped
            // blank lose their special meaning.
            out += c;
        }
    }
    return out;
}

// Header text is not escaped like the entries, so what Latin-1 cannot hold is replaced here.
QString latin1Header(const QString& header)
{
    QString out;
    out.reserve(header.size());
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QChar c = header.at(i);
        if (c.unicode() <= 0xFF) {
            out += c;
            continue;
        }
        // One substitute per character: a surrogate pair is one character.
        out += u'?';
        if (c.isHighSurrogate() && i + 1 < header.size() && header.at(i + 1).isLowSurrogate())
            ++i;
    }
    return out;
}

} // namespace

SortedProperties::SortedProperties(const SortedProperties& other)
{
    QMutexLocker lock(&other.i_lock);
    i_map = other.i_map;
}

SortedProperties& SortedProperties::operator=(const SortedProperties& other)
{
    if (this == &other)
        return *this;
    // entries() takes and releases the other object's lock before this one is taken. Holding both
    // could deadlock two threads that assign a to b and b to a.
    const QMap<QString, QString> copy = other.entries();
    QMutexLocker lock(&i_lock);
    i_map = copy;
    return *this;
}

QString SortedProperties::getProperty(const QString& key) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_map.constFind(key);
    // A null QString marks a missing key, which keeps it apart from a key stored with "".
    return it == i_map.constEnd() ? QString() : it.value();
}

QString SortedProperties::getProperty(const QString& key, const QString& defaultValue) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_map.constFind(key);
    return it == i_map.constEnd() ? defaultValue : it.value();
}

// Returns the replaced value, or a null text when the key is new.
QString SortedProperties::setProperty(const QString& key, const QString& value)
{
    QMutexLocker lock(&i_lock);
    auto it = i_map.find(key);
    if (it == i_map.end()) {
        i_map.insert(key, value);
        return QString();
    }
    QString old = it.value();
    it.value() = value;
    return old;
}

bool SortedProperties::containsKey(const QString& key) const
{
    QMutexLocker lock(&i_lock);
    return i_map.contains(key);
}

QString SortedProperties::remove(const QString& key)
{
    QMutexLocker lock(&i_lock);
    // take() gives a default-constructed, hence null, text when the key is not there.
    return i_map.take(key);
}

void SortedProperties::clear()
{
    QMutexLocker lock(&i_lock);
    i_map.clear();
}

qsizetype SortedProperties::size() const
{
    QMutexLocker lock(&i_lock);
    return i_map.size();
}

bool SortedProperties::isEmpty() const
{
    QMutexLocker lock(&i_lock);
    return i_map.isEmpty();
}

QStringList SortedProperties::keys() const
{
    QMutexLocker lock(&i_lock);
    return i_map.keys();
}

QMap<QString, QString> SortedProperties::entries() const
{
    QMutexLocker lock(&i_lock);
    // A snapshot: later changes to this object do not show in the returned map, so it can be
    // walked without the lock.
    return i_map;
}

void SortedProperties::putAll(const QMap<QString, QString>& entries)
{
    // Held for the whole loop, so other threads see either none or all of the new entries.
    // Existing keys are overwritten.
    QMutexLocker lock(&i_lock);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        i_map.insert(it.key(), it.value());
}

bool SortedProperties::operator==(const SortedProperties& other) const
{
    if (this == &other)
        return true;
    // Copied first so that the two locks are never held together, as in the assignment.
    const QMap<QString, QString> theirs = other.entries();
    QMutexLocker lock(&i_lock);
    return i_map == theirs;
}

void SortedProperties::load(const QByteArray& latin1)
{
    loadText(QString::fromLatin1(latin1));
}

void SortedProperties::load(QIODevice& in)
{
    const QByteArray bytes = in.readAll();
    // QIODevice itself offers no error code, so only file devices can be asked. The test comes
    // before parsing, so a read error found here leaves the map as it was.
    if (const auto* file = qobject_cast<QFileDevice*>(&in); file && file->error() != QFileDevice::NoError)
        throw PropertiesException(QStringLiteral("Cannot read properties: %1").arg(in.errorString()));
    load(bytes);
}

void SortedProperties::loadText(const QString& text)
{
    const QStringList lines = logicalLines(text);
    QMutexLocker lock(&i_lock);
    for (const QString& line : lines) {
        const qsizetype n = line.size();
        qsizetype keyEnd = 0;
        bool precedingBackslash = false;
        bool hasSeparator = false;
        // Starts at the line end, so a line holding just a key gets an empty value.
        qsizetype valueStart = n;
        while (keyEnd < n) {
            const QChar c = line.at(keyEnd);
            // Only an unescaped separator ends the key: "a\=b=c" has the key "a=b" and the value
            // "c".
            if ((c == u'=' || c == u':') && !precedingBackslash) {
                valueStart = keyEnd + 1;
                hasSeparator = true;
                break;
            }
            if (isBlank(c) && !precedingBackslash) {
                valueStart = keyEnd + 1;
                break;
            }
            // Toggles, because a second backslash is itself the escaped one: in "a\\=b" the flag
            // is false again at the =, which therefore separates.
            precedingBackslash = (c == u'\\') ? !precedingBackslash : false;
            ++keyEnd;
        }
        // Skips the blanks around the separator and at most one = or :. "key = v" gives "v", while
        // "a==b" keeps "=b" because its first = was already counted. Blanks at the end of the line
        // stay in the value.
        while (valueStart < n) {
            const QChar c = line.at(valueStart);
            if (!isBlank(c)) {
                if (!hasSeparator && (c == u'=' || c == u':'))
                    hasSeparator = true;
                else
                    break;
            }
            ++valueStart;
        }
        i_map.insert(loadConvert(line, 0, keyEnd), loadConvert(line, valueStart, n));
    }
}

// The inverse of loadConvert(). It leaves only ASCII characters, so the later conversion to
// Latin-1 loses nothing of an entry.
QString SortedProperties::_saveConvert(const QString& text, bool escapeSpace)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u > 0x3D && u < 0x7F) { // fast path: above '=' and printable
            if (u == u'\\') {
                out += QStringLiteral("\\\\");
            } else {
                out += c;
            }
            continue;
        }
        switch (u) {
        case u' ':
            if (i == 0 || escapeSpace)
                out += u'\\';
            out += u' ';
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\f':
            out += QStringLiteral("\\f");
            break;
        case u'=':
        case u':':
        case u'#':
        case u'!':
            out += u'\\';
            out += c;
            break;
        default:
            if (u < 0x20 || u > 0x7E) {
                out += u'\\';
                out += u'u';
                out += toHex((u >> 12) & 0xF);
                out += toHex((u >> 8) & 0xF);
                out += toHex((u >> 4) & 0xF);
                out += toHex(u & 0xF);
            } else {
                out += c;
            }
            break;
        }
    }
    return out;
}

QByteArray SortedProperties::toBytes(const QString& header) const
{
    const QString separator = QString::fromLatin1(LINE_SEPARATOR);
    QString text;
    // A null header writes no comment line, an empty one a bare #. The split pattern tries \r\n
    // first so that it counts as one break.
    if (!header.isNull()) {
        // Each line of the header is a comment line of its own: a line break in it never
        // starts an entry.
        const QStringList headerLines = latin1Header(header).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        for (const QString& line : headerLines) {
            text += u'#';
            text += line;
            text += separator;
        }
    }
    {
        QMutexLocker lock(&i_lock);
        // QMap iterates in key order, so equal contents give equal bytes whatever the order of
        // insertion.
        for (auto it = i_map.constBegin(); it != i_map.constEnd(); ++it) {
            text += _saveConvert(it.key(), true);
            text += u'=';
            text += _saveConvert(it.value(), false);
            text += separator;
        }
    }
    return text.toLatin1();
}

void SortedProperties::store(QIODevice& out, const QString& header) const
{
    // toBytes() locks i_lock again while it is held here, so the mutex has to be a recursive one.
    QMutexLocker lock(&i_lock);
    const QByteArray bytes = toBytes(header);
    // A short write counts as a failure too.
    if (out.write(bytes) != bytes.size())
        throw PropertiesException(QStringLiteral("Cannot write properties: %1").arg(out.errorString()));
}

void SortedProperties::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PropertiesException(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so the error state is asked before the bytes are
    // parsed.
    if (file.error() != QFileDevice::NoError)
        throw PropertiesException(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    load(bytes);
}

void SortedProperties::storeFile(const QString& path, const QString& header) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If store()
    // throws, the file is dropped uncommitted and the previous contents at path remain.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PropertiesException(QStringLiteral("Cannot open %1 for writing: %2").arg(path, file.errorString()));
    store(file, header);
    if (!file.commit())
        throw PropertiesException(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace cmn
