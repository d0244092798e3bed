#include "rip/editor/area/InfAreaTable.h"

#include <algorithm>

namespace rip {

namespace {

constexpr InfAreaRow::Origin CORNER = InfAreaRow::CORNER;
constexpr InfAreaRow::Origin CENTRE = InfAreaRow::CENTRE;

// Sizes in mm: the table (width x height), its margins (top, bottom, left, right), the
// placement sample (width x height), and where a reset preset puts its origin.
constexpr InfAreaRow MODELS[] = {
    {"InfArea030201", 1890.0, 1050.0, 25.0, 15.0, 15.0, 15.0, 300, 300, CORNER},
    {"InfArea030202", 1890.0, 1050.0, 25.0, 15.0, 15.0, 15.0, 300, 300, CORNER},
    {"InfArea030203", 1890.0, 1050.0, 25.0, 15.0, 15.0, 15.0, 300, 300, CORNER},
    {"InfArea030204", 1890.0, 1050.0, 25.0, 15.0, 15.0, 15.0, 300, 300, CORNER},
    {"InfArea040201", 620.0, 500.0, 15.0, 65.0, 5.0, 5.0, 150, 150, CENTRE},
    {"InfArea040202", 620.0, 500.0, 15.0, 65.0, 5.0, 5.0, 150, 150, CORNER},
    {"InfArea040203", 620.0, 500.0, 15.0, 65.0, 5.0, 5.0, 150, 150, CENTRE},
    {"InfArea060101", 629.0, 529.0, 12.0, 12.0, 12.0, 12.0, 150, 150, CORNER},
    {"InfArea060102", 629.0, 529.0, 12.0, 12.0, 12.0, 12.0, 150, 150, CORNER},
    {"InfArea060103", 1324.0, 2624.0, 12.0, 12.0, 12.0, 12.0, 300, 300, CORNER},
    {"InfArea060104", 1624.0, 2624.0, 12.0, 12.0, 12.0, 12.0, 300, 300, CORNER},
    {"InfArea060105", 1624.0, 3124.0, 12.0, 12.0, 12.0, 12.0, 300, 300, CORNER},
    {"InfArea060106", 629.0, 529.0, 12.0, 12.0, 12.0, 12.0, 150, 150, CORNER},
    {"InfArea060201", 1624.0, 3124.0, 12.0, 12.0, 12.0, 12.0, 300, 300, CORNER},
};

} // namespace

std::span<const InfAreaRow> InfAreaTable::rows()
{
    return MODELS;
}

cmn::DimDouble InfAreaTable::getDefauleOrg() const
{
    if (i_row.origin == InfAreaRow::CENTRE)
        return cmn::DimDouble(i_mmMaxAreaScan / 2.0, i_mmMaxAreaFeed / 2.0);
    return AbInfArea::getDefauleOrg();
}

double InfAreaTable::getTableTopRestTotal() const
{
    return std::max(MM_JIG_TOP_REST - i_row.topRestMm, 0.0);
}

double InfAreaTable::getTableBottomRestTotal() const
{
    return std::max(MM_JIG_BOTTOM_REST - i_row.bottomRestMm, 0.0);
}

void InfAreaTable::_initInf()
{
    i_mmTableWidth = i_row.tableWidthMm;
    i_mmTableHeight = i_row.tableHeightMm;
    i_mmTableTopRest = i_row.topRestMm;
    i_mmTableBottomRest = i_row.bottomRestMm;
    i_mmTableLeftRest = i_row.leftRestMm;
    i_mmTableRightRest = i_row.rightRestMm;
    i_mmOmitRectWidth = i_row.omitWidthMm;
    i_mmOmitRectHeight = i_row.omitHeightMm;
    i_rectValidMaxArea_a = QList<cmn::RectDouble>(MAX_JIG);
    i_rectValidMaxArea_a[IDX_JIG_FLAT] = cmn::RectDouble(0.0, 0.0, i_mmMaxAreaScan, i_mmMaxAreaFeed);
}

} // namespace rip
