/*
 * Declares the application log's settings as a singleton over AbPropLog, with the defaults that
 * its two overrides apply.
 */
#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "APPLICATION.log" ("AppLog.properties").
class PropAppLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "AppLog.properties";
    static constexpr const char* MY_HEADER = "Application log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "APPLICATION.log";
    // 10 × 1024 × 1024.
    static constexpr qint32 DEFAULT_FILE_SIZE = 10485760;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropAppLog& getInstance() { return PropSingleton<PropAppLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropAppLog>::disposeInstance(); }

    void _setDefaults() override;
    void _upTo_1_03() override;

private:
    // The constructor is private, so PropSingleton needs friendship to create the one instance.
    friend class PropSingleton<PropAppLog>;
    PropAppLog();
};

} // namespace rip
