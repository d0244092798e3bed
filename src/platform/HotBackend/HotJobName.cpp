/*
 * Builds a job's file name from its cleaned title and its number, and looks for a form that no
 * ignore pattern matches. An empty result means that no name could be made.
 */
#include "platform/include/HotJobName.h"

#include <QRegularExpression>

namespace platform {

QString sanitizeHotTitle(const QString& title)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(title.size());
    for (const QChar ch : title) {
        // Tabs and line breaks are control characters, so they turn into "_" here before
        // simplified() could make them spaces: "a", tab, "b" becomes "a_b".
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format || forbidden.contains(ch))
            out += QLatin1Char('_');
        else
            out += ch;
    }
    out = out.simplified();
    while (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char(' ')))
        out.remove(0, 1);
    if (out.size() > HOT_TITLE_MAX)
        out.truncate(HOT_TITLE_MAX);
    // Trimmed after the cut, because shortening can leave a space or dot at the new end.
    while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('.')))
        out.chop(1);
    return out.isEmpty() ? QString::fromLatin1(HOT_TITLE_NONE) : out;
}

QString hotJobFileName(const QString& title, const QString& jobNumber)
{
    bool ok = false;
    const qint64 n = jobNumber.toLongLong(&ok);
    if (!ok || n <= 0)
        return QString();
    // The parsed number is written back, so "007" ends the name as ".7".
    return sanitizeHotTitle(title) + QLatin1Char('.') + QString::number(n);
}

bool isIgnoredHotName(const QString& name, const QStringList& ignore)
{
    for (const QString& p : ignore) {
        const QRegularExpression e(p);
        // The match is not anchored: the pattern "tmp" also hits "mytmp.5". An invalid pattern is
        // passed over.
        if (e.isValid() && e.match(name).hasMatch())
            return true;
    }
    return false;
}

QString hotJobFileName(const QString& title, const QString& jobNumber, const QStringList& ignore)
{
    const QString plain = hotJobFileName(title, jobNumber);
    if (plain.isEmpty())
        return plain;
    // The last dot starts the number even if the title has dots: "a.b.12" splits into "a.b" and
    // ".12".
    const QString number = plain.mid(plain.lastIndexOf(QLatin1Char('.')));
    const QString base = plain.left(plain.size() - number.size());
    const QString forms[] = {base, QString::fromLatin1(HOT_TITLE_PREFIX) + base, QString::fromLatin1(HOT_TITLE_NONE)};
    for (const QString& f : forms) {
        // The prefixed form keeps the length bound.
        const QString name = f.left(HOT_TITLE_MAX).trimmed() + number;
        if (!isIgnoredHotName(name, ignore))
            return name;
    }
    return QString();
}

} // namespace platform
