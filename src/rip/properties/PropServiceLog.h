/*
 * Ties a log settings class to one file and a set of compiled defaults, with a single shared
 * object managed by PropSingleton.
 */
#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "Service.log" ("ServiceLog.properties").
class PropServiceLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "ServiceLog.properties";
    static constexpr const char* MY_HEADER = "Service control log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "Service.log";
    // Equals 5 * 1024 * 1024.
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropServiceLog& getInstance() { return PropSingleton<PropServiceLog>::getInstance(); }
    // A reference taken from getInstance() dangles after this call.
    static void disposeInstance() { PropSingleton<PropServiceLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    // PropSingleton needs this to reach the private constructor.
    friend class PropSingleton<PropServiceLog>;
    PropServiceLog();
};

} // namespace rip
