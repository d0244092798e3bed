#pragma once

#include <QString>

#include <optional>

namespace update {

// Dotted version numbers such as "3.10.0000": compared component by component as numbers
// ("3.9" < "3.10", "3.10.0" == "3.10.0000"); a version that equals the leading components of
// a longer one is the smaller ("3.10" < "3.10.0000").
class VersionNumber final
{
public:
    VersionNumber() = delete;

    // Digits separated by single dots.
    static bool isValid(const QString& version);
    // -1, 0 or 1; nullopt when either is not a version.
    static std::optional<int> compare(const QString& a, const QString& b);
    // min <= version <= max; false when any of them is not a version.
    static bool isWithin(const QString& version, const QString& min, const QString& max);
};

} // namespace update
