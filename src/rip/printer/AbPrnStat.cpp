#include "rip/printer/AbPrnStat.h"

namespace rip {

void AbPrnStat::notifyMediaStatus(qint64 width, qint64 length, float thickness, qint32 count, qint32 scanOrg,
                                  qint32 validRight, qint32 leftOrg, qint64 residual)
{
    i_mmScan = width;
    i_mmFeed = length;
    i_mmThick = thickness;
    i_nuMedia = count;
    i_mmOrg = scanOrg;
    i_mmValidAreaR = validRight;
    i_mmOrgPosL = leftOrg;
    i_mmResidual = residual;
}

void AbPrnStat::notifyDuplexStatus(qint32 mode, qint64 scan)
{
    i_DuplexMode = mode;
    i_mmDuplexScan = scan;
}

} // namespace rip
