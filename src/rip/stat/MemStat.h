#pragma once

#include "cmn/lang/INTEGER.h"
#include "cmn/lang/LONG.h"

namespace rip {

// One sample of the machine's memory, as the process binding reports it: the memory load in
// percent and, in bytes, the physical memory, the page file (on this system the swap space),
// the program's virtual address space and the extended virtual memory (always 0 here).
class MemStat final
{
public:
    // Fills the holders through the process binding; false when it fails or the binding is not
    // made yet (the holders keep what they held).
    bool refresh();

    qint32 getMemoryLoad() const { return i_nmMemLoad.intValue(); }
    qint64 getTotalPhys() const { return i_zTotalPhys.longValue(); }
    qint64 getAvailPhys() const { return i_zAvailPhys.longValue(); }
    qint64 getTotalPageFile() const { return i_zTotalPageFile.longValue(); }
    qint64 getAvailPageFile() const { return i_zAvailPageFile.longValue(); }
    qint64 getTotalVirtual() const { return i_zTotalVirtual.longValue(); }
    qint64 getAvailVirtual() const { return i_zAvailVirtual.longValue(); }
    qint64 getAvailExtendedVirtual() const { return i_zAvailExtendedVirtual.longValue(); }

    // A copy holding every holder's value.
    MemStat clone() const;
    // True when there is no other sample, or available physical memory differs.
    bool isPhysicalStatusChanged(const MemStat* other) const;
    // True when there is no other sample, or available or total page file differ.
    bool isVirtualStatusChanged(const MemStat* other) const;

private:
    cmn::INTEGER i_nmMemLoad;
    cmn::LONG i_zTotalPhys;
    cmn::LONG i_zAvailPhys;
    cmn::LONG i_zTotalPageFile;
    cmn::LONG i_zAvailPageFile;
    cmn::LONG i_zTotalVirtual;
    cmn::LONG i_zAvailVirtual;
    cmn::LONG i_zAvailExtendedVirtual;
};

} // namespace rip
