#pragma once

#include "rip/stat/DiskStat.h"

namespace rip {

// A change of the job drive's free space; its source is the monitor's current measurement.
class DiskStatEvent final
{
public:
    explicit DiskStatEvent(const DiskStat& source) : i_statSource(source) {}
    const DiskStat& getSource() const { return i_statSource; }

private:
    const DiskStat& i_statSource;
};

// Told of free-space changes, on the thread that measured, while the monitor holds its lock:
// a listener copies what it needs and returns at once.
class IfDiskStatListener
{
public:
    virtual ~IfDiskStatListener() = default;
    virtual void capacityStatusChanged(const DiskStatEvent& event) = 0;
};

} // namespace rip
