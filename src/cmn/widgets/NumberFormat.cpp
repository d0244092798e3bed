/*
 * Turns numbers into text and back. The two digit counts and the grouping flag are built into a
 * pattern for DecimalFormat, while parsing goes through the default QLocale. The setters keep the
 * least digit count between 0 and the most.
 */
#include "cmn/widgets/NumberFormat.h"

#include "cmn/util/DecimalFormat.h"

#include <QtGlobal>

#include <cmath>

namespace cmn {

NumberFormat::NumberFormat(int minFraction, int maxFraction, bool grouping)
    : i_iMinFrac(qMax(0, minFraction))
    , i_iMaxFrac(qMax(qMax(0, minFraction), maxFraction))
    , i_bGrouping(grouping)
{
}

void NumberFormat::setMinimumFractionDigits(int digits)
{
    i_iMinFrac = qMax(0, digits);
    // The count set last wins: a least of 4 lifts a most of 3 to 4, and a most of 1 lowers a least
    // of 2 to 1.
    if (i_iMaxFrac < i_iMinFrac)
        i_iMaxFrac = i_iMinFrac;
}

void NumberFormat::setMaximumFractionDigits(int digits)
{
    i_iMaxFrac = qMax(0, digits);
    if (i_iMinFrac > i_iMaxFrac)
        i_iMinFrac = i_iMaxFrac;
}

void NumberFormat::setFractionDigits(int digits)
{
    i_iMinFrac = qMax(0, digits);
    i_iMaxFrac = i_iMinFrac;
}

QString NumberFormat::_pattern() const
{
    QString pattern = i_bGrouping ? QStringLiteral("#,##0") : QStringLiteral("0");
    // A least of 1 and a most of 3 with grouping give #,##0.0## as the pattern.
    if (i_iMaxFrac > 0)
        pattern += QLatin1Char('.') + QString(i_iMinFrac, QLatin1Char('0')) + QString(i_iMaxFrac - i_iMinFrac, QLatin1Char('#'));
    return pattern;
}

QString NumberFormat::format(double value) const
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    return DecimalFormat(_pattern()).format(value);
}

std::optional<double> NumberFormat::parse(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale().toDouble(trimmed, &ok);
    // Infinity and NaN are refused, although format() can write them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace cmn
