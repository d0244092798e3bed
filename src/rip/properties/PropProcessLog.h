/*
 * Ties a log settings class to one file and a set of compiled defaults, with a single shared
 * object managed by PropSingleton.
 */
#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "Process.log" ("ProcessLog.properties").
class PropProcessLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "ProcessLog.properties";
    static constexpr const char* MY_HEADER = "Process control log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "Process.log";
    // Equals 5 * 1024 * 1024.
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropProcessLog& getInstance() { return PropSingleton<PropProcessLog>::getInstance(); }
    // A reference taken from getInstance() dangles after this call.
    static void disposeInstance() { PropSingleton<PropProcessLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    // PropSingleton needs this to reach the private constructor.
    friend class PropSingleton<PropProcessLog>;
    PropProcessLog();
};

} // namespace rip
