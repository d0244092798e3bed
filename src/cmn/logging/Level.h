#pragma once

#include <QString>

#include <optional>

namespace cmn {

// A log level. From most to least severe: SEVERE, WARNING, INFO, CONFIG, FINE, FINER, FINEST;
// ALL lets every record through, OFF none. A logger writes a record whose level is at or above
// its own.
class Level
{
public:
    static const Level OFF;
    static const Level SEVERE;
    static const Level WARNING;
    static const Level INFO;
    static const Level CONFIG;
    static const Level FINE;
    static const Level FINER;
    static const Level FINEST;
    static const Level ALL;

    constexpr Level(const char* name, qint32 value) : i_pName(name), i_nValue(value) {}

    QString getName() const { return QString::fromLatin1(i_pName); }
    // The name shown in log lines (the plain name in every locale).
    QString getLocalizedName() const { return getName(); }
    constexpr qint32 intValue() const { return i_nValue; }

    // The level of an exact (case-sensitive) name, or none.
    static std::optional<Level> parse(const QString& name);

    constexpr bool operator==(const Level& other) const { return i_nValue == other.i_nValue; }
    constexpr bool operator!=(const Level& other) const { return i_nValue != other.i_nValue; }

private:
    const char* i_pName;
    qint32 i_nValue;
};

inline constexpr Level Level::OFF{"OFF", 2147483647};
inline constexpr Level Level::SEVERE{"SEVERE", 1000};
inline constexpr Level Level::WARNING{"WARNING", 900};
inline constexpr Level Level::INFO{"INFO", 800};
inline constexpr Level Level::CONFIG{"CONFIG", 700};
inline constexpr Level Level::FINE{"FINE", 500};
inline constexpr Level Level::FINER{"FINER", 400};
inline constexpr Level Level::FINEST{"FINEST", 300};
inline constexpr Level Level::ALL{"ALL", -2147483647 - 1};

} // namespace cmn
