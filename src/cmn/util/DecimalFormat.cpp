/*
 * Turns numbers into text by a digit pattern with prefix and suffix, using the locale's separators
 * and currency texts. The constructor parses the pattern once into digit counts and affixes, which
 * the const format calls then only read. Doubles are printed to many places and rounded half-even
 * as decimal text; integers skip that step and so keep their full 64-bit precision. Finite numbers
 * of both kinds end in compose(), which pads, groups and attaches the affixes. A malformed pattern
 * throws MessageFormatException.
 */
#include "cmn/util/DecimalFormat.h"

#include "cmn/util/MessageFormat.h"

#include <QMetaType>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace cmn {

namespace {

constexpr QChar PERCENT_CHAR(u'%');
constexpr QChar PERMILLE_CHAR(u'\u2030');
constexpr QChar CURRENCY_CHAR(u'\u00A4');
constexpr QChar QUOTE_CHAR(u'\'');
const QString INFINITY_TEXT = QStringLiteral("\u221E");
const QString NAN_TEXT = QStringLiteral("NaN");

bool isNumberPartChar(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

[[noreturn]] void malformed(const QString& pattern, const QString& why)
{
    throw MessageFormatException(QStringLiteral("Malformed number pattern \"%1\": %2").arg(pattern, why));
}

// One sub-pattern split into its parts.
struct SubPattern {
    QString prefix;
    QString suffix;
    QString number; // the digit part, e.g. "#,##0.###"
    // 100 after a percent sign, 1000 after a per-mille sign; both can stand in the prefix or the
    // suffix.
    int multiplier = 1;
    qsizetype end = 0; // index after the sub-pattern (at ';' or the end)
};

// Reads from start up to an unquoted ';' or the end, moving only forward through prefix, digits
// and suffix. Inside quotes every character is literal, so a quoted '%' does not change the
// multiplier and a quoted ';' does not end the sub-pattern; two quotes in a row give one quote
// character, inside or outside a quoted run. The digit part is only collected here; parse() checks
// its order.
SubPattern splitSubPattern(const QString& pattern, qsizetype start, const QLocale& locale)
{
    SubPattern sub;
    // 0 prefix, 1 number, 2 suffix
    int phase = 0;
    bool inQuote = false;
    qsizetype i = start;
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        QString& affix = (phase == 0) ? sub.prefix : sub.suffix;
        if (inQuote) {
            if (c == QUOTE_CHAR) {
                if (i + 1 < pattern.size() && pattern.at(i + 1) == QUOTE_CHAR) {
                    affix += QUOTE_CHAR;
                    ++i;
                } else {
                    inQuote = false;
                }
            } else {
                affix += c;
            }
            continue;
        }
        if (c == QUOTE_CHAR) {
            // A quote ends the digit part, even when nothing stands inside it, so further digit
            // characters are then rejected.
            if (phase == 1)
                phase = 2;
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QUOTE_CHAR) {
                ((phase == 0) ? sub.prefix : sub.suffix) += QUOTE_CHAR;
                ++i;
            } else {
                inQuote = true;
            }
            continue;
        }
        if (c == u';')
            break;
        if (isNumberPartChar(c)) {
            if (phase == 2)
                malformed(pattern, QStringLiteral("digits after the suffix"));
            phase = 1;
            sub.number += c;
            continue;
        }
        if (phase == 1) {
            // Only an 'E' directly after the digits is refused; in the prefix, or later in the
            // suffix, it is ordinary text.
            if (c == u'E')
                malformed(pattern, QStringLiteral("exponent forms are not supported"));
            phase = 2;
        }
        QString& target = (phase == 0) ? sub.prefix : sub.suffix;
        if (c == PERCENT_CHAR) {
            // A second sign would need a second scaling, so "%0%" is rejected.
            if (sub.multiplier != 1)
                malformed(pattern, QStringLiteral("more than one percent or per-mille sign"));
            sub.multiplier = 100;
            target += locale.percent();
        } else if (c == PERMILLE_CHAR) {
            if (sub.multiplier != 1)
                malformed(pattern, QStringLiteral("more than one percent or per-mille sign"));
            sub.multiplier = 1000;
            target += PERMILLE_CHAR;
        } else if (c == CURRENCY_CHAR) {
            // One currency sign stands for the locale's symbol, two in a row for its ISO code.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == CURRENCY_CHAR) {
                target += locale.currencySymbol(QLocale::CurrencyIsoCode);
                ++i;
            } else {
                target += locale.currencySymbol(QLocale::CurrencySymbol);
            }
        } else {
            target += c;
        }
    }
    if (inQuote)
        malformed(pattern, QStringLiteral("unclosed quote"));
    sub.end = i;
    return sub;
}

