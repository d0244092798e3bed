/*
 * Stores a list of texts as a count and numbered keys, and reads it back. The stored count is
 * treated as a claim by the file, so reading and cleaning up are both bounded by the entries that
 * exist.
 */
#include "rip/properties/IndexedRows.h"

#include "rip/properties/AdjustText.h"
#include "rip/properties/AbTextProperty.h"

namespace rip {

QString IndexedRows::key(const char* word, qint64 index)
{
    return AdjustText::indexKey(word, index);
}

int IndexedRows::count(const AbTextProperty& prop, const char* countKey)
{
    bool ok = false;
    const int n = prop.getProperty().getProperty(QString::fromLatin1(countKey)).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

QStringList IndexedRows::read(const AbTextProperty& prop, const char* countKey, const char* word)
{
    QStringList rows;
    // The cap keeps a huge count in a damaged file from building a huge list.
    const int n = int(qMin<qint64>(count(prop, countKey), prop.getProperty().size()));
    for (int i = 0; i < n; ++i)
        rows << prop.getString(key(word, i));
    return rows;
}

void IndexedRows::write(AbTextProperty& prop, const char* countKey, const char* word, const QStringList& rows)
{
    // Read before the new count replaces it, as it marks where stale rows end.
    const int old = count(prop, countKey);
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i)
        prop.set(key(word, i), rows[i]);
    if (old - n <= prop.getProperty().size()) {
        // Going from 5 rows to 2 removes rows 2, 3 and 4.
        for (int i = n; i < old; ++i)
            prop.remove(key(word, i));
    } else {
        // An old count above what the file holds: its rows beyond the new ones are looked for
        // among the keys there are.
        const QString head = QString::fromLatin1(word) + QLatin1Char('_');
        for (const QString& k : prop.getProperty().keys()) {
            bool ok = false;
            const qint64 index = k.startsWith(head) ? k.mid(head.size()).toLongLong(&ok) : -1;
            // Rebuilding the key rejects other spellings of the number: "_2" parses as 2, but the
            // row's key ends in "_0002".
            if (ok && index >= n && index < old && key(word, index) == k)
                prop.remove(k);
        }
    }
    prop.set(QString::fromLatin1(countKey), qint32(n));
}

} // namespace rip
