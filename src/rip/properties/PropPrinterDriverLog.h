#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "PrinterDriver.log" ("PrinterDriverLog.properties").
class PropPrinterDriverLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "PrinterDriverLog.properties";
    static constexpr const char* MY_HEADER = "Printer driver log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "PrinterDriver.log";
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropPrinterDriverLog& getInstance() { return PropSingleton<PropPrinterDriverLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPrinterDriverLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    friend class PropSingleton<PropPrinterDriverLog>;
    PropPrinterDriverLog();
};

} // namespace rip
