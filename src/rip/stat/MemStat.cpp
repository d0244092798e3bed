#include "rip/stat/MemStat.h"

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/NativeProcess.h"

namespace rip {

bool MemStat::refresh()
{
    // The binding sets itself up reading settings files, whose checks ask for collections: the
    // figures are read only from a binding that is already there, never waiting for one.
    if (!NativeProcess::isExistInstance())
        return false;
    return NativeProcess::getInstance().getMemoryStatus(i_nmMemLoad, i_zTotalPhys, i_zAvailPhys, i_zTotalPageFile,
                                                        i_zAvailPageFile, i_zTotalVirtual, i_zAvailVirtual,
                                                        i_zAvailExtendedVirtual)
           == AbRipNativeParent::NATIVE_SUCCESS;
}

MemStat MemStat::clone() const
{
    MemStat copy;
    copy.i_nmMemLoad.setint(i_nmMemLoad.intValue());
    copy.i_zTotalPhys.setlong(i_zTotalPhys.longValue());
    copy.i_zAvailPhys.setlong(i_zAvailPhys.longValue());
    copy.i_zTotalPageFile.setlong(i_zTotalPageFile.longValue());
    copy.i_zAvailPageFile.setlong(i_zAvailPageFile.longValue());
    copy.i_zTotalVirtual.setlong(i_zTotalVirtual.longValue());
    copy.i_zAvailVirtual.setlong(i_zAvailVirtual.longValue());
    copy.i_zAvailExtendedVirtual.setlong(i_zAvailExtendedVirtual.longValue());
    return copy;
}

bool MemStat::isPhysicalStatusChanged(const MemStat* other) const
{
    return other == nullptr || other->getAvailPhys() != getAvailPhys();
}

bool MemStat::isVirtualStatusChanged(const MemStat* other) const
{
    return other == nullptr || other->getAvailPageFile() != getAvailPageFile()
           || other->getTotalPageFile() != getTotalPageFile();
}

} // namespace rip
