#include "update/VersionNumber.h"

#include <QStringList>

namespace update {

namespace {

// Compares two runs of digits as numbers of any length.
int compareNumber(QString a, QString b)
{
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool VersionNumber::isValid(const QString& version)
{
    if (version.isEmpty())
        return false;
    const QStringList parts = version.split(QLatin1Char('.'));
    for (const QString& p : parts) {
        if (p.isEmpty())
            return false;
        for (const QChar c : p) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
    }
    return true;
}

std::optional<int> VersionNumber::compare(const QString& a, const QString& b)
{
    if (!isValid(a) || !isValid(b))
        return std::nullopt;
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    const qsizetype n = std::min(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int c = compareNumber(pa.at(i), pb.at(i));
        if (c != 0)
            return c;
    }
    if (pa.size() == pb.size())
        return 0;
    return pa.size() < pb.size() ? -1 : 1;
}

bool VersionNumber::isWithin(const QString& version, const QString& min, const QString& max)
{
    const std::optional<int> low = compare(min, version);
    const std::optional<int> high = compare(version, max);
    return low && high && *low <= 0 && *high <= 0;
}

} // namespace update
