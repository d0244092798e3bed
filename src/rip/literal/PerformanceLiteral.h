#pragma once

#include <QtGlobal>

namespace rip {

// Pause between progress notifications of the RIP, in adjustment steps.
class PerformanceLiteral final
{
public:
    PerformanceLiteral() = delete;

    static constexpr qint32 DFLT_RIP_NOTIFY_SLEEP = 0;
    static constexpr qint32 MIN_RIP_NOTIFY_SLEEP = 0;
    static constexpr qint32 MAX_RIP_NOTIFY_SLEEP = 4;
    static constexpr qint32 MINOR_ADJUST_INTERVAL = 1;
    static constexpr qint32 MAJOR_ADJUST_INTERVAL = 2;
};

} // namespace rip
