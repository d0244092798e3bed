#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace rip {

// Texts of measured values (lengths, areas, thicknesses, byte sizes, ink amounts, temperatures,
// durations, counts) for status pages, job tables, result panels and status-bar panels, in the
// length unit the operator chose. Every text is "{0} {1}": the number in the default locale's
// number format, and a unit label of the Literal bundle.
//
// The forms without a unit argument read the length unit of the environment document anew on
// every call (XmlEnv::IDX_UNIT_LEN_MM or IDX_UNIT_LEN_INCH); the forms with a unit argument take
// it as given. Stateless: callable from any thread.
class UnitUtil {
public:
    // Literal keys of the unit labels.
    static constexpr const char* KEY_MM = "u011";
    static constexpr const char* KEY_M = "u013";
    static constexpr const char* KEY_INCH = "u014";
    static constexpr const char* KEY_FEET = "u015";
    static constexpr const char* KEY_MIL = "u019";
    static constexpr const char* KEY_TEMPERATURE = "u021";
    static constexpr const char* KEY_KB = "u032";
    static constexpr const char* KEY_MB = "u033";
    static constexpr const char* KEY_GB = "u034";
    static constexpr const char* KEY_HOUR = "u051";
    static constexpr const char* KEY_MINUTE = "u052";
    static constexpr const char* KEY_SECOND = "u053";
    static constexpr const char* KEY_DAY = "u054";
    static constexpr const char* KEY_TIMES = "u071";
    static constexpr const char* KEY_INK = "u136";
    static constexpr const char* KEY_SQM = "u141";
    static constexpr const char* KEY_SQFT = "u142";
    static constexpr const char* KEY_HEATER_OFF = "s041";
    static constexpr const char* KEY_UNKNOWN = "v003";

    static constexpr const char* VALUE_PATTERN = "{0} {1}";
    static constexpr const char* PART_PATTERN = "{0} {1} ";

    UnitUtil() = default;

    // Length in mm: unit 0 the value with 0 to 2 decimals and "u011"; unit 1 inches with 0 to 2
    // decimals and "u014"; another unit a null text.
    static QString getLengthString(double mm);
    static QString getLengthString(double mm, qint32 unit);
    // Area in square metres: unit 0 "u141"; unit 1 square feet "u142"; 0 to 2 decimals; another
    // unit a null text.
    static QString getAreaSizeString(double sqm);
    static QString getAreaSizeString(double sqm, qint32 unit);
    // Media length in mm, -1 for unknown ("v003" alone): unit 0 metres ("u013"), below 100 m
    // with 2 decimals, from 100 m on truncated to 0.1; unit 1 feet ("u015"), below 1000 ft
    // truncated to 0.1, from 1000 ft on truncated to whole feet; another unit an empty text.
    static QString getMediaLengthString(qint64 mm);
    static QString getMediaLengthString(qint64 mm, qint32 unit);
    // Residual media in mm, -1 for unknown: unit 0 whole metres (truncated); unit 1 as
    // getMediaLengthString; another unit an empty text.
    static QString getMediaResidualString(qint64 mm);
    static QString getMediaResidualString(qint64 mm, qint32 unit);
    // Thickness in mm: unit 0 with 1 decimal and "u011"; unit 1 thousandths of an inch
    // truncated to 0.1 with "u019"; another unit an empty text.
    static QString getThicknessString(float mm);
    static QString getThicknessString(float mm, qint32 unit);

    // Byte sizes with 2 decimals in KB ("u032"), MB ("u033") or GB ("u034"); absent: empty.
    static QString getFileSizeString(const std::optional<double>& bytes);
    // Byte sizes with 1 decimal in MB ("u033") or GB ("u034"); absent: empty.
    static QString getMemSizeString(const std::optional<double>& bytes);
    // Ink amount in thousandths of the shown unit: value / 1000 with 3 decimals and "u136".
    static QString getInkUsedString(qint64 amount);
    // 0: the text of "s041" (heater off); otherwise the temperature and "u021".
    static QString getHeaterTempretureString(qint32 temperature);
    // Seconds as seconds (below 60), minutes, hours or days (at most 1 decimal).
    static QString getPassedTimeString(qint64 seconds);
    // Milliseconds as days, hours, minutes and seconds; zero parts other than the seconds are
    // left out. Absent: empty.
    static QString getTimeString(const std::optional<qint64>& millis);
    // A count and "u071".
    static QString getTimesString(qint64 count);

private:
    static qint32 lengthUnit();
    static QString literal(const char* key);
    static QString number(double value, qint32 minFraction, qint32 maxFraction);
    static QString valueText(const QString& number, const char* key);
    static QString valueText(qint64 number, const char* key);
    static QString feetText(qint64 mm);
};

} // namespace rip
