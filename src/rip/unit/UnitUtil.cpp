/*
 * Turns measured values into texts in three steps: scale the value to the shown unit, format it
 * with number(), and join it to a localized label with valueText(). The forms without a unit
 * argument fetch the operator's unit through lengthUnit() and pass it to their twin, where the
 * conversion is done. Several conversions cut the value with truncated() before formatting, so
 * that the formatter has nothing left to round up. No state is kept between calls.
 */
#include "rip/unit/UnitUtil.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/math/NumUtil.h"
#include "cmn/math/SizeCalc.h"
#include "cmn/util/DecimalFormat.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/logging/IfInstallation.h"

#include <QLocale>

namespace rip {

namespace {

// The environment document's length units (its IDX_UNIT_LEN_MM and IDX_UNIT_LEN_INCH).
constexpr qint32 UNIT_MM = 0;
constexpr qint32 UNIT_INCH = 1;

// Cut toward zero to steps of 1 / divisor.
double truncated(double v, double divisor)
{
    // Scaling up, dropping the fraction and scaling back keeps whole steps: 12.39 with divisor 10
    // becomes 123.9, then 123, then 12.3.
    return static_cast<double>(cmn::NumUtil::toLong(v * divisor)) / divisor;
}

} // namespace

qint32 UnitUtil::lengthUnit()
{
    const std::shared_ptr<IfInstallation> inst = IfInstallation::get();
    // -1 equals neither unit constant, so without an installation or a chosen unit the length,
    // area, media and thickness forms return a text with no characters.
    if (!inst)
        return -1;
    return inst->getLengthUnit().value_or(-1);
}

QString UnitUtil::literal(const char* key)
{
    return LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
}

QString UnitUtil::number(double value, qint32 minFraction, qint32 maxFraction)
{
    // In the pattern 0 is a digit that always shows and # one that shows only when needed: (0, 2)
    // gives #,##0.##, (1, 1) gives #,##0.0 and (0, 0) gives #,##0 without a decimal point.
    // minFraction must not exceed maxFraction, as the difference is the number of # signs.
    QString pattern = QStringLiteral("#,##0");
    if (maxFraction > 0) {
        pattern += QLatin1Char('.');
        pattern += QString(minFraction, QLatin1Char('0'));
        pattern += QString(maxFraction - minFraction, QLatin1Char('#'));
    }
    return cmn::DecimalFormat(pattern, QLocale()).format(value);
}

QString UnitUtil::valueText(const QString& number, const char* key)
{
    return cmn::MessageFormat::format(QString::fromLatin1(VALUE_PATTERN), number, literal(key));
}

QString UnitUtil::valueText(qint64 number, const char* key)
{
    // The integer goes to MessageFormat as it is, without the pattern that number() builds.
    return cmn::MessageFormat::format(QString::fromLatin1(VALUE_PATTERN), number, literal(key));
}

QString UnitUtil::getLengthString(double mm)
{
    return getLengthString(mm, lengthUnit());
}

QString UnitUtil::getLengthString(double mm, qint32 unit)
{
    if (unit == UNIT_MM)
        return valueText(number(mm, 0, 2), KEY_MM);
    if (unit == UNIT_INCH)
        return valueText(number(mm / cmn::SizeCalc::MM_PER_INCH, 0, 2), KEY_INCH);
    return QString();
}

QString UnitUtil::getAreaSizeString(double sqm)
{
    return getAreaSizeString(sqm, lengthUnit());
}

QString UnitUtil::getAreaSizeString(double sqm, qint32 unit)
{
    // The value is already in square metres, so only the square feet need a conversion.
    if (unit == UNIT_MM)
        return valueText(number(sqm, 0, 2), KEY_SQM);
    if (unit == UNIT_INCH)
        return valueText(number(cmn::SizeCalc::convSqmToSqft(sqm), 0, 2), KEY_SQFT);
    return QString();
}

QString UnitUtil::feetText(qint64 mm)
{
    // Millimetres to inches to feet: 10000 mm is about 32.808 ft and shows as 32.8, while 400000
    // mm is about 1312.3 ft and shows as 1312 with the locale's grouping.
    const double feet = static_cast<double>(mm) / cmn::SizeCalc::MM_PER_INCH / 12.0;
    if (feet < 1000.0)
        return valueText(number(truncated(feet, 10.0), 1, 1), KEY_FEET);
    // Divisor 1 cuts to whole feet before formatting, so 1312.9 does not turn into 1313.
    return valueText(number(truncated(feet, 1.0), 0, 0), KEY_FEET);
}

QString UnitUtil::getMediaLengthString(qint64 mm)
{
    return getMediaLengthString(mm, lengthUnit());
}

QString UnitUtil::getMediaLengthString(qint64 mm, qint32 unit)
{
    QString text(QLatin1String(""));
    try {
        if (mm == -1) {
            // The label is assigned before skip(), which leaves the try block by an exception; the
            // text therefore survives the catch and is returned without a number or unit.
            text = literal(KEY_UNKNOWN);
            cmn::ExceptionUtil::skip();
        }
        if (unit == UNIT_MM) {
            const double metres = static_cast<double>(mm) / 1000.0;
            // The limit is tested on the millimetres: 12345 is formatted from 12.345 with two
            // decimals, while 123456 is cut from 123.456 to 123.4.
            if (mm < 100000)
                text = valueText(number(metres, 2, 2), KEY_M);
            else
                text = valueText(number(truncated(metres, 10.0), 1, 1), KEY_M);
        } else if (unit == UNIT_INCH) {
            text = feetText(mm);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return text;
}

QString UnitUtil::getMediaResidualString(qint64 mm)
{
    return getMediaResidualString(mm, lengthUnit());
}

QString UnitUtil::getMediaResidualString(qint64 mm, qint32 unit)
{
    QString text(QLatin1String(""));
    try {
        if (mm == -1) {
            text = literal(KEY_UNKNOWN);
            cmn::ExceptionUtil::skip();
        }
        // The integer division drops the started metre before the cast: 1999 mm counts as 1 m.
        if (unit == UNIT_MM)
            text = valueText(number(static_cast<double>(mm / 1000), 0, 0), KEY_M);
        else if (unit == UNIT_INCH)
            text = feetText(mm);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return text;
}

QString UnitUtil::getThicknessString(float mm)
{
    return getThicknessString(mm, lengthUnit());
}

QString UnitUtil::getThicknessString(float mm, qint32 unit)
{
    QString text(QLatin1String(""));
    try {
        if (unit == UNIT_MM) {
            text = valueText(number(mm, 1, 1), KEY_MM);
        } else if (unit == UNIT_INCH) {
            // A mil is a thousandth of an inch: 0.1 mm is about 3.937 mil and is cut to 3.9. The
            // millimetre branch is not cut but left to the formatter.
            const double mil = static_cast<double>(mm) / cmn::SizeCalc::MM_PER_INCH * 1000.0;
            text = valueText(number(truncated(mil, 10.0), 1, 1), KEY_MIL);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return text;
}

QString UnitUtil::getFileSizeString(const std::optional<double>& bytes)
{
    if (!bytes.has_value())
        return QString(QLatin1String(""));
    // The smallest unit is KB, so 512 bytes show as 0.50; the next unit takes over when its own
    // value reaches 1, as 1048576 bytes do with 1.00 MB.
    const double k = *bytes / 1024.0;
    const double m = k / 1024.0;
    const double g = m / 1024.0;
    if (m < 1.0)
        return valueText(number(k, 2, 2), KEY_KB);
    if (g < 1.0)
        return valueText(number(m, 2, 2), KEY_MB);
    return valueText(number(g, 2, 2), KEY_GB);
}

QString UnitUtil::getMemSizeString(const std::optional<double>& bytes)
{
    if (!bytes.has_value())
        return QString(QLatin1String(""));
    // Starts at MB, so half a megabyte shows as 0.5 and not in KB.
    const double m = *bytes / 1024.0 / 1024.0;
    const double g = m / 1024.0;
    if (g < 1.0)
        return valueText(number(m, 1, 1), KEY_MB);
    return valueText(number(g, 1, 1), KEY_GB);
}

QString UnitUtil::getInkUsedString(qint64 amount)
{
    return valueText(number(static_cast<double>(amount) / 1000.0, 3, 3), KEY_INK);
}

QString UnitUtil::getHeaterTempretureString(qint32 temperature)
{
    // Zero stands for a heater that is switched off and gets a label alone, not a temperature of
    // 0.
    if (temperature == 0)
        return literal(KEY_HEATER_OFF);
    return valueText(temperature, KEY_TEMPERATURE);
}

QString UnitUtil::getPassedTimeString(qint64 seconds)
{
    const double s = static_cast<double>(seconds);
    // Each limit belongs to the larger unit: 59 stays in seconds, 60 is 1 minute, 5400 is 1.5
    // hours and 86400 is 1 day.
    if (seconds < 60)
        return valueText(seconds, KEY_SECOND);
    if (seconds < 3600)
        return valueText(number(s / 60.0, 0, 1), KEY_MINUTE);
    if (seconds < 86400)
        return valueText(number(s / 3600.0, 0, 1), KEY_HOUR);
    return valueText(number(s / 86400.0, 0, 1), KEY_DAY);
}

QString UnitUtil::getTimeString(const std::optional<qint64>& millis)
{
    if (!millis.has_value())
        return QString(QLatin1String(""));
    // The rest below a second is dropped. 90061000 ms is 90061 s, which splits into 1 day, 1 hour,
    // 1 minute and 1 second.
    const qint64 s = *millis / 1000;
    const qint64 seconds = s % 60;
    const qint64 minutes = (s / 60) % 60;
    const qint64 hours = (s / 3600) % 24;
    const qint64 days = s / 86400;
    const QString part = QString::fromLatin1(PART_PATTERN);
    QString text;
    if (days > 0)
        text += cmn::MessageFormat::format(part, days, literal(KEY_DAY));
    if (hours > 0)
        text += cmn::MessageFormat::format(part, hours, literal(KEY_HOUR));
    if (minutes > 0)
        text += cmn::MessageFormat::format(part, minutes, literal(KEY_MINUTE));
    // The seconds are added even when 0, so the text of a present value is not empty. The earlier
    // parts end in a space that separates them, and this last one uses the pattern without it.
    text += valueText(seconds, KEY_SECOND);
    return text;
}

QString UnitUtil::getTimesString(qint64 count)
{
    return valueText(count, KEY_TIMES);
}

} // namespace rip
