#include "rip/stat/CpuStat.h"

namespace rip {

bool CpuStat::isUsageStatusChanged(const CpuStat* other) const
{
    return other == nullptr || other->i_pcntUse != i_pcntUse || other->i_nmProcesser != i_nmProcesser;
}

} // namespace rip
