#include "rip/properties/IndexedRows.h"

#include "rip/adjust/AdjustText.h"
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
    const int n = count(prop, countKey);
    for (int i = 0; i < n; ++i)
        rows << prop.getString(key(word, i));
    return rows;
}

void IndexedRows::write(AbTextProperty& prop, const char* countKey, const char* word, const QStringList& rows)
{
    const int old = count(prop, countKey);
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i)
        prop.set(key(word, i), rows[i]);
    for (int i = n; i < old; ++i)
        prop.remove(key(word, i));
    prop.set(QString::fromLatin1(countKey), qint32(n));
}

} // namespace rip
