/*
 * Samples the C library's allocator with mallinfo2() and derives the heap percentages; refresh()
 * passes its figures through setFigures(), and the ratio getters compute from the stored fields on
 * each call.
 */
#include "rip/stat/HeapStat.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace rip {

namespace {

float percent(qint64 part, qint64 whole)
{
    return whole > 0 ? static_cast<float>(static_cast<double>(part) * 100.0 / static_cast<double>(whole)) : 0.0f;
}

// The smallest of physical memory and the two soft limits wins: with 16 GiB of memory and a 4 GiB
// RLIMIT_AS the answer is 4 GiB.
qint64 heapLimit()
{
    qint64 limit = static_cast<qint64>(::sysconf(_SC_PHYS_PAGES)) * static_cast<qint64>(::sysconf(_SC_PAGESIZE));
    for (int resource : {RLIMIT_DATA, RLIMIT_AS}) {
        struct rlimit lim {};
        if (::getrlimit(resource, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY
            && static_cast<qint64>(lim.rlim_cur) < limit)
            limit = static_cast<qint64>(lim.rlim_cur);
    }
    return limit;
}

} // namespace

void HeapStat::setFigures(qint64 total, qint64 max, qint64 free)
{
    i_memTotal = total;
    i_memMax = max;
    i_memFree = free;
}

float HeapStat::getUsedRatio() const
{
    return percent(getUsed(), i_memTotal);
}

float HeapStat::getFreeRatio() const
{
    return percent(i_memFree, i_memTotal);
}

float HeapStat::getAvailRatio() const
{
    return percent(getAvail(), i_memMax);
}

void HeapStat::refresh()
{
    const struct mallinfo2 info = ::mallinfo2();
    const qint64 total = static_cast<qint64>(info.arena) + static_cast<qint64>(info.hblkhd);
    // Raising the maximum to at least total keeps the available figure from falling below free.
    setFigures(total, qMax(heapLimit(), total), static_cast<qint64>(info.fordblks));
}

bool HeapStat::isCapacityStatusChanged(const HeapStat* other) const
{
    // Growth that stays unused is no change: total 300 to 400 with free 100 to 200 leaves used at
    // 200.
    return other == nullptr || other->getAvail() != getAvail() || other->i_memMax != i_memMax;
}

} // namespace rip
