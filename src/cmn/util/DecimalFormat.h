#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace cmn {

// A decimal number pattern such as "##00", "#,##0.###", "0.00" or "#,##0%":
//   '0' a digit always written, '#' a digit written when significant, ',' the grouping
//   separator (the group size is the number of digits after the last one), '.' the decimal
//   separator, '%' multiplies by 100, U+2030 by 1000, U+00A4 stands for the currency symbol,
//   ';' starts a negative sub-pattern (only its prefix and suffix are used), and text in
//   apostrophes (or any other character outside the digit part) is copied as prefix or suffix;
//   "''" is one apostrophe.
// Rounding is half-even. Digits are always ASCII; the decimal and grouping separators come from
// the locale (the C locale and English give "." and ","). A pattern without ',' writes no
// grouping, so "{0,number,####0000}" of 12 gives "0012" and of 123456 gives "123456".
// A malformed pattern throws MessageFormatException (see MessageFormat.h).
class DecimalFormat {
public:
    // The general number form of the message formatter: "#,##0.###".
    static constexpr const char* GENERAL_PATTERN = "#,##0.###";
    static constexpr const char* INTEGER_PATTERN = "#,##0";
    static constexpr const char* PERCENT_PATTERN = "#,##0%";

    explicit DecimalFormat(const QString& pattern, const QLocale& locale = QLocale());

    // Integer-only formatting (rounds fractions half-even).
    void setParseIntegerOnly(bool integerOnly);

    QString format(double value) const;
    QString format(qint64 value) const;
    QString formatUnsigned(quint64 value) const;

    // Formats a numeric QVariant (int, long, float, double, short, char kinds); false when the
    // variant is not a number.
    bool formatVariant(const QVariant& value, QString& out) const;

    // True for the QVariant kinds the formatters treat as numbers.
    static bool isNumber(const QVariant& value);

private:
    void parse(const QString& pattern);
    // digits: the decimal digits of the absolute value, with the decimal point after
    // intDigits of them (intDigits may be 0 or exceed digits.size()).
    QString compose(bool negative, QString intPart, QString fracPart) const;
    QString roundAndCompose(bool negative, const QString& digitsBefore, const QString& digitsAfter) const;
    // A whole number from its sign and magnitude, scaled by the multiplier without overflow.
    QString formatInteger(bool negative, quint64 magnitude) const;

    QLocale i_locale;
    QString i_sPosPrefix;
    QString i_sPosSuffix;
    QString i_sNegPrefix;
    QString i_sNegSuffix;
    bool i_bNegExplicit = false;
    int i_nMinInt = 1;
    int i_nMinFrac = 0;
    int i_nMaxFrac = 3;
    int i_nGroup = 0;          // 0: no grouping
    int i_nMultiplier = 1;
    bool i_bShowPoint = false; // pattern ends in '.' with no fraction digits ("0.")
};

} // namespace cmn