// Rounds the decimal text intDigits.fracDigits half-even to maxFrac fraction digits.
void roundHalfEven(QString& intDigits, QString& fracDigits, int maxFrac)
{
    if (fracDigits.size() <= maxFrac)
        return;
    // The first dropped digit and whether anything but zeros follows it decide the direction, so
    // both are read before the truncation.
    const QChar first = fracDigits.at(maxFrac);
    bool restNonZero = false;
    for (qsizetype k = maxFrac + 1; k < fracDigits.size(); ++k) {
        if (fracDigits.at(k) != u'0') {
            restNonZero = true;
            break;
        }
    }
    fracDigits.truncate(maxFrac);
    bool up = false;
    if (first > u'5') {
        up = true;
    } else if (first == u'5') {
        if (restNonZero) {
            up = true;
        } else {
            // An exact tie goes to the even neighbour: with no fraction digits kept, 2.5 stays 2
            // and 3.5 becomes 4. When no fraction digit is left, the last integer digit decides.
            const QChar last = !fracDigits.isEmpty() ? fracDigits.back()
                                                     : (!intDigits.isEmpty() ? intDigits.back() : QChar(u'0'));
            up = ((last.unicode() - u'0') % 2) != 0;
        }
    }
    if (!up)
        return;
    // The carry runs over both parts as one digit string. For "9" and "996" at two places, "999"
    // turns into "000", k drops below 0, a 1 is prepended, and the split after two integer digits
    // gives "10" and "00".
    QString all = intDigits + fracDigits;
    qsizetype k = all.size() - 1;
    while (k >= 0) {
        if (all.at(k) == u'9') {
            all[k] = u'0';
            --k;
        } else {
            all[k] = QChar(all.at(k).unicode() + 1);
            break;
        }
    }
    qsizetype intLen = intDigits.size();
    if (k < 0) {
        all.prepend(u'1');
        ++intLen;
    }
    intDigits = all.left(intLen);
    fracDigits = all.mid(intLen);
}

} // namespace

DecimalFormat::DecimalFormat(const QString& pattern, const QLocale& locale) : i_locale(locale)
{
    parse(pattern);
}

