/*
 * Converts between millimetres, dots and resolution, and renders numbers as decimal text. The
 * overloads for sizes, points and rectangles unwrap their arguments and end in the plain double
 * formulas, using the first resolution for x and width and the second for y and height. An absent
 * optional throws std::bad_optional_access. dot gives whole dots, while realDot keeps the
 * fraction. The text methods meet in decimalText, which starts from shortestText and rounds only
 * when there are more decimals than wanted.
 */
#include "cmn/math/SizeCalc.h"

#include "cmn/math/NumUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

namespace cmn {

qint32 SizeCalc::dot(double mm, double dpi)
{
    // Truncates toward zero instead of rounding: 99.9 dots become 99 and -0.6 becomes 0. Results
    // beyond the 32-bit range stop at its limits, and NaN gives 0.
    return NumUtil::toInt((mm * dpi) / MM_PER_INCH);
}

qint32 SizeCalc::dot(const OptDouble& mm, double dpi)
{
    return dot(mm.value(), dpi);
}

qint32 SizeCalc::dot(const OptDouble& mm, const OptDouble& dpi)
{
    return dot(mm.value(), dpi.value());
}

QSize SizeCalc::dot(const DimDouble& size, double dpiS, double dpiF)
{
    return QSize(dot(size.getWidth(), dpiS), dot(size.getHeight(), dpiF));
}

QSize SizeCalc::dot(const DimDouble& size, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return dot(size, dpiS.value(), dpiF.value());
}

QSize SizeCalc::dot(const DimDouble& size, const DimDouble& dpi)
{
    // Here a DimDouble carries a resolution, not a length: width is the dpi in the scan direction,
    // height that in the feed direction.
    return dot(size, dpi.getWidth(), dpi.getHeight());
}

QPoint SizeCalc::dot(const PtDouble& pt, double dpiS, double dpiF)
{
    return QPoint(dot(pt.getX(), dpiS), dot(pt.getY(), dpiF));
}

QPoint SizeCalc::dot(const PtDouble& pt, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return dot(pt, dpiS.value(), dpiF.value());
}

QPoint SizeCalc::dot(const PtDouble& pt, const DimDouble& dpi)
{
    return dot(pt, dpi.getWidth(), dpi.getHeight());
}

QRect SizeCalc::dot(const RectDouble& rect, double dpiS, double dpiF)
{
    // Corner and size are truncated separately, so the far edge can fall short of the converted
    // edge. With x and width both 10.6 dots the edge is at 10 + 10 = 20, although 21.2 would
    // truncate to 21.
    return QRect(dot(rect.getX(), dpiS), dot(rect.getY(), dpiF), dot(rect.getWidth(), dpiS),
                 dot(rect.getHeight(), dpiF));
}

QRect SizeCalc::dot(const RectDouble& rect, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return dot(rect, dpiS.value(), dpiF.value());
}

QRect SizeCalc::dot(const RectDouble& rect, const DimDouble& dpi)
{
    return dot(rect, dpi.getWidth(), dpi.getHeight());
}

double SizeCalc::realDot(double mm, double dpi)
{
    return (mm * dpi) / MM_PER_INCH;
}

double SizeCalc::realDot(const OptDouble& mm, double dpi)
{
    return realDot(mm.value(), dpi);
}

double SizeCalc::realDot(const OptDouble& mm, const OptDouble& dpi)
{
    return realDot(mm.value(), dpi.value());
}

DimDouble SizeCalc::realDot(const DimDouble& size, double dpiS, double dpiF)
{
    return DimDouble(realDot(size.getWidth(), dpiS), realDot(size.getHeight(), dpiF));
}

DimDouble SizeCalc::realDot(const DimDouble& size, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return realDot(size, dpiS.value(), dpiF.value());
}

DimDouble SizeCalc::realDot(const DimDouble& size, const DimDouble& dpi)
{
    return realDot(size, dpi.getWidth(), dpi.getHeight());
}

PtDouble SizeCalc::realDot(const PtDouble& pt, double dpiS, double dpiF)
{
    return PtDouble(realDot(pt.getX(), dpiS), realDot(pt.getY(), dpiF));
}

PtDouble SizeCalc::realDot(const PtDouble& pt, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return realDot(pt, dpiS.value(), dpiF.value());
}

PtDouble SizeCalc::realDot(const PtDouble& pt, const DimDouble& dpi)
{
    return realDot(pt, dpi.getWidth(), dpi.getHeight());
}

RectDouble SizeCalc::realDot(const RectDouble& rect, double dpiS, double dpiF)
{
    return RectDouble(realDot(rect.getX(), dpiS), realDot(rect.getY(), dpiF),
                      realDot(rect.getWidth(), dpiS), realDot(rect.getHeight(), dpiF));
}

RectDouble SizeCalc::realDot(const RectDouble& rect, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return realDot(rect, dpiS.value(), dpiF.value());
}

RectDouble SizeCalc::realDot(const RectDouble& rect, const DimDouble& dpi)
{
    return realDot(rect, dpi.getWidth(), dpi.getHeight());
}

double SizeCalc::mm(double dots, double dpi)
{
    // A dpi of zero is not caught: the result is infinite, or NaN when dots is zero too.
    return (dots / dpi) * MM_PER_INCH;
}

double SizeCalc::mm(qint32 dots, double dpi)
{
    // The cast selects the double overload; without it this method would call itself without end.
    return mm(static_cast<double>(dots), dpi);
}

double SizeCalc::mm(const OptDouble& dots, double dpi)
{
    return mm(dots.value(), dpi);
}

double SizeCalc::mm(const OptDouble& dots, const OptDouble& dpi)
{
    return mm(dots.value(), dpi.value());
}

double SizeCalc::mm(const OptInt& dots, double dpi)
{
    return mm(dots.value(), dpi);
}

double SizeCalc::mm(const OptInt& dots, const OptDouble& dpi)
{
    return mm(dots.value(), dpi.value());
}

DimDouble SizeCalc::mm(const QSize& size, double dpiS, double dpiF)
{
    return DimDouble(mm(size.width(), dpiS), mm(size.height(), dpiF));
}

DimDouble SizeCalc::mm(const QSize& size, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return mm(size, dpiS.value(), dpiF.value());
}

PtDouble SizeCalc::mm(const QPoint& pt, double dpiS, double dpiF)
{
    return PtDouble(mm(pt.x(), dpiS), mm(pt.y(), dpiF));
}

PtDouble SizeCalc::mm(const QPoint& pt, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return mm(pt, dpiS.value(), dpiF.value());
}

RectDouble SizeCalc::mm(const QRect& rect, double dpiS, double dpiF)
{
    // QRect::width() counts both edge columns, so a rectangle built 10 dots wide is converted as
    // 10, not as right minus left, which is 9.
    return RectDouble(mm(rect.x(), dpiS), mm(rect.y(), dpiF), mm(rect.width(), dpiS),
                      mm(rect.height(), dpiF));
}

RectDouble SizeCalc::mm(const QRect& rect, const OptDouble& dpiS, const OptDouble& dpiF)
{
    return mm(rect, dpiS.value(), dpiF.value());
}

double SizeCalc::dpi(double dots, double mm)
{
    return (dots / mm) * MM_PER_INCH;
}

double SizeCalc::dpi(double dots, const OptDouble& mm)
{
    return dpi(dots, mm.value());
}

double SizeCalc::dpi(qint32 dots, double mm)
{
    // As in mm, the cast leads to the double overload and prevents endless recursion.
    return dpi(static_cast<double>(dots), mm);
}

double SizeCalc::dpi(qint32 dots, const OptDouble& mm)
{
    return dpi(static_cast<double>(dots), mm.value());
}

double SizeCalc::dpi(const OptDouble& dots, const OptDouble& mm)
{
    return dpi(dots.value(), mm.value());
}

double SizeCalc::dpi(const OptInt& dots, const OptDouble& mm)
{
    return dpi(static_cast<double>(dots.value()), mm.value());
}

double SizeCalc::convInchToMm(double inches)
{
    return inches * MM_PER_INCH;
}

double SizeCalc::convInchToMmR(double inches, qint32 n)
{
    // Rounds the product once, after the conversion, so the input keeps its full precision.
    return roundDecimal(inches * MM_PER_INCH, n);
}

double SizeCalc::convMmToInch(double mm)
{
    return mm / MM_PER_INCH;
}

double SizeCalc::convMmToInchR(double mm, qint32 n)
{
    return roundDecimal(mm / MM_PER_INCH, n);
}

double SizeCalc::convSqmToSqft(double sqm)
{
    return sqm * SQFT_PER_SQM;
}

double SizeCalc::roundDecimal(double value, qint32 n)
{
    // A negative n rounds to tens, hundreds and so on, as the factor is then below one.
    const double f = std::pow(10.0, n);
    // Halves go toward positive infinity: with n = 2, 2.125 gives 2.13 but -2.125 gives -2.12. The
    // scaled value has to fit 64 bits, since roundLong clamps it, and NaN becomes 0.
    const qint64 r = NumUtil::roundLong(value * f);
    return static_cast<double>(r) / f;
}

QString SizeCalc::shortestText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    const double a = std::fabs(v);
    // Zero and magnitudes from 0.001 up to but not including 10 million are written plainly,
    // others with an exponent: 0.0005 gives "5.0E-4" and 12345678 gives "1.2345678E7".
    const bool plain = a == 0.0 || (a >= 1e-3 && a < 1e7);
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    const auto res = std::to_chars(buf, buf + sizeof buf, v,
                                   plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString s = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    if (plain) {
        if (!s.contains(QLatin1Char('.')))
            s += QLatin1String(".0");
        return s;
    }
    // Scientific: mantissa "1.2345" or "1", exponent "e+07" or "e-04".
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    QString mantissa = s.left(e);
    if (!mantissa.contains(QLatin1Char('.')))
        mantissa += QLatin1String(".0");
    // Parsing the exponent as a number drops its plus sign and leading zeros, so "+07" becomes 7.
    const int exponent = s.mid(e + 1).toInt();
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

QString SizeCalc::decimalText(double v, qint32 n)
{
    if (n < 0)
        n = 0;
    // Negative zero compares equal to 0.0, so this assignment replaces it and shortestText sees no
    // sign.
    if (v == 0.0)
        v = 0.0; // no "-0.0"
    QString s = shortestText(v);
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    // NaN and the infinities have no point, so they count as having no decimals and pass through
    // as words.
    const qsizetype frac = point < 0 ? 0 : s.size() - point - 1;
    // Text that already has n decimals or fewer is not padded: 2.5 with n = 3 stays "2.5".
    if (n < frac) {
        // Rounded half up to exactly n decimals, on the magnitude; the sign goes in front.
        const bool negative = v < 0.0;
        const double magnitude = std::fabs(v);
        // Adding 0.5 and truncating rounds halves away from zero once the sign is back: -2.375
        // with n = 2 scales to 238 and gives "-2.38", where roundDecimal gives -2.37.
        const double scaled = magnitude * std::pow(10.0, n) + 0.5;
        QString digits;
        // The bound lies below 2^63, so toLong cannot clamp the scaled value.
        if (scaled < 9.0e18) {
            const QString t = QString::number(NumUtil::toLong(scaled));
            const qsizetype len = t.size();
            // The point goes n digits from the right: "238" with n = 2 becomes "2.38". When there
            // are too few digits, zeros fill the gap, so 0.0625 with n = 3 gives "63" and then
            // "0.063".
            if (n < len)
                digits = t.left(len - n) + QLatin1Char('.') + t.mid(len - n);
            else
                digits = QLatin1String("0.") + QString(n - len, QLatin1Char('0')) + t;
        } else {
            // Beyond the 64-bit range: the plain fixed form with n decimals.
            char buf[400];
            const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, n);
            digits = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
            // to_chars writes no point for zero decimals; adding one gives the same form as the
            // branch above, and the n == 0 step below cuts it off.
            if (n == 0)
                digits += QLatin1Char('.');
        }
        // A negative value that rounds to nothing loses its sign: -0.004 with n = 2 gives "0.00".
        bool zero = true;
        for (const QChar c : std::as_const(digits))
            zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
        s = (negative && !zero) ? QLatin1Char('-') + digits : digits;
    }
    // Drops the point and what follows, so 7.5 passes through "8." and ends as "8".
    if (n == 0) {
        const qsizetype p = s.indexOf(QLatin1Char('.'));
        if (p >= 0)
            s.truncate(p);
    }
    return s;
}

QString SizeCalc::decimalText(const QString& text, qint32 n, bool inch)
{
    if (text.isEmpty())
        return text;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return text;
    return decimalText(inch ? v / MM_PER_INCH : v, n);
}

QString SizeCalc::convMmToInchStr(double mm, qint32 n)
{
    // Divides at full precision and leaves the rounding to decimalText, so halves go away from
    // zero here, unlike in convMmToInchR.
    return decimalText(mm / MM_PER_INCH, n);
}

QString SizeCalc::convMmToInchStr(const QString& mm, qint32 n)
{
    return decimalText(mm, n, true);
}

QString SizeCalc::roundMmStr(double value, qint32 n)
{
    return decimalText(value, n);
}

QString SizeCalc::roundMmStr(const QString& value, qint32 n)
{
    // Passing false keeps the unit, so the text is only rounded; text that is not a number comes
    // back as it was.
    return decimalText(value, n, false);
}

} // namespace cmn
