#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of a per-job or per-layout file named by its logger ("CutLog.properties").
class PropCutLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "CutLog.properties";
    static constexpr const char* MY_HEADER = "Cut log setting";
    static constexpr qint32 DEFAULT_FILE_SIZE = 10485760;
    static constexpr qint32 DEFAULT_FILE_COUNT = 1;

    static PropCutLog& getInstance() { return PropSingleton<PropCutLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropCutLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    friend class PropSingleton<PropCutLog>;
    PropCutLog();
};

} // namespace rip