// Fills the format's fields from the pattern; an empty one stands for GENERAL_PATTERN. Digit
// counts, grouping and multiplier come from the positive sub-pattern alone.
void DecimalFormat::parse(const QString& pattern)
{
    const QString source = pattern.isEmpty() ? QString::fromLatin1(GENERAL_PATTERN) : pattern;
    SubPattern pos = splitSubPattern(source, 0, i_locale);
    const QString& number = pos.number;
    if (number.isEmpty())
        malformed(source, QStringLiteral("no digits"));

    int minInt = 0;
    int hashInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
    // -1 until a comma is seen, then the number of digit places since the last comma. Each comma
    // restarts the count, so "#,##,##0" groups uniformly by 3.
    int group = -1;
    bool inFraction = false;
    bool sawZeroInt = false;
    bool sawHashFrac = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (c == u'.') {
            if (inFraction)
                malformed(source, QStringLiteral("more than one decimal separator"));
            if (group == 0)
                malformed(source, QStringLiteral("grouping separator before the decimal separator"));
            inFraction = true;
        } else if (c == u',') {
            if (inFraction)
                malformed(source, QStringLiteral("grouping separator in the fraction"));
            group = 0;
        } else if (c == u'0') {
            if (inFraction) {
                if (sawHashFrac)
                    malformed(source, QStringLiteral("'0' after '#' in the fraction"));
                ++minFrac;
                ++maxFrac;
            } else {
                sawZeroInt = true;
                ++minInt;
                if (group >= 0)
                    ++group;
            }
        } else { // '#'
            if (inFraction) {
                sawHashFrac = true;
                ++maxFrac;
            } else {
                // Optional places must stand outside the required ones: '#' before '0' in the
                // integer part, and '0' before '#' in the fraction.
                if (sawZeroInt)
                    malformed(source, QStringLiteral("'#' after '0' in the integer part"));
                ++hashInt;
                if (group >= 0)
                    ++group;
            }
        }
    }
    if (group == 0)
        malformed(source, QStringLiteral("grouping separator at the end of the integer part"));
    // Catches a digit part that is only a point.
    if (minInt + hashInt + maxFrac == 0)
        malformed(source, QStringLiteral("no digits"));

    i_nMinInt = minInt;
    i_nMinFrac = minFrac;
    i_nMaxFrac = maxFrac;
    i_nGroup = group > 0 ? group : 0;
    i_nMultiplier = pos.multiplier;
    // A pattern such as "0." has a point but no fraction places; the point is then written even
    // for whole numbers, so 5 gives "5.".
    i_bShowPoint = inFraction && maxFrac == 0;
    i_sPosPrefix = pos.prefix;
    i_sPosSuffix = pos.suffix;

    if (pos.end < source.size()) { // ';' negative sub-pattern
        // Only the affixes of the negative sub-pattern are used; its digits and its percent sign
        // affect neither layout nor scaling.
        SubPattern neg = splitSubPattern(source, pos.end + 1, i_locale);
        if (neg.end < source.size())
            malformed(source, QStringLiteral("more than one ';'"));
        i_sNegPrefix = neg.prefix;
        i_sNegSuffix = neg.suffix;
        i_bNegExplicit = true;
    } else {
        // The minus goes before the whole prefix: "$0" writes -5 as "-$5".
        i_sNegPrefix = QStringLiteral("-") + i_sPosPrefix;
        i_sNegSuffix = i_sPosSuffix;
    }
}

// Drops the fraction places for later format calls. Values are still rounded half-even, not cut
// off, so 2.5 gives "2" and 3.5 gives "4". Passing false changes nothing and does not bring back
// the pattern's fraction places.
void DecimalFormat::setParseIntegerOnly(bool integerOnly)
{
    if (integerOnly) {
        i_nMaxFrac = 0;
        i_nMinFrac = 0;
        i_bShowPoint = false;
    }
}

