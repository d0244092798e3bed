/*
 * Declares the GC log's settings: constant names and limits, with one shared instance obtained and
 * released through PropSingleton.
 */
#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "GC.log" ("GcLog.properties").
class PropGcLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "GcLog.properties";
    static constexpr const char* MY_HEADER = "GC log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "GC.log";
    // 5 * 1024 * 1024, that is 5 MiB.
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropGcLog& getInstance() { return PropSingleton<PropGcLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropGcLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    // The constructor is private, so PropSingleton needs this to create the instance.
    friend class PropSingleton<PropGcLog>;
    PropGcLog();
};

} // namespace rip
