#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of a per-job or per-layout file named by its logger ("JobLog.properties").
class PropJobLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "JobLog.properties";
    static constexpr const char* MY_HEADER = "Job log setting";
    static constexpr qint32 DEFAULT_FILE_SIZE = 10485760;
    static constexpr qint32 DEFAULT_FILE_COUNT = 1;

    static PropJobLog& getInstance() { return PropSingleton<PropJobLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropJobLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    friend class PropSingleton<PropJobLog>;
    PropJobLog();
};

} // namespace rip
