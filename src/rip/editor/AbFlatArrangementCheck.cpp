/*
 * Lays the flatbed check area around the table's origin, so jobs are compared without a shift.
 */
#include "rip/editor/AbFlatArrangementCheck.h"

#include "rip/properties/AbXmlArea.h"

namespace rip {

cmn::DimDouble AbFlatArrangementCheck::_getCheckAddOffset(const cmn::RectDouble&, AbXmlArea&, const XmlLayout&)
{
    return {0.0, 0.0};
}

cmn::RectDouble AbFlatArrangementCheck::_getCheckPrintArea(AbXmlArea& area, const XmlLayout&)
{
    // An origin at (10, 20) puts the area's corner at (-10, -20). A missing origin or print area
    // counts as zeros.
    const AbXmlArea::PtRef origin = area.getOrgPosition();
    const AbXmlArea::RectRef printArea = area.queryPrintArea();
    return {origin ? -origin->getX() : 0.0, origin ? -origin->getY() : 0.0, printArea ? printArea->getWidth() : 0.0,
            printArea ? printArea->getHeight() : 0.0};
}

} // namespace rip
