#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace cmn {

// Conversions between millimetres, inches and printer dots, and rounding and decimal texts of
// lengths. One inch is exactly 25.4 mm. Where two resolutions are taken, the scan resolution
// (x, width) comes first and the feed resolution (y, height) second; a DimDouble resolution
// carries the scan resolution as width and the feed resolution as height.
//
// Boxed numbers are std::optional values and behave as the plain form; an absent number is not
// accepted (std::bad_optional_access). Stateless: callable from any thread.
class SizeCalc {
public:
    using OptDouble = std::optional<double>;
    using OptInt = std::optional<qint32>;

    static constexpr double MM_PER_INCH = 25.4;
    static constexpr double SQFT_PER_SQM = 10.7639;

    SizeCalc() = default;

    // Whole dots: trunc(mm * dpi / 25.4), saturating at the 32-bit range, NaN giving 0.
    static qint32 dot(double mm, double dpi);
    static qint32 dot(const OptDouble& mm, double dpi);
    static qint32 dot(const OptDouble& mm, const OptDouble& dpi);
    static QSize dot(const DimDouble& size, double dpiS, double dpiF);
    static QSize dot(const DimDouble& size, const OptDouble& dpiS, const OptDouble& dpiF);
    static QSize dot(const DimDouble& size, const DimDouble& dpi);
    static QPoint dot(const PtDouble& pt, double dpiS, double dpiF);
    static QPoint dot(const PtDouble& pt, const OptDouble& dpiS, const OptDouble& dpiF);
    static QPoint dot(const PtDouble& pt, const DimDouble& dpi);
    static QRect dot(const RectDouble& rect, double dpiS, double dpiF);
    static QRect dot(const RectDouble& rect, const OptDouble& dpiS, const OptDouble& dpiF);
    static QRect dot(const RectDouble& rect, const DimDouble& dpi);

    // Fractional dots: mm * dpi / 25.4, not rounded.
    static double realDot(double mm, double dpi);
    static double realDot(const OptDouble& mm, double dpi);
    static double realDot(const OptDouble& mm, const OptDouble& dpi);
    static DimDouble realDot(const DimDouble& size, double dpiS, double dpiF);
    static DimDouble realDot(const DimDouble& size, const OptDouble& dpiS, const OptDouble& dpiF);
    static DimDouble realDot(const DimDouble& size, const DimDouble& dpi);
    static PtDouble realDot(const PtDouble& pt, double dpiS, double dpiF);
    static PtDouble realDot(const PtDouble& pt, const OptDouble& dpiS, const OptDouble& dpiF);
    static PtDouble realDot(const PtDouble& pt, const DimDouble& dpi);
    static RectDouble realDot(const RectDouble& rect, double dpiS, double dpiF);
    static RectDouble realDot(const RectDouble& rect, const OptDouble& dpiS, const OptDouble& dpiF);
    static RectDouble realDot(const RectDouble& rect, const DimDouble& dpi);

    // Millimetres of a count of dots: dots / dpi * 25.4.
    static double mm(double dots, double dpi);
    static double mm(qint32 dots, double dpi);
    static double mm(const OptDouble& dots, double dpi);
    static double mm(const OptDouble& dots, const OptDouble& dpi);
    static double mm(const OptInt& dots, double dpi);
    static double mm(const OptInt& dots, const OptDouble& dpi);
    static DimDouble mm(const QSize& size, double dpiS, double dpiF);
    static DimDouble mm(const QSize& size, const OptDouble& dpiS, const OptDouble& dpiF);
    static PtDouble mm(const QPoint& pt, double dpiS, double dpiF);
    static PtDouble mm(const QPoint& pt, const OptDouble& dpiS, const OptDouble& dpiF);
    static RectDouble mm(const QRect& rect, double dpiS, double dpiF);
    static RectDouble mm(const QRect& rect, const OptDouble& dpiS, const OptDouble& dpiF);

    // The resolution at which a length spans that many dots: dots / mm * 25.4.
    static double dpi(double dots, double mm);
    static double dpi(double dots, const OptDouble& mm);
    static double dpi(qint32 dots, double mm);
    static double dpi(qint32 dots, const OptDouble& mm);
    static double dpi(const OptDouble& dots, const OptDouble& mm);
    static double dpi(const OptInt& dots, const OptDouble& mm);

    static double convInchToMm(double inches);
    static double convInchToMmR(double inches, qint32 n);
    static double convMmToInch(double mm);
    static double convMmToInchR(double mm, qint32 n);
    static double convSqmToSqft(double sqm);

    // value rounded to n decimals (n may be 0 or negative), halves toward positive infinity,
    // through a 64-bit whole number that saturates: 0.125 gives 0.13 at n = 2, and 1.005 gives
    // 1.0 because 1.005 * 100 is 100.49999999999999.
    static double roundDecimal(double value, qint32 n);

    // Decimal text of mm / 25.4 (convMmToInchStr) or of the value itself (roundMmStr) with at
    // most n decimals: the shortest text that reads back as the value ("1.0", "12.345",
    // "1.0E-4") when it has no more than n decimals, otherwise the value rounded half up to
    // exactly n decimals ("0.00" for 0.0042 at n = 2); at n = 0 the point and all after it are
    // cut off. A negative value is its magnitude's text with "-" in front. The text forms
    // return an empty text as it is and a text that is not a number unchanged.
    static QString convMmToInchStr(double mm, qint32 n);
    static QString convMmToInchStr(const QString& mm, qint32 n);
    static QString roundMmStr(double value, qint32 n);
    static QString roundMmStr(const QString& value, qint32 n);

    // The shortest decimal text that reads back as exactly v, always with a point and a digit
    // after it; below 0.001 and from 10,000,000 up with an exponent ("1.0E-4", "1.2345E7").
    static QString shortestText(double v);

private:
    static QString decimalText(double v, qint32 n);
    static QString decimalText(const QString& text, qint32 n, bool inch);
};

} // namespace cmn
