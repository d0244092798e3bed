/*
 * Converts the text values of a ticket to typed ones. The number and truth readers trim the value,
 * return the fallback when nothing is left and otherwise parse it whole; what does not parse goes
 * to bad(), which throws, so a wrong value never quietly becomes a default. Lists go through
 * parseList(), which reports failure by its result and leaves the throwing to the members. A
 * reader holds only a reference to its KivTicket, so the ticket must outlive it.
 */
#include "platform/engine/EngineTicket.h"

#include "platform/engine/EnginePipe.h"
#include "platform/include/KivEngine.h"

#include <QFileInfo>

#include <cmath>

namespace platform::engine {

// Callers rely on this never returning: they put no return after it.
void EngineTicket::bad(const QString& key, const QString& what) const
{
    throw EngineError(ERR_TICKET, QStringLiteral("Ticket key %1: %2 (\"%3\")").arg(key, what, i_tkt.value(key)));
}

bool EngineTicket::has(const QString& key) const
{
    return i_tkt.contains(key);
}

// Untrimmed, unlike the other readers, so blanks around the value reach the caller.
QString EngineTicket::text(const QString& key) const
{
    return i_tkt.value(key);
}

QString EngineTicket::requiredText(const QString& key) const
{
    const QString v = i_tkt.value(key).trimmed();
    if (v.isEmpty())
        throw EngineError(ERR_TICKET, QStringLiteral("Ticket key %1 is missing").arg(key));
    return v;
}

QString EngineTicket::path(const QString& key) const
{
    const QString v = i_tkt.value(key).trimmed();
    if (v.isEmpty())
        return QString();
    // A relative path would depend on the engine's current folder. Whether the file exists is not
    // checked here.
    if (!QFileInfo(v).isAbsolute())
        bad(key, QStringLiteral("not an absolute path"));
    return QFileInfo(v).absoluteFilePath();
}

QString EngineTicket::requiredPath(const QString& key) const
{
    const QString v = path(key);
    // A relative path has already thrown in path(), so empty means missing or blank.
    if (v.isEmpty())
        throw EngineError(ERR_TICKET, QStringLiteral("Ticket key %1 is missing").arg(key));
    return v;
}

template <typename T, typename Parse>
T EngineTicket::number(const QString& key, T fallback, Parse parse, const char* what) const
{
    const QString v = i_tkt.value(key).trimmed();
    if (v.isEmpty())
        return fallback;
    bool ok = false;
    // A number out of range fails as well: "3000000000" is an error for intValue() but valid for
    // longValue().
    const T n = parse(v, &ok);
    if (!ok)
        bad(key, QLatin1String(what));
    return n;
}

int EngineTicket::intValue(const QString& key, int fallback) const
{
    return number<int>(key, fallback, [](const QString& v, bool* ok) { return v.toInt(ok); }, "not a whole number");
}

qint64 EngineTicket::longValue(const QString& key, qint64 fallback) const
{
    return number<qint64>(key, fallback, [](const QString& v, bool* ok) { return v.toLongLong(ok); }, "not a whole number");
}

double EngineTicket::doubleValue(const QString& key, double fallback) const
{
    return number<double>(key, fallback, [](const QString& v, bool* ok) {
        const double d = v.toDouble(ok);
        *ok = *ok && std::isfinite(d);
        return d;
    }, "not a number");
}

bool EngineTicket::boolValue(const QString& key, bool fallback) const
{
    const QString v = i_tkt.value(key).trimmed().toLower();
    if (v.isEmpty())
        return fallback;
    if (v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes"))
        return true;
    if (v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("no"))
        return false;
    bad(key, QStringLiteral("neither 0 nor 1"));
}

namespace {

// On failure out keeps the numbers before the bad part: "1,x,3" leaves 1. An empty part fails too,
// so "1,,2" is refused.
template <typename T, typename Parse>
bool parseList(const QString& text, QList<T>* out, Parse parse)
{
    out->clear();
    const QString v = text.trimmed();
    if (v.isEmpty())
        return true;
    for (const QString& part : v.split(QLatin1Char(','))) {
        bool ok = false;
        const T n = parse(part.trimmed(), &ok);
        if (!ok)
            return false;
        out->append(n);
    }
    return true;
}

} // namespace

bool parseIntList(const QString& text, QList<int>* out)
{
    return parseList<int>(text, out, [](const QString& v, bool* ok) { return v.toInt(ok); });
}

bool parseDoubleList(const QString& text, QList<double>* out)
{
    return parseList<double>(text, out, [](const QString& v, bool* ok) {
        const double d = v.toDouble(ok);
        *ok = *ok && std::isfinite(d);
        return d;
    });
}

QList<int> EngineTicket::intList(const QString& key) const
{
    QList<int> out;
    if (!parseIntList(i_tkt.value(key), &out))
        bad(key, QStringLiteral("not a list of whole numbers"));
    return out;
}

QList<double> EngineTicket::doubleList(const QString& key) const
{
    QList<double> out;
    if (!parseDoubleList(i_tkt.value(key), &out))
        bad(key, QStringLiteral("not a list of numbers"));
    return out;
}

// "720x1440" gives a = 720 and b = 1440, "720" gives 720 for both. A missing value leaves a and b
// untouched; a malformed one may have changed them before the throw.
bool EngineTicket::doublePair(const QString& key, double& a, double& b) const
{
    const QString v = i_tkt.value(key).trimmed();
    if (v.isEmpty())
        return false;
    const QStringList parts = v.split(QLatin1Char('x'));
    if (parts.size() > 2)
        bad(key, QStringLiteral("not a pair AxB"));
    bool ok1 = false;
    // Starts true because a single number has no second part to parse.
    bool ok2 = true;
    a = parts.at(0).trimmed().toDouble(&ok1);
    b = parts.size() == 2 ? parts.at(1).trimmed().toDouble(&ok2) : a;
    if (!ok1 || !ok2 || !std::isfinite(a) || !std::isfinite(b))
        bad(key, QStringLiteral("not a pair AxB"));
    return true;
}

} // namespace platform::engine
