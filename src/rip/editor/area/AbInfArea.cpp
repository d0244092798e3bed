/*
 * Answers for the table geometry of a model from values that init() and the model class fill in
 * once. The getters only hand these values out or combine them, so they give zero sizes until
 * init() has run. The fixed answers here are defaults that a model class can override.
 */
#include "rip/editor/area/AbInfArea.h"

#include "rip/properties/AbPropModel.h"

namespace rip {

// The largest area must be read before _initInf(), since a model class may derive its table size
// and margins from it.
void AbInfArea::init(const AbPropModel& model)
{
    i_mmMaxAreaScan = model.getDouble(QString::fromLatin1(AbPropModel::AREA_SCAN));
    i_mmMaxAreaFeed = model.getDouble(QString::fromLatin1(AbPropModel::AREA_FEED));
    _initInf();
}

cmn::DimDouble AbInfArea::getDefauleOrg() const
{
    return cmn::DimDouble(0.0, 0.0);
}

cmn::DimDouble AbInfArea::getMaxArea() const
{
    return cmn::DimDouble(i_mmMaxAreaScan, i_mmMaxAreaFeed);
}

double AbInfArea::getOmitHeight() const
{
    return i_mmOmitRectHeight;
}

double AbInfArea::getOmitWidth() const
{
    return i_mmOmitRectWidth;
}

cmn::DimDouble AbInfArea::getScaleDrawArea() const
{
    return cmn::DimDouble(i_mmTableRightRest, i_mmTableBottomRest);
}

double AbInfArea::getTableBottomRest() const
{
    return i_mmTableBottomRest;
}

double AbInfArea::getTableBottomRestTotal() const
{
    return 0.0;
}

double AbInfArea::getTableLeftRest() const
{
    return i_mmTableLeftRest;
}

double AbInfArea::getTableRightRest() const
{
    return i_mmTableRightRest;
}

cmn::DimDouble AbInfArea::getTableSize() const
{
    return cmn::DimDouble(i_mmTableWidth, i_mmTableHeight);
}

double AbInfArea::getTableTopRest() const
{
    return i_mmTableTopRest;
}

double AbInfArea::getTableTopRestTotal() const
{
    return 0.0;
}

// Starts at (0, 0) and spans the whole largest area.
cmn::RectDouble AbInfArea::getValidMaxArea() const
{
    return cmn::RectDouble(0.0, 0.0, i_mmMaxAreaScan, i_mmMaxAreaFeed);
}

} // namespace rip
