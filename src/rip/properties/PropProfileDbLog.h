/*
 * Ties a log settings class to one file and a set of compiled defaults, with a single shared
 * object managed by PropSingleton.
 */
#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "ProfileDB.log" ("ProfileDbLog.properties").
class PropProfileDbLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "ProfileDbLog.properties";
    static constexpr const char* MY_HEADER = "Profile DB access log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "ProfileDB.log";
    // Equals 5 * 1024 * 1024.
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropProfileDbLog& getInstance() { return PropSingleton<PropProfileDbLog>::getInstance(); }
    // Drops the object; the next getInstance() builds a new one.
    static void disposeInstance() { PropSingleton<PropProfileDbLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    // Lets PropSingleton call the private constructor, which other code cannot use.
    friend class PropSingleton<PropProfileDbLog>;
    PropProfileDbLog();
};

} // namespace rip
