#include "rip/editor/image/ArrangementRows.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/properties/AbXmlArea.h"

namespace rip {

namespace {

// The scan axis has a fixed origin unless its x is -1 (centred on the media).
bool fixedScanOrigin(const AbXmlArea& area)
{
    const AbXmlArea::PtRef origin = area.getOrgPosition();
    return !origin || origin->getX() != AbXmlArea::OFFSET_CENTER;
}

qint32 policyOf(AbXmlArea& area, bool scanAxis)
{
    if (!scanAxis)
        return area.queryPlacePolicyFeed();
    const qint32 policy = area.queryPlacePolicyScan();
    return policy == AbXmlArea::IDX_PLCY_CENTER && !fixedScanOrigin(area) ? AbXmlArea::IDX_PLCY_CORNER : policy;
}

} // namespace

double ArrangementRows::areaExtent(AbXmlArea& area, bool scanAxis)
{
    const AbXmlArea::RectRef printArea = area.queryPrintArea();
    if (!printArea)
        return 0.0;
    return scanAxis ? printArea->getWidth() : printArea->getHeight();
}

double ArrangementRows::blockStart(AbXmlArea& area, bool scanAxis, double length)
{
    const double extent = areaExtent(area, scanAxis);
    const AbXmlArea::PtRef origin = area.getOrgPosition();
    double g = origin ? (scanAxis ? origin->getX() : origin->getY()) : 0.0;
    if (scanAxis && g == AbXmlArea::OFFSET_CENTER)
        g = 0.0;
    switch (policyOf(area, scanAxis)) {
    case AbXmlArea::IDX_PLCY_TERMINAL:
        if (length > extent)
            return extent - length - g;
        return g >= length ? -length : -g;
    case AbXmlArea::IDX_PLCY_CENTER:
        if (length > extent)
            return (extent - length) / 2.0 - g;
        if (length / 2.0 > extent - g)
            return extent - g - length;
        return g >= length / 2.0 ? -length / 2.0 : -g;
    default:
        if (length > extent)
            return -g;
        return extent - g >= length ? 0.0 : extent - g - length;
    }
}

double ArrangementRows::anchorOffset(AbXmlArea& area, bool scanAxis, double size)
{
    const qint32 policy = scanAxis ? area.queryPlacePolicyScan() : area.queryPlacePolicyFeed();
    if (policy == AbXmlArea::IDX_PLCY_TERMINAL)
        return size;
    if (policy == AbXmlArea::IDX_PLCY_CENTER && (!scanAxis || fixedScanOrigin(area)))
        return size / 2.0;
    return 0.0;
}

void ArrangementRows::setOffset(EditJobStructure& job, double x, double y)
{
    job.getPositionJob().setOffset(cmn::PtDouble(x, y));
}

} // namespace rip
