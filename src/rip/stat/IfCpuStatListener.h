#pragma once

#include "rip/stat/CpuStat.h"

namespace rip {

// A change of the CPU sample; its source is the monitor's current sample.
class CpuStatEvent final
{
public:
    explicit CpuStatEvent(const CpuStat& source) : i_statSource(source) {}
    const CpuStat& getSource() const { return i_statSource; }

private:
    const CpuStat& i_statSource;
};

// Told of CPU changes, on the thread that sampled, while the monitor holds its lock: a
// listener copies what it needs and returns at once (it never waits for another thread).
class IfCpuStatListener
{
public:
    virtual ~IfCpuStatListener() = default;
    virtual void usageStatusChanged(const CpuStatEvent& event) = 0;
};

} // namespace rip
