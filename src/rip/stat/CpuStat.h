#pragma once

#include <QtGlobal>

namespace rip {

// One sample of the CPU: the load of all processors in percent and the number of processors
// available to the program. A fresh record holds zero for both, so the first sample always
// counts as a change.
class CpuStat final
{
public:
    qint32 getUsage() const { return i_pcntUse; }
    qint32 getProcesserCount() const { return i_nmProcesser; }
    void setUsage(qint32 percent) { i_pcntUse = percent; }
    void setProcesserCount(qint32 count) { i_nmProcesser = count; }

    CpuStat clone() const { return *this; }
    // True when there is no other sample, or load or processor count differ.
    bool isUsageStatusChanged(const CpuStat* other) const;

private:
    qint32 i_pcntUse = 0;
    qint32 i_nmProcesser = 0;
};

} // namespace rip
