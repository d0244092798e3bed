#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "PrinterCommand.log" ("PrnCmdLog.properties").
class PropPrnCmdLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "PrnCmdLog.properties";
    static constexpr const char* MY_HEADER = "Printer command execution log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "PrinterCommand.log";
    static constexpr qint32 DEFAULT_FILE_SIZE = 1048576;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropPrnCmdLog& getInstance() { return PropSingleton<PropPrnCmdLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPrnCmdLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    friend class PropSingleton<PropPrnCmdLog>;
    PropPrnCmdLog();
};

} // namespace rip
