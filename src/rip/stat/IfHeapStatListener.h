#pragma once

#include "rip/stat/HeapStat.h"

namespace rip {

// A change of the heap sample; its source is the monitor's current sample.
class HeapStatEvent final
{
public:
    explicit HeapStatEvent(const HeapStat& source) : i_statSource(source) {}
    const HeapStat& getSource() const { return i_statSource; }

private:
    const HeapStat& i_statSource;
};

// Told of heap changes, on the thread that refreshed, while the monitor holds its lock: a
// listener copies what it needs and returns at once.
class IfHeapStatListener
{
public:
    virtual ~IfHeapStatListener() = default;
    virtual void capacityStatusChanged(const HeapStatEvent& event) = 0;
};

} // namespace rip
