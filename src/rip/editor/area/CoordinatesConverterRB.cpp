#include "rip/editor/area/CoordinatesConverterRB.h"

#include "rip/editor/area/AbInfArea.h"
#include "rip/properties/AbPropArea.h"

namespace rip {

CoordinatesConverterRB::CoordinatesConverterRB(std::shared_ptr<AbInfArea> infArea)
    : AbCoordinatesConverter(std::move(infArea))
{
}

double CoordinatesConverterRB::CnvClipFeedOffsetToDisp() const
{
    return _get(AbPropArea::AREA_Y);
}

double CoordinatesConverterRB::CnvClipFeedOffsetToValue(double value) const
{
    _target();
    return value;
}

double CoordinatesConverterRB::CnvClipFeedToValue(double, double newValue)
{
    _target();
    return newValue;
}

double CoordinatesConverterRB::CnvClipScanOffsetToDisp() const
{
    return _get(AbPropArea::AREA_X);
}

double CoordinatesConverterRB::CnvClipScanOffsetToValue(double value) const
{
    _target();
    return value;
}

double CoordinatesConverterRB::CnvClipScanToValue(double, double newValue)
{
    _target();
    return newValue;
}

void CoordinatesConverterRB::CnvDefaultToValue(const cmn::RectDouble& rect)
{
    _put(AbPropArea::AREA_SCAN, rect.getWidth());
    _put(AbPropArea::AREA_FEED, rect.getHeight());
    _put(AbPropArea::AREA_X, rect.getX());
    _put(AbPropArea::AREA_Y, rect.getY());
    const cmn::DimDouble org = i_infArea->getDefauleOrg();
    _put(AbPropArea::ORG_X, org.getWidth());
    _put(AbPropArea::ORG_Y, org.getHeight());
}

qint32 CoordinatesConverterRB::CnvFixOrgToValue(qint32 index) const
{
    return index;
}

void CoordinatesConverterRB::CnvOrgAreaImageToValue()
{
    _target();
}

double CoordinatesConverterRB::CnvOrgFeedToDisp() const
{
    return _get(AbPropArea::ORG_Y);
}

double CoordinatesConverterRB::CnvOrgFeedToValue(double value) const
{
    _target();
    return value;
}

double CoordinatesConverterRB::CnvOrgSacnToDisp() const
{
    return _get(AbPropArea::ORG_X);
}

double CoordinatesConverterRB::CnvOrgScanToValue(double value) const
{
    _target();
    return value;
}

qint32 CoordinatesConverterRB::CnvPolicyToValue(qint32 index) const
{
    return index;
}

double CoordinatesConverterRB::getOrgFeedCornerValue() const
{
    _target();
    return 0.0;
}

double CoordinatesConverterRB::getOrgScanCornerValue() const
{
    _target();
    return 0.0;
}

} // namespace rip
