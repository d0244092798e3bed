/*
 * Holds what the model converters share: access to the target preset, the largest printable area
 * and the values remembered during a drag. The table geometry is required from construction on,
 * whereas the target comes later through setTarget() and may change. Reads and writes go through
 * _target(), so using them without a preset raises an exception.
 */
#include "rip/editor/area/AbCoordinatesConverter.h"

#include "rip/editor/area/AbInfArea.h"
#include "rip/properties/AbPropArea.h"

#include <stdexcept>

namespace rip {

AbCoordinatesConverter::AbCoordinatesConverter(std::shared_ptr<AbInfArea> infArea) : i_infArea(std::move(infArea))
{
    if (!i_infArea)
        throw std::invalid_argument("a coordinates converter needs the table geometry of its model");
}

AbCoordinatesConverter::~AbCoordinatesConverter() = default;

double AbCoordinatesConverter::getOrgFeedCenterrValue() const
{
    return _get(AbPropArea::AREA_FEED) / 2.0;
}

double AbCoordinatesConverter::getOrgScanCenterrValue() const
{
    return _get(AbPropArea::AREA_SCAN) / 2.0;
}

void AbCoordinatesConverter::setClipBeforeValue()
{
    i_mmClipBeforeWidth = _get(AbPropArea::AREA_SCAN);
    i_mmClipBeforeHeight = _get(AbPropArea::AREA_FEED);
    i_mmClipBeforeX = _get(AbPropArea::AREA_X);
    i_mmClipBeforeY = _get(AbPropArea::AREA_Y);
}

// Measures the origin from the opposite edges, as the preset stores it from the right-bottom
// corner: a width of 600 with a stored origin of 100 gives 500. Keeping that distance lets a
// resize restore the origin.
void AbCoordinatesConverter::setOrgBeforeValue()
{
    i_mmOrgBeforeScan = _get(AbPropArea::AREA_SCAN) - _get(AbPropArea::ORG_X);
    i_mmOrgBeforeFeed = _get(AbPropArea::AREA_FEED) - _get(AbPropArea::ORG_Y);
}

void AbCoordinatesConverter::setTarget(std::shared_ptr<AbPropArea> propArea)
{
    i_propArea = std::move(propArea);
}

AbPropArea& AbCoordinatesConverter::_target() const
{
    if (!i_propArea)
        throw std::logic_error("no print-area preset is selected for conversion");
    return *i_propArea;
}

double AbCoordinatesConverter::_get(const char* key) const
{
    return _target().getDouble(QString::fromLatin1(key));
}

void AbCoordinatesConverter::_put(const char* key, double value) const
{
    _target().set(QString::fromLatin1(key), value);
}

double AbCoordinatesConverter::_maxScan() const
{
    return i_infArea->getMaxArea().getWidth();
}

double AbCoordinatesConverter::_maxFeed() const
{
    return i_infArea->getMaxArea().getHeight();
}

} // namespace rip
