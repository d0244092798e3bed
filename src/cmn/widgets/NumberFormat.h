#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace cmn {

// The number format of the entry and display widgets: decimal numbers in the default locale,
// with grouping separators, between a least and a most number of fraction digits, rounded
// half-even for display. Parsing takes the whole text (blanks around it allowed) and accepts
// grouping separators; anything else does not parse.
class NumberFormat
{
public:
    NumberFormat(int minFraction = 0, int maxFraction = 3, bool grouping = true);

    // The general form of the locale: grouping, at most three fraction digits, none forced.
    static NumberFormat general() { return NumberFormat(0, 3, true); }

    int getMinimumFractionDigits() const { return i_iMinFrac; }
    int getMaximumFractionDigits() const { return i_iMaxFrac; }
    void setMinimumFractionDigits(int digits);
    void setMaximumFractionDigits(int digits);
    // Both the least and the most fraction digits.
    void setFractionDigits(int digits);

    QString format(double value) const;
    std::optional<double> parse(const QString& text) const;

private:
    QString _pattern() const;

    int i_iMinFrac;
    int i_iMaxFrac;
    bool i_bGrouping;
};

} // namespace cmn
