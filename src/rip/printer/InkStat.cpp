/*
 * Returns an ink slot to its starting values and compares two slots value by value.
 */
#include "rip/printer/InkStat.h"

#include "cmn/util/ObjectUtil.h"

namespace rip {

void InkStat::resetStatus()
{
    *this = InkStat();
    // Must follow the assignment, which leaves the lot number unset and also clears the reported
    // mark.
    i_sLotNo = QString(QLatin1String(""));
}

bool InkStat::equals(const InkStat* other) const
{
    if (other == this)
        return true;
    if (other == nullptr)
        return false;
    // The reported mark is left out, so two slots that differ only in it count as equal.
    return i_pctRemain == other->i_pctRemain && i_nuShot == other->i_nuShot && i_numSerial == other->i_numSerial &&
           i_nuExchange == other->i_nuExchange && i_inkType == other->i_inkType && i_inkColor == other->i_inkColor &&
           i_infoMaker == other->i_infoMaker && i_inkVer == other->i_inkVer &&
           cmn::ObjectUtil::equals(i_sLotNo, other->i_sLotNo) && i_limitYear == other->i_limitYear &&
           i_limitMonth == other->i_limitMonth && i_inkCapacity == other->i_inkCapacity &&
           i_infoWrite == other->i_infoWrite && i_infoIlluminant == other->i_infoIlluminant &&
           i_inkRemain == other->i_inkRemain && i_infoIC == other->i_infoIC;
}

} // namespace rip
