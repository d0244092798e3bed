#include "rip/printer/InkStat.h"

namespace rip {

void InkStat::resetStatus()
{
    *this = InkStat();
    i_sLotNo = QString(QLatin1String(""));
}

bool InkStat::equals(const InkStat* o) const
{
    if (o == this)
        return true;
    if (!o)
        return false;
    return i_pctRemain == o->i_pctRemain && i_nuShot == o->i_nuShot && i_numSerial == o->i_numSerial &&
           i_nuExchange == o->i_nuExchange && i_inkType == o->i_inkType && i_inkColor == o->i_inkColor &&
           i_infoMaker == o->i_infoMaker && i_inkVer == o->i_inkVer && i_sLotNo.isNull() == o->i_sLotNo.isNull() &&
           i_sLotNo == o->i_sLotNo && i_limitYear == o->i_limitYear && i_limitMonth == o->i_limitMonth &&
           i_inkCapacity == o->i_inkCapacity && i_infoWrite == o->i_infoWrite && i_infoIlluminant == o->i_infoIlluminant &&
           i_inkRemain == o->i_inkRemain && i_infoIC == o->i_infoIC;
}

} // namespace rip
