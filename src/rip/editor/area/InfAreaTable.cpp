#include "rip/editor/area/InfAreaTable.h"

#include <algorithm>

namespace rip {

cmn::DimDouble InfAreaTable::getDefauleOrg() const
{
    if (i_table.origin == PrinterModels::Area::CENTRE)
        return cmn::DimDouble(i_mmMaxAreaScan / 2.0, i_mmMaxAreaFeed / 2.0);
    return AbInfArea::getDefauleOrg();
}

double InfAreaTable::getTableTopRestTotal() const
{
    return std::max(MM_JIG_TOP_REST - i_table.topRestMm, 0.0);
}

double InfAreaTable::getTableBottomRestTotal() const
{
    return std::max(MM_JIG_BOTTOM_REST - i_table.bottomRestMm, 0.0);
}

void InfAreaTable::_initInf()
{
    i_mmTableWidth = i_table.tableWidthMm;
    i_mmTableHeight = i_table.tableHeightMm;
    i_mmTableTopRest = i_table.topRestMm;
    i_mmTableBottomRest = i_table.bottomRestMm;
    i_mmTableLeftRest = i_table.leftRestMm;
    i_mmTableRightRest = i_table.rightRestMm;
    i_mmOmitRectWidth = i_table.omitWidthMm;
    i_mmOmitRectHeight = i_table.omitHeightMm;
    i_rectValidMaxArea_a = QList<cmn::RectDouble>(MAX_JIG);
    i_rectValidMaxArea_a[IDX_JIG_FLAT] = cmn::RectDouble(0.0, 0.0, i_mmMaxAreaScan, i_mmMaxAreaFeed);
}

} // namespace rip
