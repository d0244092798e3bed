#include "rip/editor/area/CoordinatesConverterLT.h"

#include "rip/editor/area/AbInfArea.h"
#include "rip/properties/AbPropArea.h"

namespace rip {

namespace {

// Corner and terminal change places; centre stays; anything else reads as corner.
constexpr qint32 mirroredPolicy(qint32 index)
{
    switch (index) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        return 0;
    }
}

// The same for the fixed-origin choice, where 0 is "none".
constexpr qint32 mirroredFixOrg(qint32 index)
{
    switch (index) {
    case AbPropArea::IDX_FIX_CORNER:
        return AbPropArea::IDX_FIX_TERMINAL;
    case AbPropArea::IDX_FIX_CENTER:
        return AbPropArea::IDX_FIX_CENTER;
    case AbPropArea::IDX_FIX_TERMINAL:
        return AbPropArea::IDX_FIX_CORNER;
    default:
        return AbPropArea::IDX_FIX_NONE;
    }
}

} // namespace

CoordinatesConverterLT::CoordinatesConverterLT(std::shared_ptr<AbInfArea> infArea)
    : AbCoordinatesConverter(std::move(infArea))
{
}

CoordinatesConverterLT::Axis CoordinatesConverterLT::_scan() const
{
    return Axis{AbPropArea::AREA_SCAN, AbPropArea::AREA_X, AbPropArea::ORG_X, _maxScan()};
}

CoordinatesConverterLT::Axis CoordinatesConverterLT::_feed() const
{
    return Axis{AbPropArea::AREA_FEED, AbPropArea::AREA_Y, AbPropArea::ORG_Y, _maxFeed()};
}

double CoordinatesConverterLT::_farOffset(const Axis& axis, double offset) const
{
    return axis.max - (_get(axis.size) + offset);
}

double CoordinatesConverterLT::CnvClipFeedOffsetToDisp() const
{
    const Axis axis = _feed();
    return _farOffset(axis, _get(axis.offset));
}

double CoordinatesConverterLT::CnvClipFeedOffsetToValue(double value) const
{
    return _farOffset(_feed(), value);
}

double CoordinatesConverterLT::CnvClipScanOffsetToDisp() const
{
    const Axis axis = _scan();
    return _farOffset(axis, _get(axis.offset));
}

double CoordinatesConverterLT::CnvClipScanOffsetToValue(double value) const
{
    return _farOffset(_scan(), value);
}

double CoordinatesConverterLT::CnvClipFeedToValue(double oldValue, double newValue)
{
    return _clipToValue(_feed(), oldValue, newValue);
}

double CoordinatesConverterLT::CnvClipScanToValue(double oldValue, double newValue)
{
    return _clipToValue(_scan(), oldValue, newValue);
}

double CoordinatesConverterLT::_clipToValue(const Axis& axis, double oldValue, double newValue)
{
    // The shown offset from the far edge, before the change; it stays.
    const double far = _farOffset(axis, _get(axis.offset));
    double offset = newValue < 0.0 ? axis.max - far : axis.max - far - newValue;
    if (offset < 0.0) {
        // Cut at the near edge of the largest area.
        newValue = axis.max - far;
        offset = 0.0;
    }
    const double origin = newValue < 0.0 ? 0.0 : _get(axis.origin) - (oldValue - newValue);
    _put(axis.offset, offset);
    _put(axis.origin, origin);
    return newValue;
}

void CoordinatesConverterLT::CnvDefaultToValue(const cmn::RectDouble& rect)
{
    const double ms = _maxScan();
    const double mf = _maxFeed();
    _put(AbPropArea::AREA_SCAN, rect.getWidth());
    _put(AbPropArea::AREA_FEED, rect.getHeight());
    _put(AbPropArea::AREA_X, ms - (rect.getX() + rect.getWidth()));
    _put(AbPropArea::AREA_Y, mf - (rect.getY() + rect.getHeight()));
    const cmn::DimDouble org = i_infArea->getDefauleOrg();
    _put(AbPropArea::ORG_X, org.getWidth());
    _put(AbPropArea::ORG_Y, org.getHeight());
}

qint32 CoordinatesConverterLT::CnvFixOrgToValue(qint32 index) const
{
    return mirroredFixOrg(index);
}

qint32 CoordinatesConverterLT::CnvPolicyToValue(qint32 index) const
{
    return mirroredPolicy(index);
}

void CoordinatesConverterLT::CnvOrgAreaImageToValue()
{
    _keepOrigin(_scan(), i_mmClipBeforeWidth, i_mmClipBeforeX, i_mmOrgBeforeScan);
    _keepOrigin(_feed(), i_mmClipBeforeHeight, i_mmClipBeforeY, i_mmOrgBeforeFeed);
}

void CoordinatesConverterLT::_keepOrigin(const Axis& axis, double sizeBefore, double offsetBefore, double& originBefore)
{
    const double size = _get(axis.size);
    const double offset = _get(axis.offset);
    const bool atCorner = _get(axis.origin) == 0.0;
    if (sizeBefore - size > 0.0) {
        // Narrower: an origin at the right-bottom corner follows the near edge when it moved.
        if (atCorner && offset != offsetBefore)
            originBefore -= sizeBefore - size;
    } else if (atCorner) {
        originBefore = sizeBefore;
    }
    _put(axis.origin, size - originBefore);
}

double CoordinatesConverterLT::CnvOrgFeedToDisp() const
{
    return _get(AbPropArea::AREA_FEED) - _get(AbPropArea::ORG_Y);
}

double CoordinatesConverterLT::CnvOrgFeedToValue(double value) const
{
    return _get(AbPropArea::AREA_FEED) - value;
}

double CoordinatesConverterLT::CnvOrgSacnToDisp() const
{
    return _get(AbPropArea::AREA_SCAN) - _get(AbPropArea::ORG_X);
}

double CoordinatesConverterLT::CnvOrgScanToValue(double value) const
{
    return _get(AbPropArea::AREA_SCAN) - value;
}

double CoordinatesConverterLT::getOrgFeedCornerValue() const
{
    return _get(AbPropArea::AREA_FEED);
}

double CoordinatesConverterLT::getOrgScanCornerValue() const
{
    return _get(AbPropArea::AREA_SCAN);
}

} // namespace rip