// Expects plain ASCII digits already scaled and rounded to the maximum number of fraction places;
// it drops or adds zeros but never rounds.
QString DecimalFormat::compose(bool negative, QString intPart, QString fracPart) const
{
    // Leading zeros off, then pad to the minimum.
    qsizetype lead = 0;
    // All leading zeros go, including a lone one, so 0.5 under "#.##" becomes ".5", while "0.##"
    // pads it back to "0.5".
    while (lead < intPart.size() && intPart.at(lead) == u'0')
        ++lead;
    intPart.remove(0, lead);
    while (intPart.size() < i_nMinInt)
        intPart.prepend(u'0');
    // Optional places lose their trailing zeros, but required ones stay: under "0.0##" the
    // fraction "500" shrinks to "5" and "000" to "0".
    while (fracPart.size() > i_nMinFrac && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Whole numbers come without fraction digits: pad to the minimum ("0.00" of 5 is "5.00").
    while (fracPart.size() < i_nMinFrac)
        fracPart.append(u'0');
    // Without this, zero under "#.##" would have no digits at all.
    if (intPart.isEmpty() && fracPart.isEmpty())
        intPart = QStringLiteral("0");

    bool isZero = true;
    for (QChar c : intPart + fracPart) {
        if (c != u'0') {
            isZero = false;
            break;
        }
    }
    // Judged on the rounded digits, so -0.001 under "0.00" is "0.00" without a minus, and negative
    // zero also takes the positive affixes.
    if (isZero)
        negative = false;

    QString out;
    if (i_nGroup > 0 && intPart.size() > i_nGroup) {
        const QString sep = i_locale.groupSeparator();
        // The length of the shorter leading group, 0 when the digits divide evenly. For "12345" in
        // threes it is 2, so the separator falls before index 2: "12,345". The k > 0 test keeps a
        // separator from opening the number.
        const qsizetype first = intPart.size() % i_nGroup;
        for (qsizetype k = 0; k < intPart.size(); ++k) {
            if (k > 0 && (k - first) % i_nGroup == 0)
                out += sep;
            out += intPart.at(k);
        }
    } else {
        out = intPart;
    }
    if (!fracPart.isEmpty() || i_bShowPoint) {
        out += i_locale.decimalPoint();
        out += fracPart;
    }
    return negative ? i_sNegPrefix + out + i_sNegSuffix : i_sPosPrefix + out + i_sPosSuffix;
}

QString DecimalFormat::roundAndCompose(bool negative, const QString& digitsBefore, const QString& digitsAfter) const
{
    QString intDigits = digitsBefore;
    QString fracDigits = digitsAfter;
    roundHalfEven(intDigits, fracDigits, i_nMaxFrac);
    return compose(negative, intDigits, fracDigits);
}

// NaN is returned bare, without affixes; infinity gets the affixes of its sign but no digit
// layout.
QString DecimalFormat::format(double value) const
{
    if (std::isnan(value))
        return NAN_TEXT;
    value *= i_nMultiplier;
    // The sign is taken apart here because the rounding works on magnitudes; compose() puts it
    // back through the affixes.
    const bool negative = std::signbit(value);
    if (std::isinf(value))
        return negative ? i_sNegPrefix + INFINITY_TEXT + i_sNegSuffix : i_sPosPrefix + INFINITY_TEXT + i_sPosSuffix;
    const double magnitude = std::fabs(value);
    // The exact binary value to enough places that a tie can be told from a near-tie.
    const int precision = std::min(i_nMaxFrac + 24, 340);
    // The largest double has 309 integer digits, so the 400 extra bytes cover them, the point and
    // the terminator.
    std::vector<char> buffer(static_cast<size_t>(precision) + 400);
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, magnitude);
    const QString text = QString::fromLatin1(buffer.data(), written > 0 ? written : 0);
    const qsizetype point = text.indexOf(u'.');
    const QString before = point < 0 ? text : text.left(point);
    const QString after = point < 0 ? QString() : text.mid(point + 1);
    // Rounding sees the stored binary value, not the decimal literal: 0.145 is held as
    // 0.14499999..., so two places give "0.14", not a tie.
    return roundAndCompose(negative, before, after);
}

QString DecimalFormat::format(qint64 value) const
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose magnitude does not
    // fit in a qint64.
    return formatInteger(negative, negative ? quint64(0) - quint64(value) : quint64(value));
}

QString DecimalFormat::formatUnsigned(quint64 value) const
{
    return formatInteger(false, value);
}

QString DecimalFormat::formatInteger(bool negative, quint64 magnitude) const
{
    if (i_nMultiplier == 1)
        return compose(negative, QString::number(magnitude), QString());
    // A 64-bit magnitude times 100 or 1000 can exceed 64 bits, so the product is formed in 128
    // bits and its digits are taken off from the right.
    unsigned __int128 scaled = static_cast<unsigned __int128>(magnitude) * static_cast<unsigned>(i_nMultiplier);
    QString digits;
    if (scaled == 0)
        digits = QStringLiteral("0");
    while (scaled > 0) {
        digits.prepend(QChar(u'0' + static_cast<char16_t>(scaled % 10)));
        scaled /= 10;
    }
    return compose(negative, digits, QString());
}

// Accepts the same types that formatVariant() formats; keep the two lists in step. Booleans and
// texts holding digits do not count as numbers.
bool DecimalFormat::isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Returns false and leaves out untouched when the value is not one of the listed number types.
bool DecimalFormat::formatVariant(const QVariant& value, QString& out) const
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::SChar:
        out = format(static_cast<qint64>(value.toLongLong()));
        return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        // Unsigned types have their own path because values above the qint64 maximum would turn
        // negative in format(qint64).
        out = formatUnsigned(value.toULongLong());
        return true;
    case QMetaType::Float:
        // Widening keeps the float's exact value, so with enough places 0.1f shows as
        // 0.100000001..., not 0.1.
        out = format(static_cast<double>(value.toFloat()));
        return true;
    case QMetaType::Double:
        out = format(value.toDouble());
        return true;
    default:
        return false;
    }
}

} // namespace cmn
