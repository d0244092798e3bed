#pragma once

#include "rip/stat/MemStat.h"

namespace rip {

// A change of the memory sample; its source is the monitor's current sample.
class MemStatEvent final
{
public:
    explicit MemStatEvent(const MemStat& source) : i_statSource(source) {}
    const MemStat& getSource() const { return i_statSource; }

private:
    const MemStat& i_statSource;
};

// Told of changes of the physical memory and of the page file, on the thread that refreshed,
// while the monitor holds its lock: a listener copies what it needs and returns at once.
class IfMemStatListener
{
public:
    virtual ~IfMemStatListener() = default;
    virtual void physicalStatusChanged(const MemStatEvent& event) = 0;
    virtual void virtualStatusChanged(const MemStatEvent& event) = 0;
};

} // namespace rip
