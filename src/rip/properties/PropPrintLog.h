#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of a per-job or per-layout file named by its logger ("PrintLog.properties").
class PropPrintLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "PrintLog.properties";
    static constexpr const char* MY_HEADER = "Print log setting";
    static constexpr qint32 DEFAULT_FILE_SIZE = 10485760;
    static constexpr qint32 DEFAULT_FILE_COUNT = 1;

    static PropPrintLog& getInstance() { return PropSingleton<PropPrintLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPrintLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    friend class PropSingleton<PropPrintLog>;
    PropPrintLog();
};

} // namespace rip
