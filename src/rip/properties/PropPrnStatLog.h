#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "PrinterStatus.log" ("PrnStatLog.properties").
class PropPrnStatLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "PrnStatLog.properties";
    static constexpr const char* MY_HEADER = "Printer status log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "PrinterStatus.log";
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropPrnStatLog& getInstance() { return PropSingleton<PropPrnStatLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPrnStatLog>::disposeInstance(); }

    void _setDefaults() override;
    void _upTo_1_03() override;

private:
    friend class PropSingleton<PropPrnStatLog>;
    PropPrnStatLog();
};

} // namespace rip
