#pragma once

#include <QtGlobal>

namespace rip {

// One sample of the program's own heap. On this system the heap is the C library's allocator:
// total is what it has taken from the system (its arenas and its mapped blocks), free what
// lies unused within that, maximum the most the process may take (its data or address-space
// limit, else the physical memory). used = total - free, available = maximum - used; the
// percentages are of total (used, free) and of maximum (available), 0 when the base is 0.
class HeapStat final
{
public:
    // Takes the figures; the rest is derived from them.
    void setFigures(qint64 total, qint64 max, qint64 free);
    // Reads the allocator's figures now.
    void refresh();

    qint64 getTotal() const { return i_memTotal; }
    qint64 getMax() const { return i_memMax; }
    qint64 getFree() const { return i_memFree; }
    qint64 getUsed() const { return i_memTotal - i_memFree; }
    qint64 getAvail() const { return i_memMax - getUsed(); }
    float getUsedRatio() const;
    float getFreeRatio() const;
    float getAvailRatio() const;

    HeapStat clone() const { return *this; }
    // True when there is no other sample, or available or maximum differ.
    bool isCapacityStatusChanged(const HeapStat* other) const;

private:
    qint64 i_memTotal = 0;
    qint64 i_memMax = 0;
    qint64 i_memFree = 0;
};

} // namespace rip
